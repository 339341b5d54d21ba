# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The cross-built Qt for Windows: where it is cached and how it is made. Sourced after common.sh.

# What the Windows build needs: the cross compiler, Debian's own Qt host tools (moc, rcc, uic of
# the same version), what unpacks a source package, the installer maker, and wine to test under.
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools
    dpkg-dev perl python3 cmake ninja-build nsis zip wine wine64 xvfb xauth x11-utils xdotool
    fonts-dancingscript fonts-dejavu-core)

windows_cache="${CONJUGAISON_CACHE:-/var/cache/conjugaison}"

# As small as the program allows: Core, Gui, Widgets and Test (for the test suite), the Windows
# platform plugin with its styles, the bundled image, font and regex libraries; the rest off.
# Two things must stay as they are: Debian's source drops the tablet library the Windows plugin
# would use (so no tablet events), and a Qt 6.4 program does not link with Direct2D off.
windows_qt_options=(
    -release -static -static-runtime -optimize-size
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu -no-feature-vulkan
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-tabletevent
    -no-feature-gif -no-feature-ico -no-feature-imageformat_bmp -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-pdf -no-feature-textodfwriter -no-feature-sessionmanager
)
# Left on although unused: XPM images (drag and drop needs them, and Qt 6.4's QApplication does
# not compile without drag and drop) and animated images (QLabel's movies).

windows_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//'
}

windows_qt_prefix() {
    local key
    key="$(printf '%s\n' "${windows_qt_options[@]}" "$(cat "$repo/packaging/windows/mingw-w64-x86_64.cmake")" |
        sha256sum | cut -c1-12)"
    echo "$windows_cache/qt-$(windows_qt_version)-mingw64-$key"
}

windows_qt_cached() {
    [ -f "$(windows_qt_prefix)/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$(windows_qt_prefix)/.complete" ]
}

# Debian's source package of the very Qt whose host tools are installed, from the same archive.
windows_qt_source() {
    local dir="$1"
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        local list=/etc/apt/sources.list.d/conjugaison-qt-source.sources
        sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
            sed 's/^Types:.*/Types: deb-src/' | as_root tee "$list" >/dev/null
        as_root apt-get update -qq
    fi
    (cd "$dir" && apt-get source -qq --only-source "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null)
}

windows_qt_build() {
    windows_qt_cached && return 0
    local prefix work started src
    prefix="$(windows_qt_prefix)"
    # Beside the Qt it makes, so that an interrupted build resumes where it stopped.
    work="$prefix.work"
    started=$SECONDS
    echo "Building the Windows Qt into $prefix (35 to 75 minutes on 2 cores)"
    as_root mkdir -p "$windows_cache"
    as_root chown "$(id -u):$(id -g)" "$windows_cache"
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work" "$prefix"
        mkdir -p "$work/build" "$prefix"
        windows_qt_source "$work"
        # Qt's installed CMake files load the toolchain file by path: keep a copy beside the Qt.
        cp "$repo/packaging/windows/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
        src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
        (cd "$work/build" &&
            "$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
                "${windows_qt_options[@]}" -- \
                -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) || {
            tail -n 40 "$work/configure.log"
            rm -f "$work/build/build.ninja"
            return 1
        }
    fi
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log"
        return 1
    }
    cmake --install "$work/build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Windows Qt built in $(((SECONDS - started) / 60)) min: $(du -sh "$prefix" | cut -f1)"
}
