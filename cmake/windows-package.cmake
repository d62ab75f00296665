# The program for Windows as a user gets it, staged by the install rules: leontief.exe at the top
# of one folder; Qt's windows platform plugin and Vista style in the folders Qt loads them from;
# every DLL those files import that the build has (Qt's, the MinGW runtime's), found by
# following their imports; the read-me and the licences as texts for Notepad. What Windows itself
# provides is left out. CPack packs the stage twice: the zip a user unpacks and runs, and the
# per-user installer (cmake/windows-msi.cmake) a student or a computer lab installs.

set(qt_plugins)
foreach(plugin IN ITEMS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
    get_filename_component(folder "${plugin}" DIRECTORY)
    set(plugin "${LEONTIEF_WINDOWS_QT}/plugins/${plugin}")
    install(FILES "${plugin}" DESTINATION "${folder}")
    list(APPEND qt_plugins "${plugin}")
endforeach()

# Every DLL they import that the build has, import by import (cmake/windows-dlls.cmake).
install(CODE "
    set(FILES \"$<TARGET_FILE:leontief>\" ${qt_plugins})
    set(FOLDERS ${LEONTIEF_WINDOWS_RUNTIME_DIRS} \"${LEONTIEF_WINDOWS_QT}/bin\")
    set(OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(STRIP \"${CMAKE_STRIP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/windows-dlls.cmake\")
")

# The texts. The licences of the Qt and of libxml2, which is linked into the program, and the
# Debian versions of their sources are written into their prefixes when they are built
# (tools/windows-qt, tools/windows-libxml2): without them there is no licence to ship.
foreach(file IN ITEMS "${LEONTIEF_WINDOWS_QT}/LGPL-3.0-only.txt"
                      "${LEONTIEF_WINDOWS_QT}/debian-version"
                      "${LEONTIEF_WINDOWS_LIBXML2}/Copyright"
                      "${LEONTIEF_WINDOWS_LIBXML2}/debian-version")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "There is no ${file}: build the Windows Qt and libxml2 with "
                            "tools/windows-qt and tools/windows-libxml2")
    endif()
endforeach()
file(STRINGS "${LEONTIEF_WINDOWS_QT}/debian-version" qt_source_version LIMIT_COUNT 1)
file(STRINGS "${LEONTIEF_WINDOWS_LIBXML2}/debian-version" libxml2_source_version LIMIT_COUNT 1)
set(windows_texts)
foreach(text IN ITEMS "resources/windows-readme.txt=ПРОЧТИ.txt" "LICENSE=LICENSE.txt"
                      "${LEONTIEF_WINDOWS_QT}/LGPL-3.0-only.txt=Qt-LGPL-3.0.txt"
                      "${LEONTIEF_WINDOWS_LIBXML2}/Copyright=libxml2-MIT.txt")
    string(REPLACE "=" ";" text "${text}")
    list(GET text 0 input)
    list(GET text 1 output)
    cmake_path(ABSOLUTE_PATH input BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    set(output "${CMAKE_BINARY_DIR}/windows-texts/${output}")
    add_custom_command(OUTPUT "${output}"
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
                               -DVERSION=${PROJECT_VERSION}
                               -DQT_SOURCE_VERSION=${qt_source_version}
                               -DLIBXML2_SOURCE_VERSION=${libxml2_source_version}
                               -P "${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake"
                       DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake"
                       COMMENT "Writing ${output} for Windows"
                       VERBATIM)
    list(APPEND windows_texts "${output}")
endforeach()
add_custom_target(windows_texts ALL DEPENDS ${windows_texts})
install(FILES ${windows_texts} DESTINATION .)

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
