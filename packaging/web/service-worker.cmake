# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the site's service worker: the template TEMPLATE with the list of FILES (paths inside
# SITE) and the SHA-256 of each, and a release name that changes whenever any of them does.
#   cmake -DSITE=... -DTEMPLATE=... -DVERSION=... -DFILES=a,b,... -P service-worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(entries)
set(all)
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} sha256)
    list(APPEND entries "  [\"${file}\", \"${sha256}\"]")
    string(APPEND all "${file} ${sha256}\n")
endforeach()
list(JOIN entries ",\n" FILES)
set(FILES "[\n${FILES}\n]")
string(SHA256 whole "${all}")
string(SUBSTRING ${whole} 0 12 whole)
set(RELEASE ${VERSION}-${whole})
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
