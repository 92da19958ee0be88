#!/usr/bin/env python3
"""Runs the sample writer into a folder of its own and checks that zlib inflates each NAME.png
there back to the pixels in NAME.rgba beside it: valid chunk CRCs, the zlib stream's own
checksum, unfiltered rows of 8-bit RGBA.

Usage: png_inflates.py PNG_SAMPLES"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    pos, header, stream = 8, None, b""
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if struct.unpack(">I", data[pos + 8 + size:pos + 12 + size])[0] != zlib.crc32(kind + body):
            raise ValueError("bad CRC in " + kind.decode())
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            stream += body
        pos += 12 + size
    width, height, depth, colour = header[:4]
    if (depth, colour) != (8, 6):
        raise ValueError("not 8-bit RGBA")
    rows = zlib.decompress(stream)
    stride = 1 + 4 * width
    if len(rows) != height * stride:
        raise ValueError("%d bytes of rows, not %d" % (len(rows), height * stride))
    if any(rows[y * stride] != 0 for y in range(height)):
        raise ValueError("a filtered row")
    return b"".join(rows[y * stride + 1:(y + 1) * stride] for y in range(height))


def check(folder):
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".png"))
    failed = 0
    for name in names:
        try:
            same = pixels(os.path.join(folder, name + ".png")) == open(
                os.path.join(folder, name + ".rgba"), "rb").read()
            problem = None if same else "other pixels"
        except (ValueError, zlib.error) as error:
            problem = str(error)
        if problem:
            print("%s.png: %s" % (name, problem))
            failed += 1
    if not names:
        print("no PNG in " + folder)
        return 1
    print("%d of %d PNGs inflate to their pixels" % (len(names) - failed, len(names)))
    return 1 if failed else 0


def main():
    folder = tempfile.mkdtemp(prefix="png-samples-")
    try:
        subprocess.run([sys.argv[1], folder], check=True)
        return check(folder)
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
