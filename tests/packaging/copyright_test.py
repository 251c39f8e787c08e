# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed copyright file, read as Debian's tools read it: a strict parser of the
machine-readable format (python3-debian) takes it without a complaint, every licence it
names has its text, and each group of files falls under the licence the README gives it:
the code under GPL-3.0-or-later, the pictures and the screenshot under CC-BY-SA-4.0, the
AppStream metadata under CC0-1.0, each file's own SPDX line and the REUSE data
(.reuse/dep5) agree with it, and the toolkit's translation built into the program is under
the copyright and licence that Debian's own copyright file gives it.

Usage: copyright_test.py BUILD_DIR SCRATCH_DIR SOURCE_DIR
"""
import logging
import os
import pathlib
import re
import shutil
import subprocess
import sys

from debian import copyright

build, scratch, source = sys.argv[1:4]
failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


# The parser lets some faults pass with a warning only (an unknown Format, say); here
# each one is a failure.
class Complaints(logging.Handler):
    def emit(self, record):
        fail(f"the parser complains: {record.getMessage()}")


logging.getLogger("debian").addHandler(Complaints(logging.WARNING))

shutil.rmtree(scratch, ignore_errors=True)
subprocess.run(["cmake", "--install", build, "--prefix", scratch], check=True,
               stdout=subprocess.DEVNULL)
installed = pathlib.Path(scratch, "share/doc/oblasti/copyright")
with installed.open(encoding="utf-8") as f:
    ours = copyright.Copyright(f, strict=True)

# --- Every licence has its text ---------------------------------------------------------

texts = {p.license.synopsis: p.license.text for p in ours.all_license_paragraphs()}
for paragraph in ours.all_files_paragraphs():
    licence = paragraph.license
    if not licence.text and not texts.get(licence.synopsis):
        fail(f"Files: {' '.join(paragraph.files)} are under {licence.synopsis}, "
             "whose text the file neither gives nor points to")
for synopsis, text in texts.items():
    for named in re.findall(r"/usr/share/common-licenses/[\w.+-]*[\w+]", text):
        if not os.path.exists(named):
            fail(f"the text of {synopsis} points to {named}, which is not there")

# --- Each group of files under its licence, as the README has it ------------------------

tracked = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True,
                         capture_output=True, text=True).stdout.split("\0")
metadata = "packaging/bg.oblasti.karta.metainfo.xml.in"


# The README: the map pictures and the icons (assets/) and the screenshot under
# CC-BY-SA-4.0, the AppStream metadata under CC0-1.0, the licences of what the Windows
# files ship as they are, all else, the code, under the GPL.
def readme_licence(path):
    if path == metadata:
        return "CC0-1.0"
    if re.fullmatch(r"packaging/windows/licences/[^/]*\.txt", path):
        return "third-party-notices"
    if path.startswith("assets/") or path == "docs/screenshot.png":
        return "CC-BY-SA-4.0"
    return "GPL-3+"


def licence_of(path):
    paragraph = ours.find_files_paragraph(path)
    return paragraph.license.synopsis if paragraph else None


groups_seen = set()
for path in filter(None, tracked):
    expected = readme_licence(path)
    groups_seen.add(expected)
    if licence_of(path) != expected:
        fail(f"{path} is under {licence_of(path)}, not {expected}")
for group in ("GPL-3+", "CC-BY-SA-4.0", "CC0-1.0", "third-party-notices"):
    if group not in groups_seen:
        fail(f"no tracked file is of the group under {group}: is {source} the source tree?")

# --- The REUSE data says the same -------------------------------------------------------

# What REUSE is told of a file (reuse lint), in its own SPDX line or, for a file that can
# hold none, in .reuse/dep5, the copyright file says of it too. The pattern below is no
# licence line of this file's, and REUSE is told to pass over it.
with open(pathlib.Path(source, ".reuse/dep5"), encoding="utf-8") as f:
    reuse_data = copyright.Copyright(f, strict=True)
spdx_names = {"GPL-3.0-or-later": "GPL-3+", "CC0-1.0": "CC0-1.0", "CC-BY-SA-4.0": "CC-BY-SA-4.0",
              "LicenseRef-ThirdPartyNotices": "third-party-notices"}


def reuse_licence(path):
    try:
        head = pathlib.Path(source, path).read_text(encoding="utf-8")[:1000]
    except (UnicodeDecodeError, FileNotFoundError):
        head = ""
    # REUSE-IgnoreStart
    said = re.search(r"SPDX-License-Identifier: (\S+)", head)
    # REUSE-IgnoreEnd
    if said:
        return said[1]
    paragraph = reuse_data.find_files_paragraph(path)
    return paragraph.license.synopsis if paragraph else None


for path in filter(None, tracked):
    said = reuse_licence(path)
    if said and spdx_names.get(said) != licence_of(path):
        fail(f"REUSE has {path} under {said}, the copyright file under {licence_of(path)}")

# --- The built-in translation, as Debian gives it ---------------------------------------

# The program builds in qtbase_bg.qm, which Qt's translations module compiles from
# translations/qtbase_bg.ts; Debian's copyright file for it is a source package's.
with open("/usr/share/doc/qt6-translations-l10n/copyright", encoding="utf-8") as f:
    debians = copyright.Copyright(f, strict=False)
origin = debians.find_files_paragraph("translations/qtbase_bg.ts")
origin_texts = {p.license.synopsis: p.license.text for p in debians.all_license_paragraphs()}
translation = ours.find_files_paragraph("translations/qtbase_bg.qm")
if translation is None or "*" in translation.files:
    fail("the built-in translation (translations/qtbase_bg.qm) has no paragraph of its own")
else:
    if translation.license.synopsis != origin.license.synopsis:
        fail(f"the translation is under {translation.license.synopsis}, "
             f"Debian gives {origin.license.synopsis}")
    if translation.copyright.split() != origin.copyright.split():
        fail(f"the translation's copyright is '{translation.copyright}', "
             f"Debian gives '{origin.copyright}'")
    if texts.get(translation.license.synopsis) != origin_texts.get(origin.license.synopsis):
        fail(f"the text of {translation.license.synopsis} is not the one Debian gives")
    if "qt6-translations-l10n" not in (translation.comment or ""):
        fail("the translation's paragraph does not say which Debian package it comes from")

if failures:
    sys.exit(1)
print(f"{installed}: {len(list(ours.all_files_paragraphs()))} file groups, each under its licence")
