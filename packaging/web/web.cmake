# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in the browser: Qt for WebAssembly, built by scripts/build-web.sh with Debian's
# emscripten. The site is a folder of static files, build-web/site/: our page, Qt's loader,
# conjugaison.js and conjugaison.wasm (the fonts and Qt's Russian texts inside), the licences and
# where the source is; its zip beside it (target web_package).

include(${PROJECT_SOURCE_DIR}/packaging/embedded.cmake)
set(web_dir ${PROJECT_SOURCE_DIR}/packaging/web)

# No nested event loop waits in the browser (the answer dialog answers when it is dismissed), so
# the program needs no asyncify: a smaller download, and every page event reaches it.
target_link_options(conjugaison PRIVATE -Os)

# The same sources give the same bytes: the zip lists its files in a fixed order, each with the
# release's time (SOURCE_DATE_EPOCH when set, else the time of configuring).
set(site ${PROJECT_BINARY_DIR}/site)
set(web_zip ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-web.zip)
set(PROJECT_NAME_LOWER conjugaison)
configure_file(${web_dir}/index.html.in ${PROJECT_BINARY_DIR}/web-index.html @ONLY)
configure_file(${web_dir}/README.txt.in ${PROJECT_BINARY_DIR}/web-README.txt @ONLY)
set(licences Conjugaison-GPL-3.0.txt Dancing-Script-OFL-1.1.txt DejaVu-fonts.txt Emscripten.txt
    Qt-LGPL-3.0.txt Qt-and-its-libraries.txt Qt-translations.txt)
list(TRANSFORM licences PREPEND conjugaison-${PROJECT_VERSION}-web/licences/ OUTPUT_VARIABLE zipped)
foreach(file README.txt index.html conjugaison.js conjugaison.wasm qtloader.js)
    list(APPEND zipped conjugaison-${PROJECT_VERSION}-web/${file})
endforeach()
list(SORT zipped)
string(TIMESTAMP release_time "%Y-%m-%d %H:%M:%S UTC" UTC)
find_program(ZIP zip REQUIRED)
set(unpacked ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-web)
add_custom_command(OUTPUT ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${unpacked} ${site} ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${unpacked}/licences
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/web-index.html ${unpacked}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/web-README.txt ${unpacked}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:conjugaison>/conjugaison.js
        $<TARGET_FILE_DIR:conjugaison>/conjugaison.wasm $<TARGET_FILE_DIR:conjugaison>/qtloader.js ${unpacked}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${unpacked}/licences/Conjugaison-GPL-3.0.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 ${unpacked}/licences/Qt-LGPL-3.0.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${QT6_INSTALL_PREFIX}/share/doc/qt6-base-copyright ${unpacked}/licences/Qt-and-its-libraries.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/qt6-translations-l10n/copyright ${unpacked}/licences/Qt-translations.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/emscripten/copyright ${unpacked}/licences/Emscripten.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dancingscript/copyright ${unpacked}/licences/Dancing-Script-OFL-1.1.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${unpacked}/licences/DejaVu-fonts.txt
    COMMAND chmod -R a-x,u=rwX,go=rX ${unpacked}
    COMMAND touch --no-dereference --date=${release_time} ${zipped}
    # -X: no owner and no times but the one a zip always has (in UTC here); -D: no folder entries.
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -D -9 -q ${web_zip} ${zipped}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${unpacked} ${site}
    DEPENDS conjugaison ${web_dir}/index.html.in ${web_dir}/README.txt.in
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
add_custom_target(web_package DEPENDS ${web_zip})
