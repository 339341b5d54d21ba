# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after common.sh, whose settings it uses
#
# The browser build's tools and its Qt for WebAssembly, in a Debian 13 chroot of
# scripts/lib/cross-qt.sh: Debian's emscripten, with Debian's LLVM, binaryen and node behind it, Qt's
# host tools of the same version as the Qt cross-built, and the browsers to test the page in
# (Debian's chromium with its driver, firefox-esr, driven over its own WebDriver BiDi server, and
# WebKitGTK's MiniBrowser with WebKit's driver), with the Linux program of the same commit on an X
# server to compare its look with, the Orca screen reader to hear it with, and the static servers
# to host it with (Debian's nginx, and npm's serve: web_serve). Sourced after common.sh.
# shellcheck source=scripts/lib/cross-qt.sh
source "$repo/scripts/lib/cross-qt.sh"

web_qt_mount=/opt/web-qt

web_packages=("${cross_qt_packages[@]}" emscripten unzip brotli terser
    chromium chromium-driver python3-selenium firefox-esr python3-websocket python3-gi webkitgtk-webdriver
    orca at-spi2-core nginx-light npm)

# The same trimming as the Windows Qt (scripts/lib/cross-qt.sh), and more that only the Windows
# styles need or the program never shows (item views, tabs, completions, MIME types, rich text and
# Markdown, undo stacks, proxy models, calendars beside the Gregorian, the tray, the fast SHA-3):
# a quarter of the program's code is less to download, and the standard icons go too
# (packaging/web/qt/wasm-no-standard-icons.patch). No OpenGL: the browser platform plugin
# draws widgets into 2D canvases (packaging/web/qt/wasm-widgets-without-opengl.patch). There are
# no threads, as a page served without cross-origin isolation cannot have them. No image writing
# (the program only shows pictures: packaging/web/qt/image-writing-optional.patch), no regular
# expressions (it matches none: packaging/web/qt/regular-expressions-optional.patch), no combo
# or spin boxes nor item views (its input dialog asks for text:
# packaging/web/qt/input-dialog-text-only.patch), no file system in memory (it keeps no file and
# reads only its resources: packaging/web/qt/wasm-without-file-system.patch), no gestures (it
# recognises none), and no pattern written into every stack variable on entry (a hardening
# against reading one before it is set, which costs 22 KB of the download in a sandboxed page
# that holds nothing of the learner's). FreeType reads only the formats of the fonts the program
# carries (packaging/web/qt/wasm-freetype-outline-fonts-only.patch). Its code is
# compiled for link-time optimisation: the program's link (packaging/web/web.cmake) optimises Qt's
# code and the program's as one, and leaves out what neither calls. (Qt's own -ltcg asks CMake,
# which makes it ThinLTO, and that program stops at its start: "null function".)
mapfile -t web_qt_cmake_options < <(cross_qt_cmake_options -flto)
web_qt_options=(
    -platform wasm-emscripten -qt-host-path /usr
    "${cross_qt_common_options[@]}"
    -no-opengl -no-feature-thread
    -no-feature-graphicsview -no-feature-mdiarea -no-feature-dockwidget -no-feature-mainwindow
    -no-feature-toolbar -no-feature-style-stylesheet -no-feature-tableview
    -no-feature-treeview -no-feature-tabwidget -no-feature-tabbar -no-feature-completer
    -no-feature-mimetype -no-feature-texthtmlparser -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-sha3-fast -no-feature-movie
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-commandlineparser
    -no-feature-systemtrayicon -no-feature-filesystemwatcher -no-feature-filesystemmodel
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-listwidget
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel -no-feature-splitter
    -no-feature-sortfilterproxymodel -no-feature-identityproxymodel
    -no-feature-progressdialog -no-feature-whatsthis -no-feature-sharedmemory
    -no-feature-systemsemaphore -no-feature-desktopservices
    -no-feature-gestures -no-feature-trivial_auto_var_init_pattern -no-feature-imageio-writing
    -no-feature-regularexpression -no-feature-combobox -no-feature-spinbox -no-feature-itemviews
    -no-feature-wasm-file-system
    -- "${web_qt_cmake_options[@]}"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

web_chroot() {
    local dir
    dir="$(cross_chroot web "${web_packages[@]}")"
    # npm reaches its registry as this machine does, trusting this machine's authorities.
    cp /etc/ssl/certs/ca-certificates.crt "$dir/etc/ssl/certs/host-ca-certificates.crt"
    echo "$dir"
}
run_in_web_chroot() { run_in_cross_chroot web "$web_qt_mount" "$@"; }

# Qt, and the program after it, find emscripten through an SDK folder: Debian's emscripten is
# not one, so a small folder stands in, whose config names the installed emscripten.
export EMSDK="$web_qt_mount/emsdk"
web_emsdk() {
    [ -e "$EMSDK/upstream/emscripten/emcc" ] && return 0
    mkdir -p "$EMSDK/upstream"
    ln -sfn /usr/share/emscripten "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"
}

# Fixes to Qt's browser platform that its version lacks, as Debian carries them: DEP-3 patches,
# applied in the order of their series after Debian's own. They are part of the Qt's key.
web_qt_patches="$repo/packaging/web/qt"

# The languages whose locales the browser's Qt keeps (packaging/web/qt-locale-data.py): the
# program's own two.
web_qt_locales=(fr ru)

web_qt_prefix() {
    echo "$web_qt_mount/qt-$(cross_qt_version)-wasm-$(cross_qt_key "${web_qt_options[@]}" \
        "$(dpkg-query -W -f='${Version}' emscripten)" "$(cd "$web_qt_patches" && cat series && xargs cat <series)" \
        "$(web_cldr_version) ${web_qt_locales[*]}" "$(cat "$repo/packaging/web/qt-locale-data.py")")"
}

# web_unpacked_once DIR FETCH [ARG...]: makes DIR once (until it is complete, it is made again):
# FETCH, run with ARG... in the empty folder DIR.work, leaves there what DIR is to be and prints
# its path.
web_unpacked_once() {
    local dir="$1" made
    shift
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir" "$dir.work"
        mkdir -p "$dir.work"
        made="$(cd "$dir.work" && "$@")"
        mv "$made" "$dir"
        rm -rf "$dir.work"
        touch "$dir/.complete"
    fi
}

# Debian's CLDR, which Qt's locale tables are made from: unicode-cldr-core's files, unpacked once
# per version beside the Qts (the package itself would be one more in the chroot for one step of
# one build). Prints the root of its tree.
web_cldr_version() { apt-cache show --no-all-versions unicode-cldr-core | sed -n 's/^Version: //p'; }
web_cldr_fetch() {
    apt-get download -qq -o APT::Sandbox::User=root "unicode-cldr-core=$1" >/dev/null
    dpkg-deb --extract unicode-cldr-core_*.deb unpacked
    echo "$PWD/unpacked"
}
web_cldr() {
    local version
    version="$(web_cldr_version)"
    web_unpacked_once "$web_qt_mount/cldr-$version" web_cldr_fetch "$version"
    echo "$web_qt_mount/cldr-$version/usr/share/unicode/cldr"
}

# web_qt_patch PREFIX SOURCE: applies the series to the unpacked source, and makes its locale
# tables again for the program's languages.
web_qt_patch() {
    local patch cldr
    while read -r patch; do
        patch --quiet --directory="$2" --strip=1 --no-backup-if-mismatch <"$web_qt_patches/$patch"
    done <"$web_qt_patches/series"
    cldr="$(web_cldr)"
    python3 "$repo/packaging/web/qt-locale-data.py" "$cldr" "$2" "${web_qt_locales[@]}"
}

web_qt_build() {
    web_emsdk
    cross_qt_build "$(web_qt_prefix)" WebAssembly web_qt_patch "${web_qt_options[@]}"
}

# Debian's source of the brotli that compresses the site, whose decoder the page carries
# (packaging/web/brotli/), unpacked once per version beside the Qts.
web_brotli_fetch() {
    apt-get source -qq --only-source "brotli=$1" >/dev/null 2>&1
    find "$PWD" -mindepth 1 -maxdepth 1 -type d -name 'brotli-*' | head -n1
}
web_brotli_source() {
    local version
    version="$(dpkg-query -W -f='${Version}' brotli)"
    web_unpacked_once "$web_qt_mount/brotli-$version" web_brotli_fetch "$version"
    echo "$web_qt_mount/brotli-$version"
}

# npm's serve, a static server a teacher might run, for the hosting tests: Debian has none like
# it, so it comes from the npm registry, at a fixed version, installed once per machine beside the
# Qt. Prints the path of its command.
web_serve_version=14.2.8
web_serve() {
    local dir="$web_qt_mount/serve-$web_serve_version"
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir" "$dir.work"
        mkdir -p "$dir.work"
        npm install --prefix "$dir.work" --cafile /etc/ssl/certs/host-ca-certificates.crt --no-audit \
            --no-fund --no-update-notifier --loglevel=error "serve@$web_serve_version" >&2 &&
            mv "$dir.work" "$dir" && touch "$dir/.complete" || return 1
    fi
    echo "$dir/node_modules/.bin/serve"
}
