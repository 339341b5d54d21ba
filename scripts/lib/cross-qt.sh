# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # sourced after common.sh, whose settings it uses; its
# variables are for the scripts that source it
#
# What the Windows and the browser builds share: a Debian 13 chroot of their own, kept outside the
# clone with the packages each needs, and a small static Qt cross-built in it from the very
# qt6-base source package whose host tools (moc, rcc, uic) are installed there. Sourced after
# common.sh; the chroot functions need root.
#
# The repository is mounted inside at its own path, so a build folder means the same thing in and
# out of the chroot; the cached Qts at one fixed path, so that wherever a machine keeps its cache,
# the Qt and the program are the same bytes (a static Qt keeps its own path inside the program).

# shellcheck source=scripts/lib/chroot.sh
source "$repo/scripts/lib/chroot.sh"

# The cross-built Qts are Debian's newest: its Qt source, its compilers.
cross_release="${debian_releases[-1]}"
cross_cache="$cache_root"

# The bundled image, font and regex libraries; the rest of what Qt can do off, the widgets the
# program does not use among them (graphics view, MDI area, dock widget, table view and command
# link button stay: the Windows styles include them). Debian's source drops the tablet library the
# Windows plugin would use, so no tablet events.
cross_qt_trimmed=(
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
)

# What every cross build's chroot has: Debian's Qt host tools, platform plugins and translations
# (and the tools that keep the texts the program shows);
# what unpacks a source package and builds, with CMake, and zips; and the Linux program of the same
# commit, built in the same chroot, on an X server with a window manager, to compare the look with
# (its compiler, X libraries, fonts and the tools that click, grab and compare).
cross_qt_packages=(qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools dpkg-dev perl
    python3 cmake ninja-build zip git ca-certificates
    g++ libx11-dev libfontconfig-dev libxtst-dev libxdamage-dev fonts-dancingscript fonts-dejavu-core fonttools
    xvfb xauth x11-utils xdotool openbox imagemagick dbus-daemon)

# The flags both cross-built Qts are configured with: a small static release (the rest of what is
# trimmed, above), no D-Bus or ICU, in a unity build, which compiles the sources in batches (the
# Qt takes a fraction of the time to build, which keeps a CI run on a new machine short).
cross_qt_common_options=(
    -release -static -optimize-size
    -nomake examples -nomake tests
    -no-dbus -no-icu
    "${cross_qt_trimmed[@]}"
    -unity-build
)
# cross_qt_cmake_options [FLAG...]: prints, a line each, the CMake options every cross-built Qt is
# configured with, its compilers given FLAG... too. The same bytes on every machine: Qt's own
# sources are named from their folder, not from where they were built; its MIME database is
# compressed by gzip -n, with no time in its header (CMake's own archiving writes the time of the
# build there, so that two machines' Qts would differ).
cross_qt_cmake_options() {
    local flags="-ffile-prefix-map=@SRC@=qtbase${1:+ $*}"
    printf '%s\n' "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" -DQT_AVOID_CMAKE_ARCHIVING_API=ON
}

# cross_chroot NAME PACKAGE...: prints the path of the chroot NAME, made (or brought up to date)
# when its set of packages changed.
cross_chroot() {
    local name="$1" dir wanted
    shift
    dir="$chroot_cache/$cross_release-$name"
    wanted="$(printf '%s\n' "$@" | sort -u | sha256sum | cut -c1-12)"
    if [ "$(cat "$dir/.packages" 2>/dev/null)" != "$wanted" ]; then
        KEEP=1 copy_chroot "$cross_release" "$name" >/dev/null
        echo "Installing the $name build's tools in $dir" >&2
        rm -f "$dir/.packages"
        mkdir -p "$apt_cache/$cross_release"
        in_chroot "$dir" --bind "$apt_cache/$cross_release" /var/cache/apt/archives \
            "apt-get update -qq && apt-get install -y -qq --no-install-recommends $* >/dev/null" >&2
        # The fonts' caches, made again after the last package: a font folder that a later package
        # changed would have its cache made again by whichever program first lists the fonts, the
        # first test's window manager and program among them, all at once.
        in_chroot "$dir" "! command -v fc-cache >/dev/null || fc-cache" >&2
        echo "$wanted" >"$dir/.packages"
        touch "$dir/.complete"
    fi
    echo "$dir"
}

# in_cross_chroot NAME QT-MOUNT COMMAND: runs a shell command in the chroot NAME (made first by
# NAME_chroot), with the repository at its own path, the cached Qts of $cross_cache/NAME at
# QT-MOUNT, and CONJUGAISON_IN_CHROOT=NAME.
in_cross_chroot() {
    local name="$1" mount="$2" dir
    shift 2
    dir="$("${name}_chroot")"
    mkdir -p "$cross_cache/$name"
    in_chroot "$dir" --bind "$repo" "$repo" --bind "$cross_cache/$name" "$mount" \
        "cd '$repo' && CONJUGAISON_IN_CHROOT=$name CONJUGAISON_CACHE='$cross_cache' $*"
}

# run_in_cross_chroot NAME QT-MOUNT SCRIPT ARGS...: what scripts that build for another platform
# call first; outside the chroot it runs SCRIPT inside it, and exits with its status.
run_in_cross_chroot() {
    local name="$1" mount="$2" quoted
    shift 2
    [ "${CONJUGAISON_IN_CHROOT:-}" = "$name" ] && return 0
    become_root "$@"
    quoted="$(printf '%q ' "$@")"
    in_cross_chroot "$name" "$mount" "$quoted"
    exit 0
}

# The version of the installed Qt host tools, which is the version cross-built.
cross_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//'
}

# cross_qt_key TEXT...: a short key for what makes a Qt (its options, its toolchain).
cross_qt_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-12
}

# Debian's source package of the very Qt whose host tools are installed, from the same archive.
qt_source() {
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

# cross_qt_build PREFIX WHAT PREPARE CONFIGURE-ARGUMENT...: builds Qt into PREFIX unless it is
# there. PREPARE, a function (or "-" for none), runs first with the prefix and the unpacked source
# folder. The arguments may name the unpacked source as @SRC@ (for -ffile-prefix-map).
cross_qt_build() {
    local prefix="$1" what="$2" prepare="$3" work started src
    shift 3
    [ -f "$prefix/.complete" ] && return 0
    # Beside the Qt it makes, so that an interrupted build resumes where it stopped.
    work="$prefix.work"
    started=$SECONDS
    echo "Building the $what Qt $(cross_qt_version) into $prefix"
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work" "$prefix"
        mkdir -p "$work/build" "$prefix/share/doc"
        qt_source "$work"
        src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
        # The licence and copyright notices of this Qt and the libraries it bundles travel with
        # the program.
        cp "$src/debian/copyright" "$prefix/share/doc/qt6-base-copyright"
        if [ "$prepare" != - ]; then "$prepare" "$prefix" "$src"; fi
        (cd "$work/build" && "$src/configure" -prefix "$prefix" "${@//@SRC@/$src}" >"$work/configure.log" 2>&1) || {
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
    echo "$what Qt built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s: $(du -sh "$prefix" | cut -f1)"
}
