# What every target of the project is built with, the programs the build runs on the build
# machine (tools/pictures) included: the language, the default build type, and the warnings and
# the floating-point rules as the INTERFACE target leontief_options.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

option(LEONTIEF_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LEONTIEF_WERROR "Treat compiler warnings as errors" OFF)

# The arithmetic must round exactly as written, so no contraction into fused multiply-adds and
# no fast-math.
add_library(leontief_options INTERFACE)
target_compile_options(leontief_options INTERFACE
    -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -ffp-contract=off)
if(LEONTIEF_WERROR)
    target_compile_options(leontief_options INTERFACE -Werror)
endif()
if(LEONTIEF_SANITIZE)
    target_compile_options(leontief_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(leontief_options INTERFACE -fsanitize=address,undefined)
endif()
