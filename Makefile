# Entry points: `make play` starts the game, `make test` runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: deps build play test checks bench soak clean sanitize fuzz-build fuzz-smoke fuzz

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/app/tarnvale

# Source checks that need no build: the layout of every C++ file, and that
# includes keep to the layers (docs/layout.md).
checks: deps
	bash scripts/check-format.sh
	python3 scripts/check-deps.py

test: checks build
	ctest --preset $(PRESET) -j $(JOBS)
	$(MAKE) fuzz-smoke

# The whole suite built with the address and undefined-behaviour sanitizers
# (preset debug); any report fails the test that made it. A test that bounds
# wall-clock time is left to the optimised build (the sanitizers make the game
# several times slower), and a test that loses a race with the machine's load
# gets one more try: a sanitizer report fails both.
SANITIZE_SKIP ?= BackendEndToEnd.WithTheBackendDownTheGameEndsOnTimeWithOneSpooledLogin
sanitize: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ctest --preset debug -j $(JOBS) --repeat until-pass:2 -E '$(SANITIZE_SKIP)'

# libFuzzer targets (clang, preset fuzz, into build-fuzz/).
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets

# Each target over its seeds and a few seconds of fresh inputs.
fuzz-smoke: fuzz-build
	bash scripts/run-fuzz.sh $(or $(FUZZ_SECONDS),3)

# Longer runs: FUZZ_SECONDS per target (default 300).
fuzz: fuzz-build
	bash scripts/run-fuzz.sh $(or $(FUZZ_SECONDS),300)

# The kill test of `make test` with 1,000 kills instead of a few.
soak: build
	TARNVALE_KILLS=1000 ./build/tests/app/app_tests --gtest_filter='KillTest.*'

bench: build
	for b in build/bench/bench_*; do $$b; done

clean:
	rm -rf build build-debug build-release build-fuzz
