# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after common.sh, whose settings it uses
#
# The Windows build's tools and its cross-built Qt, in the Debian 13 chroot of scripts/lib/cross-qt.sh:
# there Debian's Qt host tools are 6.8, the version of the Qt that is cross-built, and MinGW-w64 12
# has the UI Automation and Direct3D headers Qt 6.8 needs. Sourced after common.sh.
# shellcheck source=scripts/lib/cross-qt.sh
source "$repo/scripts/lib/cross-qt.sh"

windows_qt_mount=/opt/windows-qt

# What the Windows build needs: the cross compiler, Debian's own Qt host tools and Qt's translations,
# what unpacks a source package, the installer maker, and wine, an X server and a window manager
# to test under, with OCR to read the dialogs' words off the screen.
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools
    qt6-qpa-plugins qt6-translations-l10n dpkg-dev perl python3 cmake ninja-build nsis zip git ca-certificates
    wine wine64 xvfb xauth x11-utils xdotool openbox imagemagick g++ libx11-dev libfontconfig-dev libxtst-dev
    libxdamage-dev dbus-daemon fonts-dancingscript fonts-dejavu-core fonttools
    tesseract-ocr tesseract-ocr-fra)

# As small as the program allows (scripts/lib/cross-qt.sh): Core, Gui, Widgets and Test (for the test
# suite), the Windows platform plugin with its styles. A unity build compiles the sources in
# batches: the Qt takes a fraction of the time to build, which keeps a CI run on a new machine short.
windows_qt_options=(
    -release -static -static-runtime -optimize-size
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu -no-feature-vulkan
    "${cross_qt_trimmed[@]}"
    -unity-build
)

windows_chroot() { cross_chroot windows "${windows_packages[@]}"; }
in_windows_chroot() { in_cross_chroot windows "$windows_qt_mount" "$@"; }
run_in_windows_chroot() { run_in_cross_chroot windows "$windows_qt_mount" "$@"; }

# Qt's own sources are named from their folder, not from where they were built; its MIME database
# is compressed by gzip -n, with no time in its header (CMake's own archiving writes the time of
# the build there, so that two machines' Qts would differ).
windows_qt_cmake_options=("-DCMAKE_C_FLAGS=-ffile-prefix-map=@SRC@=qtbase"
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SRC@=qtbase" -DQT_AVOID_CMAKE_ARCHIVING_API=ON)

# windows_qt_prefix: where the Qt is, inside the chroot; keyed by what makes it.
windows_qt_prefix() {
    echo "$windows_qt_mount/qt-$(cross_qt_version)-mingw64-$(cross_qt_key "${windows_qt_options[@]}" \
        "${windows_qt_cmake_options[@]}" "$(cat "$repo/packaging/windows/mingw-w64-x86_64.cmake")")"
}

# Qt's installed CMake files load the toolchain file by path: a copy is kept beside the Qt.
windows_qt_keep_toolchain() {
    cp "$repo/packaging/windows/mingw-w64-x86_64.cmake" "$1/mingw-w64-x86_64.cmake"
}

windows_qt_build() {
    local prefix
    prefix="$(windows_qt_prefix)"
    cross_qt_build "$prefix" Windows windows_qt_keep_toolchain -xplatform win32-g++ -qt-host-path /usr "${windows_qt_options[@]}" \
        -- "${windows_qt_cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
