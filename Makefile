# The two commands of the README, `make run` and `make test`, and `make package` for the
# Debian package. Each installs the Debian packages the project needs when any is missing,
# then configures and builds.

# Every Debian package the build, the tests, the benchmarks, the fuzzing, the program and its
# packaging need: appstream and desktop-file-utils validate the installed desktop files,
# man-db the manual page, python3-debian the copyright statement; dpkg-dev finds the package's
# library dependencies and reads its changelog, and lintian judges the package; the start-up
# benchmark counts instructions with valgrind. libxml2 reads the clipboard's HTML and Gnumeric
# tables.
PACKAGES := cmake make g++ clang libclang-rt-14-dev \
	qt6-base-dev libgl-dev libx11-dev libxdamage-dev libfontconfig-dev pkgconf libxml2-dev \
	libgtest-dev libgmock-dev libbenchmark-dev valgrind \
	clang-format shellcheck fonts-liberation locales-all xvfb xauth appstream desktop-file-utils \
	dpkg-dev man-db python3-debian lintian

# The configuration, one of CMakePresets.json: dev (the default), ci (warnings as errors),
# release, sanitize (clang with AddressSanitizer and UndefinedBehaviorSanitizer), fuzz
# (clang with libFuzzer and the sanitizers, the model and the clipboard's HTML reader),
# windows-model and windows (the model, and the whole program, for Windows: below).
PRESET ?= dev
BUILD_DIR := $(if $(filter dev ci,$(PRESET)),build,build-$(PRESET))
JOBS ?= $(shell nproc)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build test run bench package format format-check clean test-windows-model \
	windows test-windows

all: build

# A package counts as installed while its triggers are still pending or awaited: another
# install, such as the desktop's automatic updates, may not have run them yet. apt-get waits
# up to ten minutes for the package manager's lock that such an install holds, instead of
# failing at once.
APT_GET := $(SUDO) apt-get -o DPkg::Lock::Timeout=600

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
			grep -qE '^install ok (installed|triggers-pending|triggers-awaited)$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(APT_GET) update && \
		DEBIAN_FRONTEND=noninteractive $(APT_GET) install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/leontief

# The .deb lands in the build folder, where lintian judges it; a package of an earlier
# version is removed first, so only the new one is judged.
package: build
	rm -f $(BUILD_DIR)/leontief_*.deb
	cmake --build $(BUILD_DIR) --target package
	lintian --fail-on error,warning --info $(BUILD_DIR)/leontief_*.deb

# Benchmarks measure the optimised build.
bench:
	$(MAKE) build PRESET=release
	build-release/bench/number_text_bench

# Windows: the model and its tests cross-built with Debian's MinGW-w64 and run under Wine
# (tools/wine-run), with the packages that takes; GoogleTest is built from Debian's sources.
WINDOWS_MODEL_PACKAGES := cmake make g++-mingw-w64-x86-64-posix wine64 libgtest-dev

test-windows-model:
	$(MAKE) deps PACKAGES="$(WINDOWS_MODEL_PACKAGES)"
	cmake --preset windows-model
	cmake --build --preset windows-model -j $(JOBS)
	ctest --preset windows-model -j $(JOBS)

# The whole program for Windows: tools/windows-qt builds the Windows Qt from Debian's qt6-base
# source once into a cache outside the clone (the README says how long that takes), and
# tools/windows-libxml2 a small static libxml2 from Debian's libxml2 source beside it; the
# windows preset builds the program and its tests against them, and CPack packs the zip a Windows
# user unpacks and runs and the installer (wixl) beside it. The host's moc, rcc and uic
# (qt6-base-dev) serve the cross build. Names in the zip are stored as UTF-8 and marked so,
# which the archive library does only under a UTF-8 locale.
WINDOWS_PACKAGES := $(WINDOWS_MODEL_PACKAGES) qt6-base-dev libxml2-dev ninja-build dpkg-dev xz-utils \
	wixl msitools \
	fonts-wine fonts-liberation xvfb xauth x11-utils

windows:
	$(MAKE) deps PACKAGES="$(WINDOWS_PACKAGES)"
	tools/windows-qt >/dev/null
	tools/windows-libxml2 >/dev/null
	cmake --preset windows --fresh
	cmake --build --preset windows -j $(JOBS)
	cd build-windows && LC_ALL=C.UTF-8 cpack

# The suite under Wine, on the windows platform of a virtual X server (the cycles on a real X
# server and the Debian package are left out), then the start-up of the unpacked zip, and the
# installer's install, start-up and removal.
test-windows: windows
	xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows -j $(JOBS)
	xvfb-run -a -s "-screen 0 1280x1024x24" tests/smoke/windows_zip.sh build-windows
	xvfb-run -a -s "-screen 0 1280x1024x24" tests/smoke/windows_msi.sh build-windows

# Start-up time and peak memory of the program against a minimal Qt window, on a virtual X
# server, in the optimised build.
.PHONY: bench-startup
bench-startup:
	$(MAKE) build PRESET=release
	bench/startup.sh build-release

# Every C++ file of the project, formatted by the root .clang-format; format-check changes
# nothing and fails on the first difference, and fails too on anything shellcheck finds in the
# shell scripts of tools/.
TOOL_SCRIPTS = $(shell git ls-files tools | xargs grep -l '^\#!/bin/sh')

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	shellcheck $(TOOL_SCRIPTS)

clean:
	rm -rf build build-release build-sanitize build-fuzz build-windows-model build-windows
