# Front door of the kit. `make` builds build/bin/keldra and build/bin/voskar;
# `make test` builds everything and runs every test (plus a sanitizer build);
# `make demo` builds and runs the bundled examples; `make docs-frames` renders the
# VOSKAR frames of docs/voskar.md again.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all build test test-fast test-asan demo docs-frames bench fuzz deps clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

# A build configured before SDL2 was installed looks for it again, so that VOSKAR gets its
# window once tools/install-deps.sh (make test, make demo) has put SDL2 there.
build: $(BUILD)/CMakeCache.txt
	@if grep -q '^VOSKAR_HAVE_SDL:INTERNAL=OFF' $(BUILD)/CMakeCache.txt && \
	    grep -q '^KIT_SDL:BOOL=ON' $(BUILD)/CMakeCache.txt; then cmake -S . -B $(BUILD) | grep 'VOSKAR:' || true; fi
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DKIT_SANITIZE=ON -DKIT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)

test-asan: $(ASAN_BUILD)/CMakeCache.txt
	@if grep -q '^VOSKAR_HAVE_SDL:INTERNAL=OFF' $(ASAN_BUILD)/CMakeCache.txt && \
	    grep -q '^KIT_SDL:BOOL=ON' $(ASAN_BUILD)/CMakeCache.txt; then cmake -S . -B $(ASAN_BUILD) | grep 'VOSKAR:' || true; fi
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -LE nosan

demo: deps build
	@tools/demo.sh $(BUILD)

docs-frames: build
	@tools/docs-frames.sh $(BUILD)

bench: deps build
	@bench/run $(BUILD)

fuzz:
	@tools/fuzz.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
