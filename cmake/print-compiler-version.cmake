# Prints the version of the C++ compiler a toolchain file names:
#     cmake -DTOOLCHAIN=<file> -P print-compiler-version.cmake
# so that what is built with that file can be keyed on the compiler as the file names it.
include("${TOOLCHAIN}")
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -dumpfullversion
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
message(NOTICE "${version}")
