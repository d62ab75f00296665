# What a Windows cross build needs to know of the machine, worked out once here and written into
# the build folder as win64-build.env, a shell file that tools/wine-run and the Windows package
# tests read:
#   wine, wineserver       Wine's 64-bit loader and its server
#   wine_path              the folders Wine searches for the DLLs a program loads (WINEPATH):
#                          the MinGW runtime's, and the Windows Qt's when the build has one
# and, for the whole program, which Windows Qt and which libxml2 it is built against
# (LEONTIEF_WIN64_QT, LEONTIEF_WIN64_LIBXML2).

# The folders of the compiler's runtime DLLs, as the compiler itself finds them.
set(LEONTIEF_MINGW_RUNTIME_DIRS)
foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "The compiler ${CMAKE_CXX_COMPILER} does not find its ${dll}")
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(folder "${folder}" REALPATH)
    list(APPEND LEONTIEF_MINGW_RUNTIME_DIRS "${folder}")
endforeach()
list(REMOVE_DUPLICATES LEONTIEF_MINGW_RUNTIME_DIRS)

find_program(LEONTIEF_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
find_program(LEONTIEF_WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)

# leontief_win64_prefix(<variable> <dependency>): unless <variable> names a prefix already
# (built elsewhere), the one packaging/win64/deps/<dependency> has built for this toolchain,
# asked with --print-only, which builds nothing.
function(leontief_win64_prefix variable dependency)
    if(NOT "${${variable}}" STREQUAL "")
        return()
    endif()
    set(recipe packaging/win64/deps/${dependency})
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/${recipe}" --print-only
                    OUTPUT_VARIABLE prefix ERROR_VARIABLE why RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${why}: `make windows` builds it (${recipe}), or ${variable} "
                            "names one built elsewhere.")
    endif()
    set(${variable} "${prefix}" PARENT_SCOPE)
endfunction()

# The Windows Qt: unless named, the one packaging/win64/deps/qt has built for this toolchain,
# asked anew at each configuration. Qt's packages are found once and kept in the cache: a
# configuration that finds another Qt than the cached one must start afresh (`cmake --preset
# win64 --fresh`, as `make windows` does).
if(LEONTIEF_GUI)
    leontief_win64_prefix(LEONTIEF_WIN64_QT qt)
    string(FIND "${Qt6_DIR}" "${LEONTIEF_WIN64_QT}/" at)
    if(Qt6_DIR AND NOT at EQUAL 0)
        message(FATAL_ERROR "This build folder was configured for the Windows Qt of ${Qt6_DIR}, "
                            "not ${LEONTIEF_WIN64_QT}: configure it afresh (--fresh).")
    endif()
    list(APPEND CMAKE_PREFIX_PATH "${LEONTIEF_WIN64_QT}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${LEONTIEF_WIN64_QT}")
    # The Qt's own folder stays out of the program's files too (see the toolchain file).
    add_compile_options("-ffile-prefix-map=${LEONTIEF_WIN64_QT}=qt")

    # The static libxml2 that reads the clipboard's tables: unless named, the one
    # packaging/win64/deps/libxml2 has built for this toolchain.
    leontief_win64_prefix(LEONTIEF_WIN64_LIBXML2 libxml2)
    list(APPEND CMAKE_PREFIX_PATH "${LEONTIEF_WIN64_LIBXML2}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${LEONTIEF_WIN64_LIBXML2}")
    add_compile_options("-ffile-prefix-map=${LEONTIEF_WIN64_LIBXML2}=libxml2")
endif()

set(wine_path ${LEONTIEF_MINGW_RUNTIME_DIRS})
if(LEONTIEF_GUI)
    list(APPEND wine_path "${LEONTIEF_WIN64_QT}/bin")
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/win64-build.env" CONTENT [[
# Written by CMake (cmake/win64-build.cmake) for the scripts that run this build under Wine.
wine='@LEONTIEF_WINE@'
wineserver='@LEONTIEF_WINESERVER@'
wine_path='@wine_path@'
]] @ONLY)
