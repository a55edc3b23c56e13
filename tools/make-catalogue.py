#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build the chart's catalogue files from the star-map data of d3-celestial.

Reads the JSON data directory of the npm package d3-celestial 0.7.35 and
writes three Big5 text files into the output directory (default: data/ of
this repository):

  stars.dat     nine fields per star of magnitude 6 or brighter:
                name word, name suffix, constellation, RA hours, RA minutes,
                Dec degrees, Dec arcminutes, Dec sign (1 / -1), magnitude
  cnames.dat    89 constellation labels: RA in thousandths of an hour,
                Dec in hundredths of a degree, Traditional Chinese name
  conlines.dat  constellation figure segments: constellation number (the
                label's line in cnames.dat), RA1, Dec1, RA2, Dec2 in the
                label units

The output depends only on the input: running it twice gives byte-identical
files. Anything that does not fit the formats stops the run with a message.

Usage: python3 tools/make-catalogue.py PACKAGE_DATA_DIR [OUTPUT_DIR]
"""

import codecs
import json
import os
import re
import sys

# Longest word the program reads from stars.dat and cnames.dat, in bytes.
MAX_STAR_WORD = 7
MAX_LABEL_WORD = 19
LABEL_COUNT = 89

# The package's Chinese constellation names use a few simplified or
# mainland forms; these are the names as written in Taiwan.
TAIWAN_NAMES = {
    "蝘蜒座": "蝘蜓座",  # Chamaeleon: the character is 蜓, not 蜒
    "飛鱼座": "飛魚座",  # Volans: simplified 鱼
    "印第安座": "印地安座",  # Indus
    "處女座": "室女座",  # Virgo: the astronomical name, not the zodiac sign's
}

# Serpens is one constellation in two parts with one label each. Its figure
# is split by right ascension: a polyline whose points lie on average west
# of 17h (the head, beside Corona Borealis) goes to the first Serpens label,
# the others (the tail, towards Aquila) to the second. Ophiuchus lies
# between the two parts at about 17h.
SPLIT_ID = "Ser"
SPLIT_NAMES = ("巨蛇座頭", "巨蛇座尾")
SPLIT_RA_HOURS = 17.0

# Bayer designations the package writes wrongly, by Hipparcos number.
# HIP 20535 is upsilon-3 Eridani (43 Eri); the package lost its letter.
BAYER_FIXES = {20535: "υ3"}

BAYER_PATTERN = re.compile(r"([α-ωA-Za-z])([1-9]?)")


def fail(message):
    sys.exit("make-catalogue: " + message)


def big5_codec():
    for name in ("cp950", "big5"):
        try:
            return codecs.lookup(name).name
        except LookupError:
            pass
    fail("this Python has neither a cp950 nor a big5 codec")


ENCODING = big5_codec()


def encode(text, what):
    try:
        return text.encode(ENCODING)
    except UnicodeEncodeError as error:
        fail("%s: %r does not encode in %s (%s)" % (what, text, ENCODING, error))


def load(data_dir, name):
    path = os.path.join(data_dir, name)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        fail("cannot read %s: %s" % (path, error))


def ra_degrees(lon):
    """The package's longitude (-180..180 degrees) as RA in degrees, 0..360."""
    return lon % 360.0


def ra_thousandths(lon):
    return round(ra_degrees(lon) / 15.0 * 1000.0) % 24000


def dec_hundredths(lat):
    return round(lat * 100.0)


def star_name_words(hip, names, constellations):
    """Name word, suffix and constellation word of one star."""
    entry = names.get(str(hip))
    if entry is None:
        return "-", "0", "-"
    con = entry.get("c", "")
    if con not in constellations:
        con = "-"
    bayer = BAYER_FIXES.get(hip, entry.get("bayer", ""))
    flam = entry.get("flam", "")
    if bayer:
        match = BAYER_PATTERN.fullmatch(bayer)
        if not match:
            fail("HIP %d: Bayer designation %r is not a letter and a digit" % (hip, bayer))
        return match.group(1), match.group(2) or "0", con
    if flam:
        if not flam.isdigit():
            fail("HIP %d: Flamsteed number %r is not a number" % (hip, flam))
        return flam, "0", con
    return "-", "0", con


def star_position_fields(lon, lat):
    """RA hours, RA minutes (3 decimals), Dec degrees, arcminutes (2 decimals), sign."""
    ra_milliminutes = round(ra_degrees(lon) * 4.0 * 1000.0) % (24 * 60 * 1000)
    hours, ra_rest = divmod(ra_milliminutes, 60 * 1000)
    dec_centiminutes = round(abs(lat) * 60.0 * 100.0)
    degrees, dec_rest = divmod(dec_centiminutes, 60 * 100)
    sign = -1 if lat < 0 else 1
    return "%d %d.%03d %d %d.%02d %d" % (
        hours, ra_rest // 1000, ra_rest % 1000, degrees, dec_rest // 100, dec_rest % 100, sign)


def make_stars(stars, names, constellations):
    rows = []
    for feature in stars["features"]:
        hip = feature["id"]
        lon, lat = feature["geometry"]["coordinates"]
        words = star_name_words(hip, names, constellations)
        encoded = []
        for word in words:
            data = encode(word, "HIP %d" % hip)
            if not data or len(data) > MAX_STAR_WORD or re.search(rb"\s", data):
                fail("HIP %d: name word %r is empty, too long or holds blanks" % (hip, word))
            encoded.append(data)
        line = b" ".join(encoded) + (" %s %.2f\n" % (
            star_position_fields(lon, lat), feature["properties"]["mag"])).encode("ascii")
        rows.append(((ra_degrees(lon), lat, hip), line))
    rows.sort()
    return b"".join(line for _, line in rows)


def label_names(features):
    """Traditional Chinese label text of each constellation feature, in order."""
    result = []
    split_seen = 0
    for feature in features:
        name = feature["properties"]["zh"]
        name = TAIWAN_NAMES.get(name, name)
        if feature["id"] == SPLIT_ID:
            if split_seen >= len(SPLIT_NAMES):
                fail("more than %d labels for %s" % (len(SPLIT_NAMES), SPLIT_ID))
            name = SPLIT_NAMES[split_seen]
            split_seen += 1
        result.append(name)
    if split_seen != len(SPLIT_NAMES):
        fail("expected %d labels for %s, found %d" % (len(SPLIT_NAMES), SPLIT_ID, split_seen))
    return result


def make_cnames(features):
    if len(features) != LABEL_COUNT:
        fail("constellations.json has %d labels, not %d" % (len(features), LABEL_COUNT))
    out = []
    for feature, name in zip(features, label_names(features)):
        data = encode(name, "label of %s" % feature["id"])
        if len(data) > MAX_LABEL_WORD or re.search(rb"\s", data):
            fail("label of %s: %r is too long or holds blanks" % (feature["id"], name))
        lon, lat = feature["geometry"]["coordinates"]
        out.append(b"%d %d " % (ra_thousandths(lon), dec_hundredths(lat)) + data + b"\n")
    return b"".join(out)


def label_numbers(features):
    """Constellation id -> list of label numbers (1-based, in file order)."""
    numbers = {}
    for j, feature in enumerate(features, start=1):
        numbers.setdefault(feature["id"], []).append(j)
    return numbers


def polyline_number(con_id, polyline, numbers):
    candidates = numbers.get(con_id)
    if not candidates:
        fail("figure of %s has no label" % con_id)
    if con_id != SPLIT_ID:
        return candidates[0]
    mean_hours = sum(ra_degrees(lon) for lon, _ in polyline) / len(polyline) / 15.0
    return candidates[0] if mean_hours < SPLIT_RA_HOURS else candidates[1]


def make_conlines(lines, features):
    numbers = label_numbers(features)
    out = []
    drawn = set()
    for feature in lines["features"]:
        if feature["geometry"]["type"] != "MultiLineString":
            fail("figure of %s is not a MultiLineString" % feature["id"])
        for polyline in feature["geometry"]["coordinates"]:
            j = polyline_number(feature["id"], polyline, numbers)
            drawn.add(j)
            points = [(ra_thousandths(lon), dec_hundredths(lat)) for lon, lat in polyline]
            for (ra1, dec1), (ra2, dec2) in zip(points, points[1:]):
                out.append(b"%d %d %d %d %d\n" % (j, ra1, dec1, ra2, dec2))
    missing = [j for j in range(1, LABEL_COUNT + 1) if j not in drawn]
    if missing:
        fail("labels without a figure: %s" % missing)
    return b"".join(out)


def write(path, data):
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError as error:
        fail("cannot write %s: %s" % (path, error))
    print("wrote %s (%d lines)" % (path, data.count(b"\n")))


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    data_dir = argv[1]
    out_dir = argv[2] if len(argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "data")
    out_dir = os.path.normpath(out_dir)
    stars = load(data_dir, "stars.6.json")
    names = load(data_dir, "starnames.json")
    labels = load(data_dir, "constellations.json")["features"]
    lines = load(data_dir, "constellations.lines.json")
    constellations = {feature["id"] for feature in labels}
    write(os.path.join(out_dir, "stars.dat"), make_stars(stars, names, constellations))
    write(os.path.join(out_dir, "cnames.dat"), make_cnames(labels))
    write(os.path.join(out_dir, "conlines.dat"), make_conlines(lines, labels))


if __name__ == "__main__":
    main(sys.argv)
