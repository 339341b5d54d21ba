#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Keeps, of a Qt catalogue in Qt Linguist's XML form, only the contexts (the classes) whose texts
# the program can show or tell a screen reader; writes the rest of the file as it was.
#   toolkit_texts.py IN.ts OUT.ts CONTEXT...
import sys
import xml.etree.ElementTree as ElementTree

source, output, *contexts = sys.argv[1:]
tree = ElementTree.parse(source)
root = tree.getroot()
kept = set()
for context in list(root.findall("context")):
    name = context.findtext("name")
    if name in contexts:
        kept.add(name)
    else:
        root.remove(context)
if not kept:
    sys.exit(f"{source}: none of the contexts {' '.join(contexts)}")
tree.write(output, encoding="utf-8", xml_declaration=True)
