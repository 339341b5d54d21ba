# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page, which names the release (packaging/release.cmake). The Debian package is built
# from debian/ (dpkg-buildpackage or sbuild), from what `cmake --install` puts in place.
configure_file(${PROJECT_SOURCE_DIR}/packaging/conjugaison.1.in ${PROJECT_BINARY_DIR}/conjugaison.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/conjugaison.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
