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

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

# Every ctest run leaves its results in RESULTS.xml, from which tools/check-skips.sh lists
# the skipped tests; under CI (CI=true) a skipped test fails the run.
RESULTS    = ctest-results.xml
CTEST      = ctest --output-on-failure -j $(JOBS) --output-junit $(RESULTS)

test: deps build
	cd $(BUILD) && $(CTEST)
	@tools/check-skips.sh $(BUILD)/$(RESULTS)
	$(MAKE) --no-print-directory test-asan

test-fast: build
	cd $(BUILD) && $(CTEST)
	@tools/check-skips.sh $(BUILD)/$(RESULTS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DKIT_SANITIZE=ON -DKIT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)

test-asan: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 $(CTEST) -LE nosan
	@tools/check-skips.sh $(ASAN_BUILD)/$(RESULTS)

demo: build
	@tools/demo.sh $(BUILD)

docs-frames: build
	@tools/docs-frames.sh $(BUILD)

bench: deps build
	@bench/run $(BUILD)

fuzz:
	@tools/fuzz.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
