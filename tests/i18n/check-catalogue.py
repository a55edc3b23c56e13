#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that a Linguist file translates every text of the sources.

Runs lupdate over the source folders into a copy of the file, as `make translations` would, and
fails when the copy then holds a text without a finished translation (a text added to the
sources and not translated), a text no longer in the sources (the file is stale), or a
translation whose placeholders (%1, %d, %.3f, ...) differ from its source text's, which would
print wrong numbers or none.

Usage: check-catalogue.py LUPDATE SOURCE_DIR TS_FILE FOLDER... [-- LUPDATE_OPTION...]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|[-+ #0]*\d*(?:\.\d+)?[a-zA-Z])")


def main(argv):
    lupdate, source_dir, ts_file, *rest = argv[1:]
    folders, options = (rest[:rest.index("--")], rest[rest.index("--") + 1:]) if "--" in rest \
        else (rest, [])
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, *options, *folders, "-ts", copy], cwd=source_dir, check=True,
                       stdout=subprocess.DEVNULL)
        root = ET.parse(copy).getroot()
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "")
            where = "%s: %r" % (name, source)
            if kind in ("vanished", "obsolete"):
                problems.append("no longer in the sources: " + where)
            elif kind == "unfinished" or not (translation.text or ""):
                problems.append("not translated: " + where)
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
                problems.append("placeholders differ: %s -> %r" % (where, translation.text))
    for p in problems:
        print(p)
    if count == 0:
        problems.append("no texts found")
        print("no texts found in the sources")
    print("%d texts, %d problems (run `make translations`, then translate in %s)"
          % (count, len(problems), os.path.relpath(ts_file, source_dir)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
