#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt's locale tables for the languages of LANGUAGE... alone: every country's number, date and
# currency formats, day and month names of some 700 locales (some 360 KB of tables, 260 KB of the
# browser program) are what QLocale carries, and the browser program speaks French and Russian. The tables are made
# again by Qt's own generator (util/locale_database) from Debian's CLDR, of the version Qt's tables
# come from, with the locales of those languages kept and the rest left out; a locale left out is
# Qt's C locale to QLocale, as an unknown one is. Writes the tables that are read by a locale's
# place among them (text/qlocale_data_p.h and the calendars' month names, time/q*calendar_data_p.h)
# into the Qt source, all made together; the time zones' tables, which the browser's Qt does not
# build, stay as they are.
#   qt-locale-data.py CLDR QT-SOURCE LANGUAGE...
#     CLDR       the root of a CLDR tree (common/main, common/supplemental...)
#     QT-SOURCE  an unpacked qtbase source, whose tables are replaced
#     LANGUAGE   a CLDR language code (fr, ru)
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

WRITTEN = ("src/corelib/text/qlocale_data_p.h", "src/corelib/time/qromancalendar_data_p.h",
           "src/corelib/time/qhijricalendar_data_p.h", "src/corelib/time/qjalalicalendar_data_p.h")


def language_of(locale):
    return locale.split("_")[0]


def cldr_view(cldr, view, languages):
    """A CLDR tree at VIEW that is CLDR's, but for the locales of other languages: their files,
    and their default-content locales (ab_GE, the locale that ab stands for), which the generator
    would otherwise make of the root locale's data."""
    for entry in (cldr / "common").iterdir():
        if entry.name not in ("main", "supplemental"):
            (view / "common" / entry.name).parent.mkdir(parents=True, exist_ok=True)
            (view / "common" / entry.name).symlink_to(entry)
    kept = {"root"} | {path.stem for path in (cldr / "common" / "main").glob("*.xml")
                       if language_of(path.stem) in languages}
    (view / "common" / "main").mkdir()
    # English's own file names every language, script and territory for the generator, and Qt's
    # C locale is made of en_US (en's default content): both stay, and US English with them.
    for locale in kept | {"en"}:
        (view / "common" / "main" / f"{locale}.xml").symlink_to(cldr / "common" / "main" / f"{locale}.xml")
    (view / "common" / "supplemental").mkdir()
    for entry in (cldr / "common" / "supplemental").iterdir():
        if entry.name != "supplementalMetadata.xml":
            (view / "common" / "supplemental" / entry.name).symlink_to(entry)
    metadata = (cldr / "common" / "supplemental" / "supplementalMetadata.xml").read_text(encoding="utf-8")

    def kept_defaults(match):
        names = [name for name in match.group(2).split()
                 if name == "en_US" or language_of(name) in languages and name.rsplit("_", 1)[0] in kept]
        return match.group(1) + " ".join(names) + match.group(3)

    metadata, found = re.subn(r'(<defaultContent locales=")([^"]*)(")', kept_defaults, metadata)
    if found != 1:
        sys.exit(f"{cldr}: no single list of default-content locales in supplementalMetadata.xml")
    (view / "common" / "supplemental" / "supplementalMetadata.xml").write_text(metadata, encoding="utf-8")
    return sorted(kept)


def iso_table(source, path):
    """The ISO 639 table the generator reads, as the tab-separated file of ISO 639-3's registrar:
    made of the codes of the languages Qt knows, from its own tables, so that the codes it writes
    again are the same."""
    text = (source / WRITTEN[0]).read_text(encoding="utf-8")
    entries = text.split("languageCodeList {", 1)[1].split("};", 1)[0]
    lines, seen = ["Id\tPart2B\tPart2T\tPart1\tScope\tLanguage_Type\tRef_Name\tComment"], set()
    for line in entries.splitlines():
        codes = re.match(r"\s*LanguageCodeEntry \{(\{[^}]*\}),\s*(\{[^}]*\}),\s*(\{[^}]*\}),\s*(\{[^}]*\})\}",
                         line)
        if codes:
            part1, part2b, part2t, part3 = ("".join(re.findall(r"'(.)'", code)) for code in codes.groups())
            if part3 not in seen:
                seen.add(part3)
                lines.append(f"{part3}\t{part2b}\t{part2t}\t{part1}\tI\tL\t-\t")
    if len(seen) < 100:
        sys.exit(f"{source / WRITTEN[0]}: found the codes of only {len(seen)} languages")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: qt-locale-data.py CLDR QT-SOURCE LANGUAGE...")
    cldr, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    languages = set(sys.argv[3:])
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        locales = cldr_view(cldr, work / "cldr", languages)
        if not any(language_of(locale) in languages for locale in locales):
            sys.exit(f"{cldr}: no locale of {' '.join(sorted(languages))}")
        # The generator finds the tree it writes into by its own place in it, a folder named
        # qtbase: a copy of its folder and of the files it writes.
        qtbase = work / "qtbase"
        shutil.copytree(source / "util" / "locale_database", qtbase / "util" / "locale_database")
        shutil.copytree(source / "src" / "corelib", qtbase / "src" / "corelib")
        iso_table(source, work / "iso-639-3.tab")
        tools = qtbase / "util" / "locale_database"
        # Each step tells of every code CLDR has and Qt does not know, on its error output, and
        # may say a failure there and still end well.
        for step in ([tools / "cldr2qlocalexml.py", work / "cldr", work / "locales.xml"],
                     [tools / "qlocalexml2cpp.py", work / "locales.xml", work / "iso-639-3.tab", qtbase]):
            ran = subprocess.run([sys.executable, *step], capture_output=True, text=True)
            if ran.returncode != 0 or "Error" in ran.stderr:
                sys.exit(f"Qt's locale generator failed ({step[0].name}):\n{ran.stdout}{ran.stderr}")
        # The generator dates its tables by the day it ran: they keep their first date, so that
        # the same inputs make the same files.
        for written in WRITTEN:
            dated = re.compile(r"generated on \d{4}-\d{2}-\d{2}")
            first = dated.search((source / written).read_text(encoding="utf-8")).group(0)
            made = dated.sub(first, (qtbase / written).read_text(encoding="utf-8"), count=1)
            (source / written).write_text(made, encoding="utf-8")


main()
