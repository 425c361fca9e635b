#!/usr/bin/env python3
"""Holds the program's reading of decimal positions to Python's float.

    app/position_float_oracle_test.py BINARY [LINES]

Writes LINES batch lines (100000 by default), each a position of two
random decimals as Python's repr, JavaScript's Number.toString or a
printf exponent writes them, and a city; runs BINARY --batch in csv; and
checks that each position is stored as the singles of float(text) (the
name it is given reads back to them), or, out of range, refused with the
message that quotes the angle as written. Exits 1 on the first mismatch.
"""

import csv
import decimal
import io
import math
import random
import struct
import subprocess
import sys


def single(value):
    """The single nearest a double, as the program stores a degree; no -0."""
    return struct.unpack("<f", struct.pack("<f", value))[0] + 0.0


def javascript(value):
    """Number.prototype.toString: shortest digits, an exponent below 1e-7
    and from 1e21, written without padding and with its sign."""
    if value == 0:
        return "0"
    shortest = decimal.Decimal(repr(value))
    sign, digits, _ = shortest.as_tuple()
    digits = "".join(map(str, digits)).rstrip("0") or "0"
    # Where the point goes: after this many of the digits.
    point = shortest.adjusted() + 1
    text = "-" if sign else ""
    if -6 < point <= 21:
        if point <= 0:
            return text + "0." + "0" * -point + digits
        if point >= len(digits):
            return text + digits + "0" * (point - len(digits))
        return text + digits[:point] + "." + digits[point:]
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    e = point - 1
    return text + mantissa + "e" + ("+" if e > 0 else "-") + str(abs(e))


def below(rng, n):
    """A whole number from 0 to n - 1 (randrange is slow)."""
    return int(rng.random() * n)


def random_degrees(rng, limit):
    kind = below(rng, 4)
    if kind == 0:
        value = 10 ** rng.uniform(-320, math.log10(limit))
    elif kind == 1:
        value = float(below(rng, int(limit) + 1))
    else:
        value = rng.uniform(0, limit)
    return -value if below(rng, 2) else value


def written(rng, value):
    kind = below(rng, 4)
    if kind == 0:
        return repr(value)
    if kind == 1:
        return javascript(value)
    return ("%." + str(below(rng, 18)) + ("e" if kind == 2 else "E")) % value


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    rng = random.Random(61)
    lines = []
    expected = []
    for _ in range(count):
        stretch = 1.5 if below(rng, 16) == 0 else 1
        latitude = written(rng, random_degrees(rng, 90 * stretch))
        longitude = written(rng, random_degrees(rng, 180 * stretch))
        if below(rng, 2):
            lines.append('"%s,%s",LONDON' % (latitude, longitude))
            text = latitude + "," + longitude
        else:
            lines.append("%s %s,LONDON" % (latitude, longitude))
            text = latitude + " " + longitude
        expected.append((text, latitude, longitude))
    ran = subprocess.run([binary, "--batch", "-", "--format=csv"],
                         input="\n".join(lines) + "\n", capture_output=True,
                         text=True, check=False)
    rows = list(csv.DictReader(io.StringIO(ran.stdout)))
    if len(rows) != count:
        sys.exit("%d records for %d lines; stderr: %s" %
                 (len(rows), count, ran.stderr[:500]))
    refused = 0
    for row, (text, latitude, longitude) in zip(rows, expected):
        lat, lon = float(latitude), float(longitude)
        quoted = "'" + text + "'" if len(text) <= 60 else "'" + text[:60] + "...'"
        if abs(lat) > 90:
            want = "%s is not a position: latitude %s not in -90..90" % (
                quoted, latitude)
        elif abs(lon) > 180:
            want = "%s is not a position: longitude %s not in -180..180" % (
                quoted, longitude)
        else:
            want = ""
        if row["error"] != want:
            sys.exit("line %s %r: error %r, not %r" %
                     (row["line"], text, row["error"], want))
        if want:
            refused += 1
            continue
        name_lat, name_lon = (float(part) for part in row["origin"].split(","))
        if (single(name_lat), single(name_lon)) != (single(lat), single(lon)):
            sys.exit("line %s %r: stored as %s, not %r,%r" %
                     (row["line"], text, row["origin"], single(lat),
                      single(lon)))
    if ran.returncode != (1 if refused else 0):
        sys.exit("exit status %d" % ran.returncode)
    print("%d positions as float reads them, %d refused out of range" %
          (count - refused, refused))


if __name__ == "__main__":
    main()
