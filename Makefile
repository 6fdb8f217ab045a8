# Front door of the kit. `make` builds build/bin/keldra and build/bin/voskar;
# `make test` builds everything and runs every test (plus a sanitizer build);
# `make demo` builds and runs the bundled examples; `make docs-frames` renders the
# VOSKAR frames of docs/voskar.md and the pictures of docs/c64run.md again (its window's
# picture through the window's test under Xvfb).
# `make windows` cross-builds the programs for Windows into build-win/bin/*.exe,
# `make dist-windows` packs them with the
# manuals and the examples into one zip, `make test-windows` runs them under wine.
# `make install` puts the programs, manuals and editor files under PREFIX (default
# /usr/local; DESTDIR is honoured), and `make uninstall` removes them again.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
WIN_BUILD  ?= build-win
WIN_CXX    ?= x86_64-w64-mingw32-g++-posix
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all build test test-fast test-asan demo docs-frames bench fuzz deps clean windows dist-windows test-windows \
        install uninstall

all: build

# `make` builds the release binaries: optimised with link-time optimisation,
# KELDRA linked statically. `make test` builds the same with every warning an
# error, as CI does.
RELEASE_ARGS = -DCMAKE_BUILD_TYPE=Release -DKIT_STATIC=ON

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(RELEASE_ARGS) $(CMAKE_ARGS)

# A build configured before SDL2 was installed looks for it again, so that VOSKAR gets its
# window once tools/install-deps.sh (make test, make demo) has put SDL2 there.
build: $(BUILD)/CMakeCache.txt
	@if grep -q '^KIT_HAVE_SDL:INTERNAL=OFF' $(BUILD)/CMakeCache.txt && \
	    grep -q '^KIT_SDL:BOOL=ON' $(BUILD)/CMakeCache.txt; then cmake -S . -B $(BUILD) | grep 'VOSKAR:' || true; fi
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

# Every ctest run leaves its results in RESULTS.xml, from which tools/check-skips.sh lists
# the skipped tests; under CI (CI=true) a skipped test fails the run. A run that finds no
# test fails (--no-tests=error), and so does one whose every test was skipped.
RESULTS    = ctest-results.xml
CTEST      = ctest --output-on-failure --no-tests=error -j $(JOBS) --output-junit $(RESULTS)

# make test builds and runs every test whatever a build folder remembers from an earlier
# configuration (KIT_TESTS=OFF, KIT_KELDRA_ONLY=ON), so that it can never pass on fewer.
TEST_ARGS  = -DKIT_WERROR=ON -DKIT_TESTS=ON -DKIT_KELDRA_ONLY=OFF

test: deps
	cmake -S . -B $(BUILD) $(RELEASE_ARGS) $(TEST_ARGS) $(CMAKE_ARGS) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && $(CTEST)
	@tools/check-skips.sh $(BUILD)/$(RESULTS)
	$(MAKE) --no-print-directory test-asan

test-fast: build
	cd $(BUILD) && $(CTEST)
	@tools/check-skips.sh $(BUILD)/$(RESULTS)

# Configured on every run, as make test's own build is (which also looks for SDL2 again).
test-asan:
	cmake -S . -B $(ASAN_BUILD) -DKIT_SANITIZE=ON -DKIT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(TEST_ARGS) $(CMAKE_ARGS) > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 $(CTEST) -LE nosan
	@tools/check-skips.sh $(ASAN_BUILD)/$(RESULTS)

demo: deps build
	@tools/demo.sh $(BUILD)

docs-frames: build
	@tools/docs-frames.sh $(BUILD)
	@tools/docs-c64run.sh $(BUILD)/bin
	@examples/raster/pictures.sh $(BUILD)/bin $(BUILD)/raster-pictures
	@# docs/c64run-window.png: a screenshot of c64run's window under Xvfb, taken by its test (which
	@# fails on the old picture after it has taken the new one), kept as tools/keep-pictures.sh keeps
	@# the examples' pictures (one that shows the same is left as it is).
	@cd $(BUILD) && ctest -R '^c64run_window$$' > /dev/null || true
	@shot=$(BUILD)/tests/c64/play/window/maze/window-at-60.png new=$(BUILD)/window-picture; \
	  if [ -f "$$shot" ]; then rm -rf "$$new" && mkdir -p "$$new" && convert "$$shot" -strip "$$new/c64run-window.png" && \
	    tools/keep-pictures.sh "$$new" docs && echo "docs-frames: wrote docs/c64run-window.png"; \
	  else echo "docs-frames: c64run's window test took no screenshot of the maze (ctest -V -R '^c64run_window$$' says why)"; fi

bench: deps build
	@bench/run $(BUILD)

fuzz:
	@tools/fuzz.sh

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall: $(BUILD)/CMakeCache.txt
	@tools/uninstall.sh "$(BUILD)" "$(PREFIX)" "$(DESTDIR)"

# Windows: the same tree through the mingw-w64 toolchain, without tests or benchmarks
# (their suites fork and exec, and run on Linux only).
$(WIN_BUILD)/CMakeCache.txt:
	@command -v $(WIN_CXX) >/dev/null || { echo "make windows: $(WIN_CXX) not found (tools/install-deps.sh installs g++-mingw-w64-x86-64-posix)"; exit 1; }
	cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DKIT_TESTS=OFF -DKIT_BENCH=OFF -DKIT_WERROR=ON $(CMAKE_ARGS)

windows: $(WIN_BUILD)/CMakeCache.txt
	cmake --build $(WIN_BUILD) -j $(JOBS)

dist-windows: windows
	@tools/windows/dist.sh $(WIN_BUILD)

test-windows: windows build
	@tools/windows/test.sh $(WIN_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WIN_BUILD)
