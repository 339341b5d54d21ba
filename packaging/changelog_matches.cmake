# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails unless the newest entry of the Debian changelog CHANGELOG is for VERSION and dated DATE
# (YYYY-MM-DD), the release the project's CMakeLists.txt names.
#   cmake -DCHANGELOG=debian/changelog -DVERSION=1.0.0 -DDATE=2026-12-13 -P changelog_matches.cmake
file(STRINGS ${CHANGELOG} changelog_lines)
# A rebuild of the package for one Debian release (sbuild --append-to-version) puts an entry marked
# binary-only=yes on top; the release is the newest entry of the source itself.
set(entry_version "")
set(entry_date "")
set(month_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "binary-only=yes")
        continue()
    elseif(line MATCHES "^conjugaison \\(([^)]+)\\) ")
        set(entry_version ${CMAKE_MATCH_1})
    # The entry's trailer line: " -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0000".
    elseif(entry_version AND line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        list(FIND month_abbreviations ${CMAKE_MATCH_2} month_index)
        math(EXPR month "${month_index} + 1")
        math(EXPR day "${CMAKE_MATCH_1}")
        string(LENGTH "${month}" digits)
        if(digits EQUAL 1)
            string(PREPEND month 0)
        endif()
        string(LENGTH "${day}" digits)
        if(digits EQUAL 1)
            string(PREPEND day 0)
        endif()
        set(entry_date ${CMAKE_MATCH_3}-${month}-${day})
        break()
    endif()
endforeach()
if(NOT entry_version STREQUAL VERSION OR NOT entry_date STREQUAL DATE)
    message(FATAL_ERROR "${CHANGELOG}: the newest entry is for '${entry_version}' of '${entry_date}', "
        "but the project's CMakeLists.txt names ${VERSION} of ${DATE}: one of them is out of date")
endif()
message(STATUS "${CHANGELOG}: ${entry_version} of ${entry_date}, as the project says")
