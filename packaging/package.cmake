# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package: `scripts/package-deb.sh`, or `cpack -G DEB` in a build directory, makes
# conjugaison_<version>_amd64.deb from what `cmake --install` puts in place, plus the files a
# Debian package carries: the copyright file, a compressed changelog and manual page.

if(UNIX AND NOT APPLE)
    set(debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
    # The manual page names the release (packaging/release.cmake).
    configure_file(${debian_dir}/conjugaison.1.in ${PROJECT_BINARY_DIR}/conjugaison.1 @ONLY)
    # gzip -n: no name or time stamp inside, so the same sources give the same bytes.
    foreach(doc ${PROJECT_BINARY_DIR}/conjugaison.1 ${debian_dir}/changelog)
        get_filename_component(name ${doc} NAME)
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
            COMMAND gzip -9nc ${doc} > ${PROJECT_BINARY_DIR}/${name}.gz
            DEPENDS ${doc} VERBATIM)
    endforeach()
    add_custom_target(package_docs ALL
        DEPENDS ${PROJECT_BINARY_DIR}/conjugaison.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/conjugaison.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${debian_dir}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/conjugaison)
endif()

set(CPACK_PACKAGE_NAME conjugaison)
set(CPACK_PACKAGE_VENDOR "The Conjugaison developers")
set(CPACK_PACKAGE_CONTACT "The Conjugaison developers <developers@conjugaison.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill in writing out French verb conjugations")
set(CPACK_PACKAGE_DESCRIPTION [=[
Conjugaison is a desktop drill for Russian-speaking learners of French. It
trains the written conjugation of common verbs in six tenses: present, passe
compose, passe simple, futur simple, imparfait and plus-que-parfait.
.
Pick a tense, pick a verb, type the whole conjugation on one line, and the
program writes its verdict on the page. A Help window explains the typing
rules in Russian.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# One package per Debian release, each built on that release (scripts/release.sh): the release in
# the version, 1.0.0+deb12 and 1.0.0+deb13, tells them apart, and an upgrade to Debian 13 brings
# the package built for it.
set(CONJUGAISON_DEBIAN_RELEASE "" CACHE STRING "The Debian release the package is built for (12, 13)")
if(CONJUGAISON_DEBIAN_RELEASE)
    set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}+deb${CONJUGAISON_DEBIAN_RELEASE})
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries from the binary itself; then what it loads at run time without linking: Qt's
# platform plugins (X11), its own translations (the dialog's buttons in the desktop's language) and
# the two font families its windows are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-dancingscript, fonts-dejavu-core")
# The native Wayland platform plugin; without it a Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
