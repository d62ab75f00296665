# The program for Windows as a user gets it, staged by the install rules: leontief.exe at the top
# of one folder; Qt's windows platform plugin and Vista style in the folders Qt loads them from;
# every DLL those files import that the build has (Qt's, the MinGW runtime's), found by
# following their imports; the read-me and the licences as texts for Notepad. What Windows itself
# provides is left out. CPack packs the stage twice: the zip a user unpacks and runs, and the
# per-user installer (cmake/windows-msi.cmake) a student or a computer lab installs.

set(qt_plugins)
foreach(plugin IN ITEMS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
    get_filename_component(folder "${plugin}" DIRECTORY)
    set(plugin "${LEONTIEF_WIN64_QT}/plugins/${plugin}")
    install(FILES "${plugin}" DESTINATION "${folder}")
    list(APPEND qt_plugins "${plugin}")
endforeach()

# Every DLL they import that the build has, import by import (cmake/windows-dlls.cmake).
install(CODE "
    set(FILES \"$<TARGET_FILE:leontief>\" ${qt_plugins})
    set(FOLDERS ${LEONTIEF_MINGW_RUNTIME_DIRS} \"${LEONTIEF_WIN64_QT}/bin\")
    set(OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(STRIP \"${CMAKE_STRIP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/windows-dlls.cmake\")
")

# The texts. The Qt's licence and the Debian version of its source are written into its prefix
# when it is built (tools/win64-qt): without them there is no licence to ship.
foreach(file IN ITEMS LGPL-3.0-only.txt debian-version)
    if(NOT EXISTS "${LEONTIEF_WIN64_QT}/${file}")
        message(FATAL_ERROR "The Windows Qt in ${LEONTIEF_WIN64_QT} has no ${file}: "
                            "build it with tools/win64-qt")
    endif()
endforeach()
file(STRINGS "${LEONTIEF_WIN64_QT}/debian-version" qt_source_version LIMIT_COUNT 1)
set(win64_texts)
foreach(text IN ITEMS "resources/windows-readme.txt=ПРОЧТИ.txt" "LICENSE=LICENSE.txt"
                      "${LEONTIEF_WIN64_QT}/LGPL-3.0-only.txt=Qt-LGPL-3.0.txt")
    string(REPLACE "=" ";" text "${text}")
    list(GET text 0 input)
    list(GET text 1 output)
    cmake_path(ABSOLUTE_PATH input BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    set(output "${CMAKE_BINARY_DIR}/win64-texts/${output}")
    add_custom_command(OUTPUT "${output}"
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
                               -DVERSION=${PROJECT_VERSION}
                               -DQT_SOURCE_VERSION=${qt_source_version}
                               -P "${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake"
                       DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake"
                       COMMENT "Writing ${output} for Windows"
                       VERBATIM)
    list(APPEND win64_texts "${output}")
endforeach()
add_custom_target(win64_texts ALL DEPENDS ${win64_texts})
install(FILES ${win64_texts} DESTINATION .)

set(CPACK_PACKAGE_NAME leontief)
set(CPACK_PACKAGE_VENDOR "Команда проекта «Модель Леонтьева»")
set(CPACK_PACKAGE_FILE_NAME leontief-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP External)
# The zip holds one folder of its own name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake")
set(CPACK_LEONTIEF_ICON "${LEONTIEF_ICON}")
include(CPack)
