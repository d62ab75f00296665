# The two commands of the README, `make run` and `make test`, and `make package` for the
# Debian package. Each installs the Debian packages the project needs when any is missing,
# then configures and builds.

# Every Debian package the build, the tests, the benchmarks, the fuzzing, the program and its
# packaging need: appstream and desktop-file-utils validate the installed desktop files,
# man-db the manual page, python3-debian the copyright statement; dpkg-dev finds the package's
# library dependencies and reads its changelog, and lintian judges the package; the start-up
# benchmark counts instructions with valgrind. libxml2 reads the clipboard's HTML and Gnumeric
# tables. The names are Debian's version-less ones, the same on Debian 12 and 13: libclang-rt-dev
# is the sanitizers' runtime of the clang installed, llvm puts llvm-symbolizer on the PATH, for
# the sanitizers' stacks. The fonts are the package's (packaging/linux/CMakeLists.txt).
PACKAGES := cmake make g++ clang libclang-rt-dev llvm \
	qt6-base-dev libgl-dev libx11-dev libxdamage-dev libfontconfig-dev pkgconf libxml2-dev \
	libgtest-dev libgmock-dev libbenchmark-dev valgrind \
	clang-format shellcheck fonts-liberation fonts-dejavu-core locales-all xvfb xauth appstream \
	desktop-file-utils dpkg-dev man-db python3-debian lintian

# The desktop tests run the program under the window managers students have (tests/desktop):
# mutter, as GNOME on Xorg runs it, and openbox, driven through the X server by xdotool and
# looked at with x11-utils; the keyboard cycle presses its keys through the X server (libxtst).
# The wayland tests run mutter headless as a Wayland compositor, with its Xwayland, in a session
# bus (dbus) and a network namespace (iproute2) of their own, the program on Qt's wayland
# platform (qt6-wayland).
PACKAGES += mutter openbox xdotool x11-utils libxtst-dev qt6-wayland xwayland dbus iproute2

# The configuration, one of CMakePresets.json: dev (the default), ci (warnings as errors),
# release, sanitize (clang with AddressSanitizer and UndefinedBehaviorSanitizer), fuzz
# (clang with libFuzzer and the sanitizers, the model and the clipboard's readers),
# win64-model and win64 (the model, and the whole program, for 64-bit Windows: below, through
# make test-windows-model, make windows and make test-windows).
PRESET ?= dev
# A preset's build folder, as CMakePresets.json names it (cmake/preset-folder.cmake): read when a
# recipe needs it, after deps has installed cmake.
preset_folder = $(shell cmake -DPRESET=$(1) -P cmake/preset-folder.cmake)
BUILD_DIR = $(call preset_folder,$(PRESET))
JOBS ?= $(shell nproc)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build test run bench package format format-check clean test-windows-model \
	win64-build windows test-windows test-debian13 print-packages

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

# The .deb lands in the build folder, where lintian judges it (packaging/linux/lint-deb: no
# error, no warning); a package of an earlier version is removed first, so only the new one is
# judged.
package: build
	rm -f $(BUILD_DIR)/leontief_*.deb
	cmake --build $(BUILD_DIR) --target package
	packaging/linux/lint-deb $(BUILD_DIR)/leontief_*.deb

# Benchmarks measure the optimised build.
bench:
	$(MAKE) build PRESET=release
	$(call preset_folder,release)/bench/number_text_bench

# Windows: the model and its tests cross-built with Debian's MinGW-w64 and run under Wine
# (tools/wine-run), with the packages that takes; GoogleTest is built from Debian's sources. The
# build machine's own compiler takes part too: the toolchain file asks it the machine's
# multiarch name, and it builds the picture programs (tools/pictures).
WINDOWS_MODEL_PACKAGES := cmake make g++ g++-mingw-w64-x86-64-posix wine64 libgtest-dev

test-windows-model:
	$(MAKE) deps PACKAGES="$(WINDOWS_MODEL_PACKAGES)"
	cmake --preset win64-model
	cmake --build --preset win64-model -j $(JOBS)
	ctest --preset win64-model -j $(JOBS)

# The whole program for Windows: packaging/win64/deps/qt builds the Windows Qt from Debian's
# qt6-base source once into a cache outside the clone (packaging/win64/README.md says how long),
# and packaging/win64/deps/libxml2 a small static libxml2 from Debian's libxml2 source beside
# it, both with JOBS jobs at once; the win64 preset builds the program and its tests against
# them (win64-build), and CPack packs the zip a Windows user unpacks and runs and the installer
# (wixl) beside it (win64_packages). The host's moc, rcc and uic (qt6-base-dev) serve the cross
# build.
WINDOWS_PACKAGES := $(WINDOWS_MODEL_PACKAGES) qt6-base-dev libxml2-dev ninja-build dpkg-dev \
	xz-utils wixl msitools \
	fonts-wine fonts-liberation xvfb xauth x11-utils

win64-build:
	$(MAKE) deps PACKAGES="$(WINDOWS_PACKAGES)"
	JOBS=$(JOBS) packaging/win64/deps/qt >/dev/null
	JOBS=$(JOBS) packaging/win64/deps/libxml2 >/dev/null
	cmake --preset win64 --fresh
	cmake --build --preset win64 -j $(JOBS)

windows: win64-build
	cmake --build --preset win64 --target win64_packages

# The suite under Wine, on the windows platform of a virtual X server (the cycles on a real X
# server and the Debian package are left out); its package tier packs the zip and the installer
# as make windows does, then starts the unpacked zip, and installs, starts and removes the
# installer's program.
test-windows: win64-build
	xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset win64 -j $(JOBS)

# The suite with warnings as errors, the package and the formatting on Debian 13 (trixie), run
# by CI: tools/debian13-root makes a Debian 13 root from the machine's own apt archive once,
# keeps it in a cache outside the clone, clones the commit at hand into it and runs make test
# PRESET=ci, make package and make format-check there, the Makefile's deps installing the
# packages into the root as on a fresh machine (docs/building.md says how long). It runs as
# root.
DEBIAN13_PACKAGES := debootstrap git make util-linux iproute2

test-debian13:
	$(MAKE) deps PACKAGES="$(DEBIAN13_PACKAGES)"
	$(SUDO) tools/debian13-root

# The packages deps installs, for tools/debian13-root.
print-packages:
	@echo $(PACKAGES)

# Start-up time and peak memory of the program against a minimal Qt window, on a virtual X
# server, in the optimised build.
.PHONY: bench-startup
bench-startup:
	$(MAKE) build PRESET=release
	bench/startup.sh $(call preset_folder,release)

# Every C++ file of the project, formatted by the root .clang-format; format-check changes
# nothing and fails on the first difference, and fails too on anything shellcheck finds in the
# project's shell scripts: every file that starts with a sh or bash #! line, and every file
# sourced by them that starts with a "shellcheck shell=" line naming sh or bash instead.
SHELL_SCRIPTS = $(shell git ls-files | xargs awk 'FNR == 1 && \
	(/^\#!.*[/ ](ba)?sh$$/ || /^\# shellcheck shell=(ba)?sh$$/) { print FILENAME }')

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	shellcheck $(SHELL_SCRIPTS)

# Every preset's build folder.
clean:
	rm -rf $(shell cmake -P cmake/preset-folder.cmake)
