# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build's tools and its cross-built Qt. Sourced after common.sh.
#
# Everything Windows happens in a Debian 13 chroot kept outside the clone: there Debian's Qt host
# tools (moc, rcc, uic) are 6.8, the version of the Qt that is cross-built, and MinGW-w64 12 has
# the UI Automation and Direct3D headers Qt 6.8 needs. The repository is mounted inside at its
# own path, so a build folder means the same thing in and out of the chroot; the cached Qts at one
# fixed path, so that wherever a machine keeps its cache, the Qt and the program are the same bytes
# (a static Qt keeps its own path inside the program).

windows_release=trixie
windows_cache="${CONJUGAISON_CACHE:-/var/cache/conjugaison}"
windows_qt_mount=/opt/windows-qt

# What the Windows build needs: the cross compiler, Debian's own Qt host tools and Qt's translations,
# what unpacks a source package, the installer maker, and wine, an X server and a window manager
# to test under.
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools
    qt6-qpa-plugins qt6-translations-l10n dpkg-dev perl python3 cmake ninja-build nsis zip git ca-certificates
    wine wine64 xvfb xauth x11-utils xdotool openbox imagemagick g++ libx11-dev libxtst-dev
    libxdamage-dev dbus-daemon fonts-dancingscript fonts-dejavu-core)

# As small as the program allows: Core, Gui, Widgets and Test (for the test suite), the Windows
# platform plugin with its styles, the bundled image, font and regex libraries; the rest off, the
# widgets the program does not use among them (graphics view, MDI area, dock widget, table view and
# command link button stay: the Windows styles include them). Debian's source drops the tablet library the
# Windows plugin would use, so no tablet events. A unity build compiles the sources in batches:
# the Qt takes a fraction of the time to build, which keeps a CI run on a new machine short.
windows_qt_options=(
    -release -static -static-runtime -optimize-size
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu -no-feature-vulkan
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-tabletevent
    -no-feature-gif -no-feature-ico -no-feature-imageformat_bmp -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-pdf -no-feature-textodfwriter -no-feature-sessionmanager
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-colordialog
    -no-feature-filedialog -no-feature-fontdialog -no-feature-fontcombobox -no-feature-wizard
    -no-feature-undoview -no-feature-columnview -no-feature-tablewidget -no-feature-treewidget
    -no-feature-lcdnumber -no-feature-dial -no-feature-splashscreen -no-feature-toolbox
    -no-feature-keysequenceedit -no-feature-syntaxhighlighter -no-feature-textbrowser
    -no-feature-datawidgetmapper -no-feature-errormessage
    -unity-build
)

# windows_chroot: prints the path of the chroot, made (or brought up to date) when needed.
windows_chroot() {
    local dir="$chroot_cache/$windows_release-windows" wanted
    wanted="$(printf '%s\n' "${windows_packages[@]}" | sha256sum | cut -c1-12)"
    if [ "$(cat "$dir/.packages" 2>/dev/null)" != "$wanted" ]; then
        KEEP=1 copy_chroot "$windows_release" windows >/dev/null
        echo "Installing the Windows build's tools in $dir" >&2
        rm -f "$dir/.packages"
        mkdir -p "$apt_cache/$windows_release"
        in_chroot "$dir" --bind "$apt_cache/$windows_release" /var/cache/apt/archives \
            "apt-get update -qq && apt-get install -y -qq --no-install-recommends ${windows_packages[*]} >/dev/null" >&2
        echo "$wanted" >"$dir/.packages"
        touch "$dir/.complete"
    fi
    echo "$dir"
}

# in_windows_chroot COMMAND: runs a shell command in the chroot, with the repository at its own
# path, the cached Qts at $windows_qt_mount, and CONJUGAISON_IN_WINDOWS_CHROOT=1.
in_windows_chroot() {
    local dir
    dir="$(windows_chroot)"
    mkdir -p "$windows_cache/windows"
    in_chroot "$dir" --bind "$repo" "$repo" --bind "$windows_cache/windows" "$windows_qt_mount" \
        "cd '$repo' && CONJUGAISON_IN_WINDOWS_CHROOT=1 CONJUGAISON_CACHE='$windows_cache' $*"
}

# run_in_windows_chroot SCRIPT ARGS...: scripts that build for Windows call this first; outside
# the chroot it runs SCRIPT inside it, and exits with its status.
run_in_windows_chroot() {
    [ "${CONJUGAISON_IN_WINDOWS_CHROOT:-0}" = 1 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        exec sudo --preserve-env=CONJUGAISON_CACHE,CI "$@"
    fi
    install_missing debootstrap
    source "$repo/scripts/chroot.sh"
    local quoted
    quoted="$(printf '%q ' "$@")"
    in_windows_chroot "$quoted"
    exit 0
}

windows_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//'
}

# Qt's own sources are named from their folder, not from where they were built; its MIME database
# is compressed by gzip -n, with no time in its header (CMake's own archiving writes the time of
# the build there, so that two machines' Qts would differ).
windows_qt_cmake_options=(-DCMAKE_C_FLAGS=-ffile-prefix-map=@SRC@=qtbase
    -DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SRC@=qtbase -DQT_AVOID_CMAKE_ARCHIVING_API=ON)

# windows_qt_prefix: where the Qt is, inside the chroot; keyed by what makes it.
windows_qt_prefix() {
    local key
    key="$(printf '%s\n' "${windows_qt_options[@]}" "${windows_qt_cmake_options[@]}" \
        "$(cat "$repo/packaging/windows/mingw-w64-x86_64.cmake")" | sha256sum | cut -c1-12)"
    echo "$windows_qt_mount/qt-$(windows_qt_version)-mingw64-$key"
}

windows_qt_cached() {
    [ -f "$(windows_qt_prefix)/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$(windows_qt_prefix)/.complete" ]
}

# Debian's source package of the very Qt whose host tools are installed, from the same archive.
windows_qt_source() {
    local dir="$1"
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        # The same archive's source lines, in whichever format the system keeps its lists.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources |
                sed 's/^Types:.*/Types: deb-src/' >/etc/apt/sources.list.d/conjugaison-qt-source.sources
        else
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/conjugaison-qt-source.list
        fi
        apt-get update -qq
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
    echo "Building the Windows Qt $(windows_qt_version) into $prefix"
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work" "$prefix"
        mkdir -p "$work/build" "$prefix/share/doc"
        windows_qt_source "$work"
        # Qt's installed CMake files load the toolchain file by path: keep a copy beside the Qt.
        cp "$repo/packaging/windows/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
        src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
        # The licence and copyright notices of this Qt and the libraries it bundles travel with
        # the program.
        cp "$src/debian/copyright" "$prefix/share/doc/qt6-base-copyright"
        (cd "$work/build" &&
            "$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
                "${windows_qt_options[@]}" -- "${windows_qt_cmake_options[@]//@SRC@/$src}" \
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
    echo "Windows Qt built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s: $(du -sh "$prefix" | cut -f1)"
}
