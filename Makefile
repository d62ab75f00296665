# The two commands of the README, `make run` and `make test`, and `make package` for the
# Debian package. Each installs the Debian packages the project needs when any is missing,
# then configures and builds.

# Every Debian package the build, the tests, the benchmarks, the fuzzing, the program and its
# packaging need (appstream and desktop-file-utils validate the installed desktop files; the
# start-up benchmark counts instructions with valgrind).
PACKAGES := cmake make g++ clang libclang-rt-14-dev \
	qt6-base-dev libgl-dev libx11-dev libxdamage-dev libfontconfig-dev pkgconf \
	libgtest-dev libgmock-dev libbenchmark-dev valgrind \
	fonts-liberation locales-all xvfb xauth appstream desktop-file-utils

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build test run bench package clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/app/leontief

# The .deb lands in the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

bench: build
	$(BUILD_DIR)/bench/number_text_bench

# Start-up time and peak memory of the program against a minimal Qt window, on a virtual X
# server. Best in an optimised build: make bench-startup BUILD_DIR=<dir> with a Release tree.
.PHONY: bench-startup
bench-startup: build
	bench/startup.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
