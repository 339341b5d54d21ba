# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the site's program files, its page and its service worker in SITE, from the plain build
# outputs in PLAIN (conjugaison.js, conjugaison.wasm, qtloader.js, brotli-decoder.wasm) and the
# templates in WEB. SITE holds the release's other files already (KEPT: README.txt, the manifest,
# the icons, the licences), which keep their names.
#
# Every file the page loads is named by its content (conjugaison-<digest>.wasm.br and so on), and
# the page names them with their digests: a browser's cache, a proxy or a release half uploaded
# can then never give a page another release's file, and the page checks each byte it runs. The
# scripts are minified (terser), the program compressed with Brotli and the decoder with gzip,
# which the browser undoes itself. The service worker lists every file with its digest and is
# named by none: its name is what the browser asks for a newer release.
#   cmake -DSITE=... -DPLAIN=... -DWEB=... -DVERSION=... -DKEPT=a,b,... -DENTRY=conjugaison_entry
#         -DBROTLI=... -DGZIP=... -DTERSER=... -P site.cmake
cmake_minimum_required(VERSION 3.25)

# hex_to_base64(OUT HEX): the digest HEX in base64, as a page's integrity attribute wants it.
function(hex_to_base64 out hex)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(result "")
    set(position 0)
    while(position LESS length)
        math(EXPR left "${length} - ${position}")
        if(left GREATER_EQUAL 6)
            set(digits 6)
        else()
            set(digits ${left})
        endif()
        string(SUBSTRING "${hex}" ${position} ${digits} group)
        math(EXPR value "0x${group}")
        # Pad a last group of one or two bytes to three, with one or two '=' after it.
        if(digits EQUAL 2)
            math(EXPR value "${value} << 16")
            set(characters 2)
        elseif(digits EQUAL 4)
            math(EXPR value "${value} << 8")
            set(characters 3)
        else()
            set(characters 4)
        endif()
        foreach(shift 18 12 6 0)
            if(characters GREATER 0)
                math(EXPR index "(${value} >> ${shift}) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 character)
                string(APPEND result "${character}")
                math(EXPR characters "${characters} - 1")
            else()
                string(APPEND result "=")
            endif()
        endforeach()
        math(EXPR position "${position} + 6")
    endwhile()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# content_named(OUT FILE STEM EXTENSION): moves FILE into SITE as STEM-<its digest>EXTENSION and
# sets OUT to that name.
function(content_named out file stem extension)
    file(SHA256 ${file} sha256)
    string(SUBSTRING ${sha256} 0 16 short)
    set(name ${stem}-${short}${extension})
    file(RENAME ${file} ${SITE}/${name})
    set(${out} ${name} PARENT_SCOPE)
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(work ${SITE}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(entries)

# The scripts, minified: their integrity attribute is the digest of what is served.
foreach(script conjugaison qtloader)
    run(${TERSER} ${PLAIN}/${script}.js --compress --mangle --ecma 2020 --output ${work}/${script}.js)
    file(SHA256 ${work}/${script}.js sha256)
    hex_to_base64(integrity ${sha256})
    set(${script}_integrity sha256-${integrity})
    file(SIZE ${work}/${script}.js ${script}_size)
    content_named(${script}_file ${work}/${script}.js ${script} .js)
    list(APPEND entries "  [\"${${script}_file}\", \"${sha256}\"]")
endforeach()
file(COPY_FILE ${WEB}/page.css ${work}/page.css)
file(SHA256 ${work}/page.css sha256)
hex_to_base64(style_integrity ${sha256})
content_named(style_file ${work}/page.css page .css)
list(APPEND entries "  [\"${style_file}\", \"${sha256}\"]")

# The program with Brotli at its best (a quarter of the bytes, a fifth less than gzip's best),
# and the decoder with gzip, which every current browser undoes itself: each listed with the
# digest of its bytes as stored and of its plain bytes, which is what a host that labels it with
# a Content-Encoding has the browser hand over.
file(COPY_FILE ${PLAIN}/conjugaison.wasm ${work}/conjugaison.wasm)
file(SHA256 ${work}/conjugaison.wasm program_sha256)
file(SIZE ${work}/conjugaison.wasm program_plain_size)
run(${BROTLI} --best --lgwin=24 --rm --no-copy-stat ${work}/conjugaison.wasm)
file(SHA256 ${work}/conjugaison.wasm.br program_sent_sha256)
file(SIZE ${work}/conjugaison.wasm.br program_size)
content_named(program_file ${work}/conjugaison.wasm.br conjugaison .wasm.br)
list(APPEND entries "  [\"${program_file}\", \"${program_sent_sha256}\", \"${program_sha256}\"]")

file(SHA256 ${PLAIN}/brotli-decoder.wasm decoder_sha256)
file(SIZE ${PLAIN}/brotli-decoder.wasm decoder_plain_size)
run(${GZIP} --best --no-name --stdout ${PLAIN}/brotli-decoder.wasm OUTPUT_FILE ${work}/brotli-decoder.wasm.gz)
file(SHA256 ${work}/brotli-decoder.wasm.gz sha256)
file(SIZE ${work}/brotli-decoder.wasm.gz decoder_size)
content_named(decoder_file ${work}/brotli-decoder.wasm.gz brotli-decoder .wasm.gz)
list(APPEND entries "  [\"${decoder_file}\", \"${sha256}\", \"${decoder_sha256}\"]")

# The page's script, with the release's files in it, then the page.
string(JOIN "\n" RELEASE_FILES "{"
    "    loader: {file: '${qtloader_file}'},"
    "    glue: {file: '${conjugaison_file}', size: ${conjugaison_size}, integrity: '${conjugaison_integrity}'},"
    "    decoder: {file: '${decoder_file}', size: ${decoder_size}, plainSize: ${decoder_plain_size}, sha256: '${decoder_sha256}'},"
    "    program: {file: '${program_file}', size: ${program_size}, sha256: '${program_sent_sha256}',"
    "              plainSize: ${program_plain_size}, plainSha256: '${program_sha256}'},"
    "  }")
configure_file(${WEB}/start.js.in ${work}/start.in.js @ONLY)
run(${TERSER} ${work}/start.in.js --compress --mangle --ecma 2020 --output ${work}/start.js)
file(SHA256 ${work}/start.js sha256)
hex_to_base64(start_integrity ${sha256})
content_named(start_file ${work}/start.js start .js)
list(APPEND entries "  [\"${start_file}\", \"${sha256}\"]")

set(QTLOADER_FILE ${qtloader_file})
set(QTLOADER_INTEGRITY ${qtloader_integrity})
set(STYLE_FILE ${style_file})
set(STYLE_INTEGRITY sha256-${style_integrity})
set(START_FILE ${start_file})
set(START_INTEGRITY sha256-${start_integrity})
configure_file(${WEB}/index.html.in ${SITE}/index.html @ONLY)
file(REMOVE_RECURSE ${work})

# The service worker: every file but itself, with its digest, and a release name that changes
# whenever any of them does.
string(REPLACE "," ";" KEPT "${KEPT}")
list(APPEND KEPT index.html)
foreach(file IN LISTS KEPT)
    file(SHA256 ${SITE}/${file} sha256)
    list(APPEND entries "  [\"${file}\", \"${sha256}\"]")
endforeach()
list(SORT entries)
list(JOIN entries ",\n" FILES)
string(SHA256 whole "${FILES}")
string(SUBSTRING ${whole} 0 12 whole)
set(RELEASE ${VERSION}-${whole})
set(FILES "[\n${FILES}\n]")
configure_file(${WEB}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
