# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release this source makes. Its version is the project's, the one place it is written; its
# date and notes are the newest entry of the Debian changelog, which must be for this version.
# Sets CONJUGAISON_RELEASE_DATE (2026-12-13) and CONJUGAISON_RELEASE_MONTH (December 2026), for the
# AppStream <release>, the manual page and the downloads' names.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
# A rebuild of the package for one Debian release (sbuild --append-to-version) puts an entry marked
# binary-only=yes on top; the release is the newest entry of the source itself.
set(release_version "")
set(release_day "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "binary-only=yes")
        continue()
    elseif(line MATCHES "^conjugaison \\(([^)]+)\\) ")
        set(release_version ${CMAKE_MATCH_1})
    # The entry's trailer line: " -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0000".
    elseif(release_version AND line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(release_day ${CMAKE_MATCH_1})
        set(release_month ${CMAKE_MATCH_2})
        set(release_year ${CMAKE_MATCH_3})
        break()
    endif()
endforeach()
if(NOT release_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog}: the newest entry is for '${release_version}', but the project "
        "is version ${PROJECT_VERSION}: write the entry for this release")
endif()
set(month_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November
    December)
list(FIND month_abbreviations "${release_month}" month_index)
if(release_day STREQUAL "" OR month_index LESS 0)
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer line with a date")
endif()
math(EXPR month_number "${month_index} + 1")
string(LENGTH "${release_day}" day_digits)
if(day_digits EQUAL 1)
    string(PREPEND release_day 0)
endif()
if(month_number LESS 10)
    string(PREPEND month_number 0)
endif()
set(CONJUGAISON_RELEASE_DATE ${release_year}-${month_number}-${release_day})
list(GET month_names ${month_index} month_name)
set(CONJUGAISON_RELEASE_MONTH "${month_name} ${release_year}")
