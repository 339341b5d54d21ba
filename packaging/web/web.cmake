# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in the browser: Qt for WebAssembly, built by scripts/build-web.sh with Debian's
# emscripten. The site is a folder of static files, build-web/site/: our page, Qt's loader,
# conjugaison.js and conjugaison.wasm (the fonts and Qt's Russian texts inside) compressed with
# Brotli and the decoder the page decompresses them with, what installs it
# on a phone (the web app manifest, its icons and the service worker that keeps the site for
# offline use), the licences and where the source is; its zip beside it (target web_package).

include(${PROJECT_SOURCE_DIR}/packaging/embedded.cmake)
set(web_dir ${PROJECT_SOURCE_DIR}/packaging/web)

# No nested event loop waits in the browser (the answer dialog answers when it is dismissed), so
# the program needs no asyncify: a smaller download, and every page event reaches it. Its start-up
# code uses no eval (a host's policy may forbid it) and carries only what a current browser's page
# needs: no Node.js or worker paths, the browser's own text decoder. The program's code
# and Qt's (built for it: scripts/lib/web-qt.sh) are optimised as one at the link, for size: what
# neither calls is left out. The bench's bare window (bench/) is built and linked the same way.
target_compile_options(project_options INTERFACE -flto -Oz)
set(CONJUGAISON_WEB_LINK_OPTIONS -flto -Oz -sDYNAMIC_EXECUTION=0 -sENVIRONMENT=web -sTEXTDECODER=2)
target_link_options(conjugaison PRIVATE ${CONJUGAISON_WEB_LINK_OPTIONS})

# The site, its folder in the zip and the zip itself (packaging/embedded.cmake), with the licences
# of emscripten's runtime and of the Brotli decoder beside those every static build carries.
set(site ${PROJECT_BINARY_DIR}/site)
set(web_zip ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-web.zip)
set(PROJECT_NAME_LOWER conjugaison)
configure_file(${web_dir}/README.txt.in ${PROJECT_BINARY_DIR}/web-README.txt @ONLY)
configure_file(${web_dir}/manifest.webmanifest.in ${PROJECT_BINARY_DIR}/web-manifest.webmanifest @ONLY)
set(icons icon-192.png icon-512.png icon-maskable-512.png)
set(unpacked ${PROJECT_BINARY_DIR}/conjugaison-${PROJECT_VERSION}-web)
conjugaison_download(${unpacked} ${web_zip}
    LICENCE Emscripten.txt /usr/share/doc/emscripten/copyright
    LICENCE Brotli-MIT.txt ${CONJUGAISON_BROTLI_SOURCE}/debian/copyright)
# The files that keep their names and that the service worker keeps for offline use beside those
# packaging/web/site.cmake names by their content. The licences stay on the server: a third of a
# megabyte no learner needs offline, and no longer part of the first visit's download.
# Kept on the device for offline use beside the program's own files: what installs it and what it
# shows; not the host's README.txt.
set(kept manifest.webmanifest ${icons})
list(SORT kept)
list(JOIN kept "," kept_joined)
list(TRANSFORM icons PREPEND ${PROJECT_SOURCE_DIR}/resources/ OUTPUT_VARIABLE icon_sources)
conjugaison_zip_commands(zip_commands conjugaison-${PROJECT_VERSION}-web)
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(TERSER terser REQUIRED)
set(plain ${PROJECT_BINARY_DIR}/web-plain)
add_custom_command(OUTPUT ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${site} ${plain}
    ${download_licence_commands}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/web-README.txt ${unpacked}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/web-manifest.webmanifest ${unpacked}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy ${icon_sources} ${unpacked}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${plain}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:conjugaison>/conjugaison.js
        $<TARGET_FILE_DIR:conjugaison>/conjugaison.wasm $<TARGET_FILE_DIR:conjugaison>/qtloader.js
        $<TARGET_FILE:brotli_decoder> ${plain}
    COMMAND ${CMAKE_COMMAND} -DSITE=${unpacked} -DPLAIN=${plain} -DWEB=${web_dir}
        -DVERSION=${PROJECT_VERSION} -DKEPT=${kept_joined} -DENTRY=conjugaison_entry
        -DBROTLI=${BROTLI} -DGZIP=${GZIP} -DTERSER=${TERSER} -P ${web_dir}/site.cmake
    COMMAND chmod -R a-x,u=rwX,go=rX ${unpacked}
    ${zip_commands}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${unpacked} ${site}
    DEPENDS conjugaison brotli_decoder ${web_dir}/index.html.in ${web_dir}/README.txt.in ${web_dir}/manifest.webmanifest.in
        ${web_dir}/service-worker.js.in ${web_dir}/start.js.in ${web_dir}/page.css ${web_dir}/site.cmake
        ${PROJECT_SOURCE_DIR}/packaging/zip.cmake ${icon_sources}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
add_custom_target(web_package DEPENDS ${web_zip})

# The page's Brotli decoder (brotli/decoder.c), from Debian's brotli source package, which
# scripts/build-web.sh unpacks beside the web Qt: a module with no runtime, memory growing as the
# decoder needs.
set(CONJUGAISON_BROTLI_SOURCE "" CACHE PATH "Debian's brotli source, unpacked")
if(NOT EXISTS ${CONJUGAISON_BROTLI_SOURCE}/c/include/brotli/decode.h)
    message(FATAL_ERROR "CONJUGAISON_BROTLI_SOURCE (${CONJUGAISON_BROTLI_SOURCE}) holds no brotli source")
endif()
enable_language(C)
set(brotli_c ${CONJUGAISON_BROTLI_SOURCE}/c)
add_executable(brotli_decoder ${web_dir}/brotli/decoder.c
    ${brotli_c}/common/constants.c ${brotli_c}/common/context.c ${brotli_c}/common/dictionary.c
    ${brotli_c}/common/platform.c ${brotli_c}/common/shared_dictionary.c ${brotli_c}/common/transform.c
    ${brotli_c}/dec/bit_reader.c ${brotli_c}/dec/decode.c ${brotli_c}/dec/huffman.c ${brotli_c}/dec/state.c)
target_include_directories(brotli_decoder PRIVATE ${brotli_c}/include)
set_target_properties(brotli_decoder PROPERTIES OUTPUT_NAME brotli-decoder SUFFIX .wasm)
target_compile_options(brotli_decoder PRIVATE -Oz)
target_link_options(brotli_decoder PRIVATE -Oz --no-entry -sSTANDALONE_WASM -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=4MB -sFILESYSTEM=0)
set_target_properties(brotli_decoder PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
