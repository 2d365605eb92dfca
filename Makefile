# Entry points. The build itself is CMake (see CMakePresets.json).
.PHONY: all play test bench package package-check assets deps web arm clean format format-check tidy screenshots

JOBS ?= $(shell nproc)
# emcc is heavy on memory: the web build and its libraries use fewer jobs.
WEB_JOBS ?= 4
TSAN_TARGETS = engine_base_tests bridge_thread_tests video_locks_tests holiday

all: test

# SKIP_DEPS=1 skips the Debian package check (tools/setup-deps) everywhere.
deps:
	@tools/setup-deps

# The program alone: no tests, benchmarks or JNI parts (the play preset).
play:
	@tools/setup-deps --player
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS)
	@tools/play

# build/package/holiday_<version>_<arch>.deb, checked against the installation.
package:
	@tools/setup-deps --package
	cmake --preset package >/dev/null
	cmake --build --preset package -j $(JOBS)
	@tests/install/package_test.sh build/package build/package

# The .deb installed with apt into a fresh Debian (debootstrap: the base
# system is made once, some 200 MB) and played headless there. Needs root.
package-check: package
	@tools/setup-deps --debootstrap
	@tools/package-check build/package

test: deps
	# The web page for the browser tests, when the web tool chain is there.
	@if tools/setup-web --check; then $(MAKE) --no-print-directory web; \
	else echo "The web tool chain is not installed (tools/setup-web): the browser tests are skipped."; fi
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
	# The web page's download size and first frame, when the web tool chain is there.
	@if tools/setup-web --check; then $(MAKE) --no-print-directory web && tools/bench-web; \
	else echo "The web tool chain is not installed (tools/setup-web): the web page is not measured."; fi

# The game as a web page in build/web/ (serve it with any static server).
web:
	@tools/setup-web
	@WEB_JOBS=$(WEB_JOBS) tools/build-web-deps
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(WEB_JOBS)

# The program and libholiday.so for 64- and 32-bit ARM with Debian's cross
# compilers, every test under qemu-user, the scripts compared byte for byte
# with the build machine's release program.
ARM_PRESETS = arm64 armhf

arm: deps
	@tools/setup-arm
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target holiday
	@set -e; for preset in $(ARM_PRESETS); do \
	  echo "== $$preset"; \
	  cmake --preset $$preset >/dev/null; \
	  cmake --build --preset $$preset -j $(JOBS); \
	  ctest --preset $$preset -j $(JOBS); \
	done

assets:
	@tools/setup-deps --assets
	@assets/tools/generate

# The screenshot tour: every screen and each activity's start, middle and end,
# played headless into docs/screens/.
screenshots:
	@tools/setup-deps --assets
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target holiday
	@tools/screenshots

# One pinned formatter over our C++ (the tree's .clang-format).
CLANG_FORMAT ?= clang-format-14
FORMAT_FILES = git ls-files -z '*.cpp' '*.h'

format:
	@$(FORMAT_FILES) | xargs -0 $(CLANG_FORMAT) -i

format-check:
	@$(FORMAT_FILES) | xargs -0 $(CLANG_FORMAT) --dry-run -Werror

# clang-tidy over every layer's sources (the tree's .clang-tidy); any finding fails.
tidy: deps
	@JOBS=$(JOBS) tools/tidy

clean:
	rm -rf build
