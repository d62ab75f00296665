# The product's identity: each fact that the program or one of its packages states, declared
# once here. The build configures them into the program (identity/identity.h, written by
# leontief_add_identity_library below), the desktop entry, the AppStream description, the
# manual page, the changelog's latest entry, the copyright statement, the Windows resources, the
# Windows read-me, the installer and the packages.
#
# A release changes one line, LEONTIEF_RELEASE: its version and its day.

# The release: the version (major.minor) and the day it was made (YYYY-MM-DD).
set(LEONTIEF_RELEASE 1.0 2026-12-15)

# The product's name as its users read it: the menu entry, the Start-menu shortcut, the list of
# installed programs.
set(LEONTIEF_PRODUCT_NAME "Модель Леонтьева")
# The name and the makers in English, for the desktop entry and the AppStream description,
# whose untranslated texts are English and whose Russian ones are declared as such.
set(LEONTIEF_PRODUCT_NAME_EN "Leontief Model")
set(LEONTIEF_VENDOR_EN "Leontief model project team")
# The desktop's id of the program: the names of its desktop entry and AppStream description,
# and the desktop file name the program gives the desktop.
set(LEONTIEF_APP_ID org.example.leontief)
# Who makes it: the packages' vendor, the publisher Windows shows, the copyright holder, the
# About box's credit (identity/identity.h).
set(LEONTIEF_VENDOR "Команда проекта «Модель Леонтьева»")
# Who answers for the packages, and the address that reaches the makers.
set(LEONTIEF_MAINTAINER "Leontief model project team")
set(LEONTIEF_CONTACT leontief@example.org)
# The product's web page, which the AppStream description (its homepage) and the Debian package
# (Homepage) state: there is none yet, and nothing states one. Until there is, the AppStream
# checks accept the one warning its absence brings (packaging/linux/appstream-validate).
set(LEONTIEF_HOMEPAGE "")
# On Windows: the name of the program's folder, under the user's own programs folder or Program
# Files, and of its registry key under Software, where the installer notes that folder; and the
# installer's upgrade code, the same in every version, by which a new version finds and replaces
# an older one. Neither may change once released: an installed program would not be found.
set(LEONTIEF_WIN64_FOLDER Leontief)
set(LEONTIEF_WIN64_UPGRADE_CODE 6AC0A4F3-5C4E-4F0B-9D55-5B1F0F6D2E87)
# The sizes of the program's icon, in pixels: one picture each, resources/icon-<size>.png.
set(LEONTIEF_ICON_SIZES 16 32 48 64 96 128)

# What the files take from the facts above.
list(GET LEONTIEF_RELEASE 0 LEONTIEF_VERSION)
list(GET LEONTIEF_RELEASE 1 LEONTIEF_RELEASE_DATE)
if(NOT LEONTIEF_VERSION MATCHES "^[0-9]+\\.[0-9]+$"
   OR NOT LEONTIEF_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "LEONTIEF_RELEASE is <major.minor> <YYYY-MM-DD>, not ${LEONTIEF_RELEASE}")
endif()
# The release day as a Debian changelog writes it, "Tue, 15 Dec 2026": the weekday by Sakamoto's
# method, 0 being Sunday.
function(leontief_changelog_day date result)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" parts "${date}")
    set(year ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_3})
    math(EXPR month "${CMAKE_MATCH_2} - 1")
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET offsets ${month} offset)
    set(y ${year})
    if(month LESS 2)
        math(EXPR y "${year} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday)
    list(GET months ${month} month)
    set(${result} "${weekday}, ${day} ${month} ${year}" PARENT_SCOPE)
endfunction()
leontief_changelog_day(${LEONTIEF_RELEASE_DATE} LEONTIEF_RELEASE_CHANGELOG_DAY)

# The INTERFACE library identity: the header "identity/identity.h", written into the build
# folder, with the facts the program's C++ reads.
function(leontief_add_identity_library)
    set(root "${CMAKE_BINARY_DIR}/include/identity")
    list(JOIN LEONTIEF_ICON_SIZES ", " icon_sizes)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/identity.h.in"
                   "${root}/identity/identity.h" @ONLY)
    add_library(identity INTERFACE)
    target_include_directories(identity INTERFACE "${root}")
endfunction()
