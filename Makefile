# Entry points. The build itself is CMake (see CMakePresets.json).
.PHONY: all play test bench assets deps clean

JOBS ?= $(shell nproc)
TSAN_TARGETS = engine_base_tests bridge_thread_tests video_locks_tests holiday

all: test

deps:
	@tools/setup-deps

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@tools/play

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	# The thread sanitizer only for what crosses threads (tests labelled concurrency).
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TARGETS)
	ctest --preset tsan -j $(JOBS) -L concurrency

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@tools/bench

assets:
	@tools/setup-deps --assets
	@assets/tools/generate

clean:
	rm -rf build
