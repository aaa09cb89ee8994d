# make play: set up, build and start the game.  make test: set up, build and run every test.
JOBS ?= $(shell nproc)

.PHONY: setup play test bench release debug clean

setup:
	scripts/setup

release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

debug: setup
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

play: release
	build/release/app/litatko $(ARGS)

test: debug
	ctest --preset debug

bench: release
	for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
