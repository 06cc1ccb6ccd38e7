#!/usr/bin/env python3
"""The Windows game's pictures, made from its icons.

pictures.py icon OUT.ico ICON.png...  packs the square icons into one Windows icon file. The small sizes that Windows
    asks for (16, 24 and 32 pixels) are made from the nearest icon whose size they divide, each pixel the average of
    the block that it covers, so none is a blurred stretch of another.
pictures.py bitmap OUT.bmp WIDTH HEIGHT X Y ICON.png  lays an icon on the menus' parchment colour, its top left corner
    at X, Y, as a bitmap for the installer's pages.
"""

import struct
import sys
import zlib


def read_png(path):
    """The width and the RGBA rows of an 8-bit RGBA PNG without interlacing, as the icons are drawn."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    place, header, packed = 8, None, b""
    while place < len(data):
        length, kind = struct.unpack(">I4s", data[place:place + 8])
        body = data[place + 8:place + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        place += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 6, 0), f"{path} is not 8-bit RGBA without interlacing"
    raw, stride, rows, previous = zlib.decompress(packed), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(line)
        previous = line
    return width, rows


def shrink(width, rows, factor):
    """Averages each square of factor by factor pixels, weighting the colours by their opacity."""
    size = width // factor
    out = []
    for y in range(size):
        line = bytearray()
        for x in range(size):
            sums = [0, 0, 0, 0]
            for row in rows[y * factor:(y + 1) * factor]:
                for pixel in range(x * factor, (x + 1) * factor):
                    red, green, blue, alpha = row[pixel * 4:pixel * 4 + 4]
                    sums = [sums[0] + red * alpha, sums[1] + green * alpha, sums[2] + blue * alpha, sums[3] + alpha]
            opacity = sums[3]
            colour = [round(part / opacity) if opacity else 0 for part in sums[:3]]
            line += bytes(colour + [round(opacity / (factor * factor))])
        out.append(line)
    return size, out


def write_png(width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, width, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


PARCHMENT = (232, 222, 200)


def write_bitmap(out, width, height, left, top, path):
    size, rows = read_png(path)
    picture = [[PARCHMENT] * width for _ in range(height)]
    for y in range(size):
        for x in range(size):
            red, green, blue, alpha = rows[y][x * 4:x * 4 + 4]
            below = picture[top + y][left + x]
            picture[top + y][left + x] = tuple(round((part * alpha + under * (255 - alpha)) / 255)
                                               for part, under in zip((red, green, blue), below))
    padding = b"\0" * (-width * 3 % 4)
    # Rows from the bottom, each pixel blue, green, red.
    pixels = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row) + padding for row in reversed(picture))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    open(out, "wb").write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) +
                          header + pixels)


def write_icon(out, *paths):
    icons = {}
    for path in paths:
        width, rows = read_png(path)
        if width <= 256:
            icons[width] = open(path, "rb").read()
        for small in (16, 24, 32):
            if small not in icons and width % small == 0 and width // small <= 4:
                icons[small] = write_png(*shrink(width, rows, width // small))
    sizes = sorted(icons)
    header = struct.pack("<HHH", 0, 1, len(sizes))
    place = len(header) + 16 * len(sizes)
    entries, images = b"", b""
    for size in sizes:
        # A size of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(icons[size]), place)
        images += icons[size]
        place += len(icons[size])
    open(out, "wb").write(header + entries + images)


if __name__ == "__main__":
    if sys.argv[1] == "icon":
        write_icon(*sys.argv[2:])
    else:
        out, width, height, left, top, path = sys.argv[2:]
        write_bitmap(out, int(width), int(height), int(left), int(top), path)
