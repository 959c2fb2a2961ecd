#!/usr/bin/env bash
# Writes seed files for fuzz_zav_reader into build-fuzz/corpus/fuzz_zav_reader/
# (generated, so no binaries are committed): a header-only file, files with a
# front and a profile photograph and their points, and one with both profile
# sides and a foreign block.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build-fuzz/corpus/fuzz_zav_reader"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys
w, h = 16, 12
data = bytes(c for y in range(h) for x in range(w) for c in ((x * 37) & 255, (y * 53) & 255, 90))
open(sys.argv[1] + "/a.ppm", "wb").write(b"P6\n%d %d\n255\n" % (w, h) + data)
PY
cjpeg -quality 60 -outfile "$work/a.jpg" "$work/a.ppm"

python3 - "$work/a.jpg" "$out" <<'PY'
import struct, sys
jpeg = open(sys.argv[1], "rb").read()
out = sys.argv[2]

def text(s, units):
    b = s.encode("utf-16-le")[: 2 * (units - 2)]
    return b + b"\0" * (2 * units - len(b))

def point_set(points):
    scale = 32000 // max([max(x, y) for _, x, y, _ in points] + [1])
    body = b"".join(struct.pack("<ihhhH", uid, x * scale, y * scale, tag, 0) for uid, x, y, tag in points)
    return struct.pack("<hh", scale if points else 0, len(points)) + body + b"\0" * (120 - len(body))

def zav(blocks, front=(), left=(), right=()):
    head = bytearray(1352)
    struct.pack_into("<h", head, 0, 1352)
    head[4:8] = head[1348:1352] = b"ZAV\0"
    struct.pack_into("<hhiihhh", head, 8, 1, 1, 0, 1, 1, 2, 53)
    head[440:482] = text("Ann", 21)
    head[574:776] = text("ann@example.org", 101)
    struct.pack_into("<hhhh", head, 566, 3, 4, 1975, 2)
    struct.pack_into("<iii", head, 864, 5100, 100, 9100)
    head[876:1000] = point_set(list(front))
    head[1000:1124] = point_set(list(left))
    head[1124:1248] = point_set(list(right))
    body = bytearray()
    table = []
    for kind, data in blocks:
        table.append(struct.pack("<iii", kind, 1352 + len(body), len(data)))
        body += data + b"\0" * ((1352 + len(body) + len(data)) % 4)
    struct.pack_into("<h", head, 1248, len(table))
    head[1252:1252 + 12 * len(table)] = b"".join(table)
    f = bytearray(head + body + b"\0" * ((1352 + len(body)) % 4 + 2))
    s = sum(struct.unpack("<%dH" % (len(f) // 2), f[: len(f) // 2 * 2])) + (f[-1] if len(f) % 2 else 0)
    struct.pack_into("<i", f, 12, (65536 - s % 65536) % 65536)
    return bytes(f)

open(out + "/header-only.zav", "wb").write(zav([]))
open(out + "/front.zav", "wb").write(zav([(6001, jpeg)], front=[(13300, 5, 6, 1), (13301, 15, 11, 2)]))
open(out + "/front-right.zav", "wb").write(
    zav([(6001, jpeg), (6003, jpeg)], front=[(13300, 5, 6, 1)], right=[(23300, 3, 4, 7)]))
open(out + "/both-sides.zav", "wb").write(
    zav([(6001, jpeg), (6002, jpeg), (6003, jpeg), (7000, b"xyz")], front=[(13300, 1, 1, 1)],
        left=[(18300, 2, 2, 2)], right=[(23300, 3, 3, 3)]))
PY
echo "seeds written to $out"
