# Installs the DLLs that Windows programs import, followed import by import, from the folders
# that hold the build's own DLLs; run by the install step (packaging/win64) with
#   FILES    the programs and plugins whose imports are followed
#   FOLDERS  the folders to take DLLs from (the MinGW runtime's, the Windows Qt's)
#   OBJDUMP  MinGW's objdump, to read the imports with
#   STRIP    MinGW's strip, when the install strips
# Windows names DLLs without regard to case, and CMake reports the imports in lower case: the
# files, whose names have capitals, are found by comparing their names in lower case too. An
# import that no folder holds is Windows' own, and is left out.
cmake_policy(VERSION 3.25)

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")

# Each DLL of the folders, by its name in lower case.
set(names)
set(paths)
foreach(folder IN LISTS FOLDERS)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        list(APPEND names "${name}")
        list(APPEND paths "${dll}")
    endforeach()
endforeach()

set(libraries)
set(pending ${FILES})
while(pending)
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${pending}
         RESOLVED_DEPENDENCIES_VAR found UNRESOLVED_DEPENDENCIES_VAR imports)
    set(pending)
    foreach(import IN LISTS imports found)
        get_filename_component(name "${import}" NAME)
        string(TOLOWER "${name}" name)
        list(FIND names "${name}" index)
        if(index GREATER_EQUAL 0)
            list(GET paths ${index} dll)
            if(NOT dll IN_LIST libraries)
                list(APPEND libraries "${dll}")
                list(APPEND pending "${dll}")
            endif()
        endif()
    endforeach()
endwhile()

file(INSTALL ${libraries} DESTINATION "${CMAKE_INSTALL_PREFIX}")
if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN LISTS libraries)
        get_filename_component(name "${dll}" NAME)
        execute_process(COMMAND "${STRIP}" --strip-unneeded
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
