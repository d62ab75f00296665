# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX threads variant, whose
# long double is the same 80-bit x87 type as on Linux). Programs built here run under Wine
# through tools/wine-run, with a Wine prefix of the build tree's own. The Windows Qt and libxml2
# are built with this same file (packaging/win64/deps), and their cache keys hold its statements:
# a change to one builds them anew, while its comments, on lines of their own, do not count.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Packages built for Windows outside the MinGW tree, the Windows Qt among them, are named by
# CMAKE_PREFIX_PATH and searched as roots of their own, as Qt's own toolchain file does.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run")

# Qt's tools (moc, rcc, uic) run on the build machine: they are the host's Qt, Debian's
# qt6-base-dev, of the same version as the Windows Qt.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools serve the cross build")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake
    CACHE PATH "The host Qt's CMake packages")

# The same sources give the same files wherever they are built, as Debian's own builds do: the
# source and build folders are written into the objects as ".", and the linker stamps no time
# into the executables and DLLs.
# (CMake reads this file more than once: each reading sets the flags whole.)
foreach(language IN ITEMS C CXX)
    set(CMAKE_${language}_FLAGS_INIT
        "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
endforeach()
foreach(kind IN ITEMS EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
endforeach()
