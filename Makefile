# Front door of the kit. `make` builds build/bin/keldra and build/bin/voskar;
# `make test` builds everything and runs every test (plus a sanitizer build);
# `make demo` builds and runs the bundled examples; `make docs-frames` renders the
# VOSKAR frames of docs/voskar.md again; `make install` puts the programs, manuals
# and editor files under PREFIX (default /usr/local; DESTDIR is honoured), and
# `make uninstall` removes them again.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all build test test-fast test-asan demo docs-frames bench fuzz deps clean install uninstall

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: $(BUILD)/CMakeCache.txt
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
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -LE nosan

demo: build
	@tools/demo.sh $(BUILD)

docs-frames: build
	@tools/docs-frames.sh $(BUILD)

bench: deps build
	@bench/run $(BUILD)

fuzz:
	@tools/fuzz.sh

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall: $(BUILD)/CMakeCache.txt
	@tools/uninstall.sh "$(BUILD)" "$(PREFIX)" "$(DESTDIR)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
