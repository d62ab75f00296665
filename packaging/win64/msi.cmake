# Makes the Windows Installer package of the program from its staged install tree, with wixl
# (Debian's packages wixl and msitools): the tree's files become the package's files, listed
# below as a WiX fragment, and leontief.wxs.in adds the program with its Start-menu shortcut,
# the entry in the list of installed programs and the upgrade rules.
#
# As the script of CPack's External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT, with
# CPACK_EXTERNAL_ENABLE_STAGING ON) it packs the tree CPack staged and hands CPack
# <CPACK_PACKAGE_FILE_NAME>.msi; it reads CPACK_PACKAGE_VERSION, CPACK_PACKAGE_VENDOR,
# CPACK_LEONTIEF_PRODUCT_NAME, CPACK_LEONTIEF_FOLDER and CPACK_LEONTIEF_UPGRADE_CODE (the
# program's folder and the installer's upgrade code, packaging/identity.cmake) and
# CPACK_LEONTIEF_ICON (the program's .ico file). The tree must be installed without components,
# the program at its top, as the zip holds it.
#
# Alone:
#   cmake -DSTAGE=<folder> -DOUTPUT=<file.msi> -DVERSION=<x.y> -DVENDOR=<publisher>
#         -DPRODUCT_NAME=<name> -DFOLDER=<name> -DUPGRADE_CODE=<GUID> -DICON=<file.ico>
#         -P packaging/win64/msi.cmake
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
    set(FOLDER "${CPACK_LEONTIEF_FOLDER}")
    set(UPGRADE_CODE "${CPACK_LEONTIEF_UPGRADE_CODE}")
    set(ICON "${CPACK_LEONTIEF_ICON}")
endif()
foreach(name STAGE OUTPUT VERSION VENDOR PRODUCT_NAME FOLDER UPGRADE_CODE ICON)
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

# The files of the tree but the program, which the template holds with its shortcut, as a WiX
# fragment: the component group ProgramFiles under INSTALLDIR, a component for each file, each
# folder inside its parent. Every id is drawn from a path in the tree, so the same tree always
# gives the same ids: a component's is SHA-1 of its file's path, and wixl draws the component's
# code from it, so a file that stays where it was keeps its code from one build to the next, as
# Windows Installer requires; a file's id is SHA-1 of its source, a folder's MD5 of its path
# under INSTALLDIR: the ids the program's packages have always had.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
if(NOT "leontief.exe" IN_LIST files)
    message(FATAL_ERROR "msi.cmake: no leontief.exe in ${STAGE}")
endif()
list(REMOVE_ITEM files leontief.exe)
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "msi.cmake: the staged tree ${STAGE} holds no file but the program")
endif()
set(folders)
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    while(folder AND NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(SORT folders)

function(xml_text text result)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# An id: the prefix and the first 32 hexadecimal digits of the text's hash, in capitals.
function(path_id prefix algorithm text result)
    string(${algorithm} hash "${text}")
    string(SUBSTRING "${hash}" 0 32 hash)
    string(TOUPPER "${hash}" hash)
    set(${result} "${prefix}${hash}" PARENT_SCOPE)
endfunction()

# The elements of a folder ("" for INSTALLDIR itself), indented by `indent`: its files' components,
# then its folders, each with its own. INSTALLDIR's own files stand in a folder named ".", which
# is INSTALLDIR itself: wixl draws a component's code from its folder's path too, and the
# program's packages have always held them so.
set(fragment "")
set(component_ids)
function(write_folder folder indent)
    set(files_indent "${indent}")
    if(folder STREQUAL "")
        path_id(dir MD5 "INSTALLDIR" id)
        string(APPEND fragment "${indent}<Directory Id=\"${id}\" Name=\".\">\n")
        set(files_indent "${indent}  ")
    endif()
    foreach(file IN LISTS files)
        get_filename_component(parent "${file}" DIRECTORY)
        if(parent STREQUAL folder)
            path_id(cmp SHA1 "${file}" component)
            path_id(fil SHA1 "$(var.StageDir)/${file}" file_id)
            xml_text("$(var.StageDir)/${file}" source)
            string(APPEND fragment
                "${files_indent}<Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
                "${files_indent}  <File Id=\"${file_id}\" KeyPath=\"yes\" Source=\"${source}\"/>\n"
                "${files_indent}</Component>\n")
            list(APPEND component_ids "${component}")
        endif()
    endforeach()
    if(folder STREQUAL "")
        string(APPEND fragment "${indent}</Directory>\n")
    endif()
    foreach(child IN LISTS folders)
        get_filename_component(parent "${child}" DIRECTORY)
        if(parent STREQUAL folder)
            get_filename_component(name "${child}" NAME)
            path_id(dir MD5 "INSTALLDIR/${child}" id)
            xml_text("${name}" name)
            string(APPEND fragment "${indent}<Directory Id=\"${id}\" Name=\"${name}\">\n")
            write_folder("${child}" "${indent}  ")
            string(APPEND fragment "${indent}</Directory>\n")
        endif()
    endforeach()
    set(fragment "${fragment}" PARENT_SCOPE)
    set(component_ids "${component_ids}" PARENT_SCOPE)
endfunction()
write_folder("" "      ")
set(references "")
foreach(component IN LISTS component_ids)
    string(APPEND references "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
file(WRITE "${work}/files.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${fragment}    </DirectoryRef>
  </Fragment>
  <Fragment>
    <ComponentGroup Id=\"ProgramFiles\">
${references}    </ComponentGroup>
  </Fragment>
</Wix>
")

# wixl stores the strings in the code page of the language WINDOWS_LANGUAGE names, but marks
# the database with none, so that Windows would read them in the code page of its own language:
# the import below marks it as 1251.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env WINDOWS_LANGUAGE=ru
            "${WIXL}" --arch x64 -D "StageDir=${stage_from_work}"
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
