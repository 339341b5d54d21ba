# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program: one static, stripped conjugaison.exe that needs nothing installed, with its
# fonts, icon, version information and manifest inside; the portable zip and the NSIS installer
# beside it (target windows_package). Built by scripts/build-windows.sh with MinGW-w64.

enable_language(RC)
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)

# Every executable, the tests' too, links the C and C++ runtimes in: no MinGW DLL beside it.
add_link_options(-static)
target_link_options(conjugaison PRIVATE -static -s) # made before this file; -s: stripped
set_target_properties(conjugaison PROPERTIES WIN32_EXECUTABLE ON) # no console window

include(${PROJECT_SOURCE_DIR}/packaging/embedded.cmake)

# Icon, version information and manifest (per-monitor DPI awareness, Windows 10 and 11).
configure_file(${windows_dir}/conjugaison.manifest ${PROJECT_BINARY_DIR}/conjugaison.manifest @ONLY)
configure_file(${windows_dir}/conjugaison.rc.in ${PROJECT_BINARY_DIR}/conjugaison.rc @ONLY)
target_sources(conjugaison PRIVATE ${PROJECT_BINARY_DIR}/conjugaison.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/conjugaison.rc PROPERTIES
    OBJECT_DEPENDS "${windows_dir}/conjugaison.manifest;${PROJECT_SOURCE_DIR}/resources/conjugaison.ico")

# The download: the program, where the source is and the licences, in the portable folder and its
# zip (packaging/embedded.cmake), and the installer, which keeps no file times.
set(dist ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION})
set(portable_zip ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-portable.zip)
set(installer ${PROJECT_BINARY_DIR}/conjugaison-setup-${PROJECT_VERSION}.exe)
configure_file(${windows_dir}/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
conjugaison_download(${dist} ${portable_zip})
set(zipped README.txt conjugaison.exe ${download_licences})
list(TRANSFORM zipped PREPEND conjugaison-${PROJECT_VERSION}/)
conjugaison_zip_commands(zip_commands ${zipped})
find_program(MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${portable_zip} ${installer}
    ${download_licence_commands}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:conjugaison> ${dist}/conjugaison.exe
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:conjugaison>/README.txt ${dist}/README.txt
    ${zip_commands}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DDIST=${dist} -DOUTFILE=${installer}
        -DICON=${PROJECT_SOURCE_DIR}/resources/conjugaison.ico ${windows_dir}/installer.nsi
    DEPENDS conjugaison ${windows_dir}/installer.nsi ${windows_dir}/README.txt.in
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
add_custom_target(windows_package DEPENDS ${portable_zip} ${installer})
