# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a program built with a static Qt carries inside, for a platform that has none of it: the
# fonts it draws in and Qt's Russian texts. Included by the Windows and the browser builds.

# Neither Windows nor a browser has Dancing Script or DejaVu: there the program carries them and
# registers them at start. Both licences allow it; their texts travel with the program.
set(CONJUGAISON_FONT_DIR /usr/share/fonts CACHE PATH "Where Debian's font packages put the fonts")
set(font_sources
    ${CONJUGAISON_FONT_DIR}/opentype/dancingscript/DancingScript-Bold.otf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSans.ttf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSans-Bold.ttf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSansMono.ttf)
# The DejaVu fonts are cut to what the program draws and a learner may type: Latin (with Latin-1
# and Latin Extended-A), Cyrillic, punctuation, currency and letter-like signs (a ninth of their
# bytes, and most of the browser program's download). Every glyph kept is the font's own, with its
# hinting, kerning and names, so text looks exactly as with the whole font; fontTools keeps the
# font's own dates, so the same font gives the same bytes. Their licence allows a modified font
# under a name without "Bitstream" or "Vera". Dancing Script's reserves its name to the font as
# it is: it travels whole.
set(font_characters U+0020-007E,U+00A0-017F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+FFFD)
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(embedded_fonts)
foreach(font ${font_sources})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install fonts-dancingscript and fonts-dejavu-core")
    endif()
    get_filename_component(name ${font} NAME)
    if(NOT name MATCHES "^DejaVu")
        set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND embedded_fonts ${font})
        continue()
    endif()
    set(subset ${PROJECT_BINARY_DIR}/fonts/${name})
    add_custom_command(OUTPUT ${subset}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
        COMMAND ${PYFTSUBSET} ${font} --output-file=${subset} --unicodes=${font_characters}
            --layout-features=* --name-IDs=* --name-languages=* --name-legacy --notdef-glyph
            --notdef-outline --recommended-glyphs
        DEPENDS ${font}
        VERBATIM)
    set_source_files_properties(${subset} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND embedded_fonts ${subset})
endforeach()
qt_add_resources(conjugaison_platform "fonts" PREFIX "/fonts" FILES ${embedded_fonts})
target_compile_definitions(conjugaison_platform PRIVATE CONJUGAISON_EMBEDDED_FONTS)

# Qt's own texts (the dialog's Cancel) in Russian, the learners' language: a static Qt has no
# translations folder on the learner's machine. From Debian's qt6-translations-l10n.
set(CONJUGAISON_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where Qt's .qm files are")
set(toolkit_translation ${CONJUGAISON_QT_TRANSLATIONS_DIR}/qtbase_ru.qm)
if(NOT EXISTS ${toolkit_translation})
    message(FATAL_ERROR "${toolkit_translation} is missing: install qt6-translations-l10n")
endif()
# Only the texts the program can show: the dialog's buttons, the context menus of its text
# boxes and scroll bars (their keys' names too), what Qt tells a screen reader of an action, the
# layout direction; not the other 200 KB, which every learner would download.
find_program(LCONVERT lconvert PATHS /usr/lib/qt6/bin REQUIRED) # qt6-l10n-tools
find_program(LRELEASE lrelease PATHS /usr/lib/qt6/bin REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(toolkit_contexts QPlatformTheme QDialogButtonBox QInputDialog QDialog QLineEdit
    QWidgetTextControl QUnicodeControlCharacterMenu QScrollBar QShortcut QAccessibleActionInterface
    QWidget QApplication QGuiApplication QCoreApplication)
set(toolkit_texts ${PROJECT_BINARY_DIR}/i18n/qtbase_ru.qm)
add_custom_command(OUTPUT ${toolkit_texts}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/i18n
    COMMAND ${LCONVERT} -i ${toolkit_translation} -o ${PROJECT_BINARY_DIR}/i18n/qtbase_ru_all.ts
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/toolkit_texts.py
        ${PROJECT_BINARY_DIR}/i18n/qtbase_ru_all.ts ${PROJECT_BINARY_DIR}/i18n/qtbase_ru.ts ${toolkit_contexts}
    COMMAND ${LRELEASE} -silent ${PROJECT_BINARY_DIR}/i18n/qtbase_ru.ts -qm ${toolkit_texts}
    DEPENDS ${toolkit_translation} ${PROJECT_SOURCE_DIR}/packaging/toolkit_texts.py
    VERBATIM)
set_source_files_properties(${toolkit_texts} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS qtbase_ru.qm)
qt_add_resources(conjugaison_platform "toolkit_translations" PREFIX "/i18n" FILES ${toolkit_texts})
target_compile_definitions(conjugaison_platform PRIVATE CONJUGAISON_EMBEDDED_TRANSLATIONS)

# The download a static build makes: a folder of the program's files and the licences of all it
# carries, and its zip. The same sources give the same bytes: the zip lists its files in a fixed
# order, each with the release's time (SOURCE_DATE_EPOCH when set, as scripts/release.sh sets it,
# else the time of configuring).
#   conjugaison_download(FOLDER ZIP [LICENCE NAME TEXT]...)
# sets, in the caller's scope, download_licence_commands: the commands that empty FOLDER and ZIP
# and put the licences in FOLDER/licences (those of the program, Qt, its translations and the
# fonts, and each further LICENCE's TEXT as NAME); download_licences: their paths inside FOLDER;
# and a function, conjugaison_zip_commands(OUT PATH...), that sets OUT to the commands that zip the
# PATHs (files, or folders whose every file goes in; relative to FOLDER's parent) into ZIP.
function(conjugaison_download folder zip)
    set(licences
        Conjugaison-GPL-3.0.txt ${PROJECT_SOURCE_DIR}/LICENSE
        Qt-LGPL-3.0.txt /usr/share/common-licenses/LGPL-3
        Qt-and-its-libraries.txt ${QT6_INSTALL_PREFIX}/share/doc/qt6-base-copyright
        Qt-translations.txt /usr/share/doc/qt6-translations-l10n/copyright
        Dancing-Script-OFL-1.1.txt /usr/share/doc/fonts-dancingscript/copyright
        DejaVu-fonts.txt /usr/share/doc/fonts-dejavu-core/copyright)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" LICENCE)
    list(APPEND licences ${arg_LICENCE})
    set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder} ${zip}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/licences)
    set(paths)
    list(LENGTH licences count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET licences ${i} name)
        list(GET licences ${j} text)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${text} ${folder}/licences/${name})
        list(APPEND paths licences/${name})
    endforeach()
    set(download_licence_commands ${commands} PARENT_SCOPE)
    set(download_licences ${paths} PARENT_SCOPE)
    set(download_zip ${zip} PARENT_SCOPE)
endfunction()

function(conjugaison_zip_commands out)
    list(JOIN ARGN "," paths)
    string(TIMESTAMP release_time "%Y-%m-%d %H:%M:%S UTC" UTC)
    set(${out} COMMAND ${CMAKE_COMMAND} -DZIP=${download_zip} -DTIME=${release_time} -DPATHS=${paths}
        -P ${PROJECT_SOURCE_DIR}/packaging/zip.cmake PARENT_SCOPE)
endfunction()
