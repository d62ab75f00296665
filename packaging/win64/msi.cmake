# Makes the Windows Installer package of the program from its staged install tree, with wixl
# and wixl-heat (Debian's packages wixl and msitools): the tree's files become the package's
# files, leontief.wxs.in adds the program with its Start-menu shortcut, the entry in the list of
# installed programs and the upgrade rules.
#
# As the script of CPack's External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT, with
# CPACK_EXTERNAL_ENABLE_STAGING ON) it packs the tree CPack staged and hands CPack
# <CPACK_PACKAGE_FILE_NAME>.msi; it reads CPACK_PACKAGE_VERSION, CPACK_PACKAGE_VENDOR,
# CPACK_LEONTIEF_PRODUCT_NAME and CPACK_LEONTIEF_ICON (the program's .ico file). The tree must be installed without components,
# the program at its top, as the zip holds it.
#
# Alone:
#   cmake -DSTAGE=<folder> -DOUTPUT=<file.msi> -DVERSION=<x.y> -DVENDOR=<publisher>
#         -DPRODUCT_NAME=<name> -DICON=<file.ico> -P packaging/win64/msi.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_TEMPORARY_DIRECTORY)
    set(STAGE "${CPACK_TEMPORARY_DIRECTORY}")
    if(CPACK_PACKAGING_INSTALL_PREFIX AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/")
        string(APPEND STAGE "/${CPACK_PACKAGING_INSTALL_PREFIX}")
    endif()
    set(OUTPUT "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
    set(VERSION "${CPACK_PACKAGE_VERSION}")
    set(VENDOR "${CPACK_PACKAGE_VENDOR}")
    set(PRODUCT_NAME "${CPACK_LEONTIEF_PRODUCT_NAME}")
    set(ICON "${CPACK_LEONTIEF_ICON}")
endif()
foreach(name STAGE OUTPUT VERSION VENDOR PRODUCT_NAME ICON)
    if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
        message(FATAL_ERROR "msi.cmake: ${name} is not given")
    endif()
endforeach()
if(NOT IS_DIRECTORY "${STAGE}")
    message(FATAL_ERROR "msi.cmake: no staged tree at ${STAGE}")
endif()
if(NOT EXISTS "${ICON}")
    message(FATAL_ERROR "msi.cmake: no icon at ${ICON}")
endif()
find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
find_program(MSIINFO msiinfo REQUIRED)

foreach(name STAGE OUTPUT ICON)
    get_filename_component(${name} "${${name}}" ABSOLUTE)
endforeach()
get_filename_component(output_name "${OUTPUT}" NAME)
set(work "${OUTPUT}.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# wixl finds the files it packs by paths relative to the folder it runs in.
file(COPY_FILE "${ICON}" "${work}/leontief.ico")
set(ICON leontief.ico)
configure_file("${CMAKE_CURRENT_LIST_DIR}/leontief.wxs.in" "${work}/leontief.wxs" @ONLY)
file(RELATIVE_PATH stage_from_work "${work}" "${STAGE}")
if(stage_from_work STREQUAL "")
    set(stage_from_work .)
endif()

# The files of the tree but the program, which the template holds with its shortcut; those at
# the top first, as wixl-heat starts a new folder whenever the folder changes from one file to
# the next.
if(NOT EXISTS "${STAGE}/leontief.exe")
    message(FATAL_ERROR "msi.cmake: no leontief.exe in ${STAGE}")
endif()
file(GLOB top_files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
file(GLOB_RECURSE all_files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT top_files)
list(SORT all_files)
list(REMOVE_ITEM all_files ${top_files})
list(REMOVE_ITEM top_files leontief.exe)
set(file_list "")
foreach(file IN LISTS top_files all_files)
    string(APPEND file_list "./${file}\n")
endforeach()
if(file_list STREQUAL "")
    message(FATAL_ERROR "msi.cmake: the staged tree ${STAGE} is empty")
endif()
file(WRITE "${work}/files.txt" "${file_list}")
execute_process(
    COMMAND "${WIXL_HEAT}" -p ./ --var var.StageDir --directory-ref INSTALLDIR
            --component-group ProgramFiles --win64
    WORKING_DIRECTORY "${STAGE}"
    INPUT_FILE "${work}/files.txt"
    OUTPUT_VARIABLE heat
    COMMAND_ERROR_IS_FATAL ANY)

# wixl-heat names the folders at random, and wixl derives each component's code from its
# folder's name and its file's: a folder is named here by its path, so that a file keeps its
# component code from one build to the next, as Windows Installer requires of a file that stays
# where it was.
string(REPLACE ";" "\\;" heat "${heat}")
string(REPLACE "\n" ";" heat_lines "${heat}")
set(heat "")
set(folders "")
set(folder_ids "")
foreach(line IN LISTS heat_lines)
    if(line MATCHES "^( *<Directory Id=\")dir[0-9A-F]+(\" Name=\")([^\"]*)(\">.*)$")
        list(LENGTH folders depth)
        if(depth GREATER 0)
            list(GET folders -1 path)
        else()
            set(path "")
        endif()
        if(NOT CMAKE_MATCH_3 STREQUAL ".")
            string(APPEND path "/${CMAKE_MATCH_3}")
        endif()
        string(MD5 id "INSTALLDIR${path}")
        string(TOUPPER "${id}" id)
        string(PREPEND id dir)
        # wixl-heat may give one folder two entries (named "."): each needs a name of its own.
        set(unique "${id}")
        set(n 1)
        while(unique IN_LIST folder_ids)
            math(EXPR n "${n} + 1")
            set(unique "${id}_${n}")
        endwhile()
        list(APPEND folder_ids "${unique}")
        list(APPEND folders "${path}")
        set(line "${CMAKE_MATCH_1}${unique}${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
    elseif(line MATCHES "^ *</Directory>")
        list(POP_BACK folders)
    endif()
    string(APPEND heat "${line}\n")
endforeach()
file(WRITE "${work}/files.wxs" "${heat}")

# wixl stores the strings in the code page of the language WINDOWS_LANGUAGE names, but marks
# the database with none, so that Windows would read them in the code page of its own language:
# the import below marks it as 1251.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env WINDOWS_LANGUAGE=ru
            "${WIXL}" --arch x64 -D "StageDir=${stage_from_work}" -D Win64=yes
            -o "${output_name}" leontief.wxs files.wxs
    WORKING_DIRECTORY "${work}"
    COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${work}/_ForceCodepage.idt" "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env WINDOWS_LANGUAGE=ru
            "${MSIBUILD}" "${output_name}" -i _ForceCodepage.idt
    WORKING_DIRECTORY "${work}"
    COMMAND_ERROR_IS_FATAL ANY)

# The publisher's Russian name, read back as Windows will read it.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 "${MSIINFO}" export "${output_name}" Property
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE properties
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\r" "" properties "${properties}")
string(FIND "${properties}" "\nManufacturer\t${VENDOR}\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "msi.cmake: the package's texts came out wrong:\n${properties}")
endif()

file(RENAME "${work}/${output_name}" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
if(DEFINED CPACK_TEMPORARY_DIRECTORY)
    set(CPACK_EXTERNAL_BUILT_PACKAGES "${OUTPUT}")
else()
    message(STATUS "msi.cmake: ${OUTPUT}")
endif()
