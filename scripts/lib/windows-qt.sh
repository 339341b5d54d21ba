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

# What the Windows build needs beside what every cross build has (scripts/lib/cross-qt.sh): the
# cross compiler, the installer maker, and wine to test under, with OCR to read the dialogs' words
# off the screen.
windows_packages=("${cross_qt_packages[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis
    wine wine64 tesseract-ocr tesseract-ocr-fra)

# As small as the program allows (scripts/lib/cross-qt.sh): Core, Gui, Widgets and Test (for the test
# suite), the Windows platform plugin with its styles, the C++ runtime linked in.
windows_qt_options=(
    "${cross_qt_common_options[@]}"
    -static-runtime -no-opengl -no-feature-vulkan
)

mapfile -t windows_qt_cmake_options < <(cross_qt_cmake_options)

windows_chroot() { cross_chroot windows "${windows_packages[@]}"; }
in_windows_chroot() { in_cross_chroot windows "$windows_qt_mount" "$@"; }
run_in_windows_chroot() { run_in_cross_chroot windows "$windows_qt_mount" "$@"; }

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
