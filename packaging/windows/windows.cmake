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

# The download: licence texts and where the source is, in the portable folder and the installer.
# The same sources give the same bytes: the zip lists its files in a fixed order, each with the
# release's time (SOURCE_DATE_EPOCH when set, as scripts/release.sh sets it, else the time of
# configuring), and the installer keeps no file times.
set(dist ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION})
set(portable_zip ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-portable.zip)
set(installer ${PROJECT_BINARY_DIR}/conjugaison-setup-${PROJECT_VERSION}.exe)
configure_file(${windows_dir}/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
set(licences Conjugaison-GPL-3.0.txt Dancing-Script-OFL-1.1.txt DejaVu-fonts.txt Qt-LGPL-3.0.txt
    Qt-and-its-libraries.txt Qt-translations.txt)
list(TRANSFORM licences PREPEND conjugaison-${PROJECT_VERSION}/licences/ OUTPUT_VARIABLE zipped)
list(PREPEND zipped conjugaison-${PROJECT_VERSION}/README.txt conjugaison-${PROJECT_VERSION}/conjugaison.exe)
list(SORT zipped)
string(TIMESTAMP release_time "%Y-%m-%d %H:%M:%S UTC" UTC)
find_program(MAKENSIS makensis REQUIRED)
find_program(ZIP zip REQUIRED)
add_custom_command(OUTPUT ${portable_zip} ${installer}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dist} ${portable_zip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}/licences
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:conjugaison> ${dist}/conjugaison.exe
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:conjugaison>/README.txt ${dist}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${dist}/licences/Conjugaison-GPL-3.0.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 ${dist}/licences/Qt-LGPL-3.0.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${QT6_INSTALL_PREFIX}/share/doc/qt6-base-copyright ${dist}/licences/Qt-and-its-libraries.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/qt6-translations-l10n/copyright ${dist}/licences/Qt-translations.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dancingscript/copyright ${dist}/licences/Dancing-Script-OFL-1.1.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${dist}/licences/DejaVu-fonts.txt
    COMMAND touch --no-dereference --date=${release_time} ${zipped}
    # -X: no owner and no times but the one a zip always has (in UTC here); -D: no folder entries.
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -D -9 -q ${portable_zip} ${zipped}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DDIST=${dist} -DOUTFILE=${installer}
        -DICON=${PROJECT_SOURCE_DIR}/resources/conjugaison.ico ${windows_dir}/installer.nsi
    DEPENDS conjugaison ${windows_dir}/installer.nsi ${windows_dir}/README.txt.in
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
add_custom_target(windows_package DEPENDS ${portable_zip} ${installer})
