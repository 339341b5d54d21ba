# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a program built with a static Qt carries inside, for a platform that has none of it: the
# fonts it draws in and Qt's Russian texts. Included by the Windows and the browser builds.

# Neither Windows nor a browser has Dancing Script or DejaVu: there the program carries them and
# registers them at start. Both licences allow it; their texts travel with the program.
set(CONJUGAISON_FONT_DIR /usr/share/fonts CACHE PATH "Where Debian's font packages put the fonts")
set(embedded_fonts
    ${CONJUGAISON_FONT_DIR}/opentype/dancingscript/DancingScript-Bold.otf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSans.ttf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSans-Bold.ttf
    ${CONJUGAISON_FONT_DIR}/truetype/dejavu/DejaVuSansMono.ttf)
foreach(font ${embedded_fonts})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install fonts-dancingscript and fonts-dejavu-core")
    endif()
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(conjugaison_ui "fonts" PREFIX "/fonts" FILES ${embedded_fonts})
target_compile_definitions(conjugaison_ui PRIVATE CONJUGAISON_EMBEDDED_FONTS)

# Qt's own texts (the dialog's Cancel) in Russian, the learners' language: a static Qt has no
# translations folder on the learner's machine. From Debian's qt6-translations-l10n.
set(CONJUGAISON_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where Qt's .qm files are")
set(toolkit_translation ${CONJUGAISON_QT_TRANSLATIONS_DIR}/qtbase_ru.qm)
if(NOT EXISTS ${toolkit_translation})
    message(FATAL_ERROR "${toolkit_translation} is missing: install qt6-translations-l10n")
endif()
set_source_files_properties(${toolkit_translation} PROPERTIES QT_RESOURCE_ALIAS qtbase_ru.qm)
qt_add_resources(conjugaison_ui "toolkit_translations" PREFIX "/i18n" FILES ${toolkit_translation})
target_compile_definitions(conjugaison_ui PRIVATE CONJUGAISON_EMBEDDED_TRANSLATIONS)
