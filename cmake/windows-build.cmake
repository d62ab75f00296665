# What a Windows cross build needs to know of the machine, worked out once here and written into
# the build folder as windows-build.env, a shell file that tools/wine-run and the Windows smoke
# tests read:
#   wine, wineserver       Wine's 64-bit loader and its server
#   windows_path           the folders Wine searches for the DLLs a program loads (WINEPATH):
#                          the MinGW runtime's, and the Windows Qt's when the build has one
# and, for the whole program, which Windows Qt and which libxml2 it is built against
# (LEONTIEF_WINDOWS_QT, LEONTIEF_WINDOWS_LIBXML2).

# The folders of the compiler's runtime DLLs, as the compiler itself finds them.
set(LEONTIEF_WINDOWS_RUNTIME_DIRS)
foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "The compiler ${CMAKE_CXX_COMPILER} does not find its ${dll}")
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(folder "${folder}" REALPATH)
    list(APPEND LEONTIEF_WINDOWS_RUNTIME_DIRS "${folder}")
endforeach()
list(REMOVE_DUPLICATES LEONTIEF_WINDOWS_RUNTIME_DIRS)

find_program(LEONTIEF_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
find_program(LEONTIEF_WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)

# The Windows Qt: unless named, the one tools/windows-qt has built for this toolchain, asked
# anew at each configuration. Qt's packages are found once and kept in the cache: a configuration
# that finds another Qt than the cached one must start afresh (`cmake --preset windows --fresh`,
# as `make windows` does).
if(LEONTIEF_GUI)
    if(NOT LEONTIEF_WINDOWS_QT)
        execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/windows-qt" --print-only
                        OUTPUT_VARIABLE LEONTIEF_WINDOWS_QT ERROR_VARIABLE why
                        RESULT_VARIABLE failed
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
        if(failed)
            message(FATAL_ERROR "${why}: `make windows` builds it (tools/windows-qt), or "
                                "LEONTIEF_WINDOWS_QT names a Windows Qt built elsewhere.")
        endif()
    endif()
    string(FIND "${Qt6_DIR}" "${LEONTIEF_WINDOWS_QT}/" at)
    if(Qt6_DIR AND NOT at EQUAL 0)
        message(FATAL_ERROR "This build folder was configured for the Windows Qt of ${Qt6_DIR}, "
                            "not ${LEONTIEF_WINDOWS_QT}: configure it afresh (--fresh).")
    endif()
    list(APPEND CMAKE_PREFIX_PATH "${LEONTIEF_WINDOWS_QT}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${LEONTIEF_WINDOWS_QT}")
    # The Qt's own folder stays out of the program's files too (see the toolchain file).
    add_compile_options("-ffile-prefix-map=${LEONTIEF_WINDOWS_QT}=qt")

    # The static libxml2 that reads the clipboard's tables: unless named, the one
    # tools/windows-libxml2 has built for this toolchain.
    if(NOT LEONTIEF_WINDOWS_LIBXML2)
        execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/windows-libxml2" --print-only
                        OUTPUT_VARIABLE LEONTIEF_WINDOWS_LIBXML2 ERROR_VARIABLE why
                        RESULT_VARIABLE failed
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
        if(failed)
            message(FATAL_ERROR "${why}: `make windows` builds it (tools/windows-libxml2), or "
                                "LEONTIEF_WINDOWS_LIBXML2 names one built elsewhere.")
        endif()
    endif()
    list(APPEND CMAKE_PREFIX_PATH "${LEONTIEF_WINDOWS_LIBXML2}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${LEONTIEF_WINDOWS_LIBXML2}")
    add_compile_options("-ffile-prefix-map=${LEONTIEF_WINDOWS_LIBXML2}=libxml2")
endif()

set(windows_path ${LEONTIEF_WINDOWS_RUNTIME_DIRS})
if(LEONTIEF_GUI)
    list(APPEND windows_path "${LEONTIEF_WINDOWS_QT}/bin")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/windows-build.env" CONTENT [[
# Written by CMake (cmake/windows-build.cmake) for the scripts that run this build under Wine.
wine='@LEONTIEF_WINE@'
wineserver='@LEONTIEF_WINESERVER@'
windows_path='@windows_path@'
]] @ONLY)

# The program's icon, packed from the pictures of resources/ (app/), for the program's resources
# and the installer.
set(LEONTIEF_ICON "${CMAKE_BINARY_DIR}/leontief.ico")

# Stripping a program or a DLL stamps the time of the stripping into it, unless
# SOURCE_DATE_EPOCH names one: the install names the linker's, none (see the toolchain file).
# This rule comes before every other install rule of the build.
install(CODE "set(ENV{SOURCE_DATE_EPOCH} 0)")

# A Windows program is installed as one folder: the program at its top, its libraries beside it.
set(CMAKE_INSTALL_BINDIR .)
