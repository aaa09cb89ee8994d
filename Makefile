# make play: set up, build and start the game.  make test: set up, build and run every test.
# make fuzz: build the fuzz targets with clang and run each for FUZZ_SECONDS.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := input_script protected_value selfpromo_feed

.PHONY: setup play test bench fuzz release debug clean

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

fuzz: setup
	cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build/fuzz -j $(JOBS)
	fuzz/run $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: release
	for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
