# Entry points: `make play` starts the game, `make test` runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: deps build play test checks bench clean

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

bench: build
	for b in build/bench/bench_*; do $$b; done

clean:
	rm -rf build build-debug build-release
