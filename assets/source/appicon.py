"""The program's icon: a pale head with its landmark points on the wizard's purple tile.

Drawn on a 256 x 256 grid. Shapes are few and large and the points are big
enough to stay visible when the icon is rendered at 16 pixels.
"""
import math

from common import *  # noqa: F401,F403

SIZE = 256
# The tile: a rounded square inset a little, as desktop icons usually are.
T0, T1, R = 16, 240, 50

# Head (front view) centred on the tile, chin at y = 178.
HEAD = ("M128,40 C162,40 184,64 184,104 C184,146 160,178 128,180 "
        "C96,178 72,146 72,104 C72,64 94,40 128,40 Z")

# Landmarks in the order the mesh joins them: eyes, nose tip, mouth corners,
# chin, temples and the top of the forehead.
POINTS = {
    "eye-l": (106, 104), "eye-r": (150, 104),
    "nose": (128, 130),
    "mouth-l": (110, 152), "mouth-r": (146, 152),
    "chin": (128, 172),
    "temple-l": (80, 96), "temple-r": (176, 96),
    "brow": (128, 62),
}
MESH = [("brow", "eye-l"), ("brow", "eye-r"), ("eye-l", "eye-r"), ("eye-l", "nose"), ("eye-r", "nose"),
        ("nose", "mouth-l"), ("nose", "mouth-r"), ("mouth-l", "mouth-r"), ("mouth-l", "chin"),
        ("mouth-r", "chin"), ("temple-l", "eye-l"), ("temple-r", "eye-r"), ("temple-l", "brow"),
        ("temple-r", "brow"), ("temple-l", "mouth-l"), ("temple-r", "mouth-r")]


def shoulders():
    """Neck and shoulders; they meet the tile inside its rounded bottom corners and follow them."""
    y = 224  # where a shoulder reaches the tile's rounded corner
    dx = R - math.sqrt(R * R - (y - (T1 - R)) ** 2)  # the corner's inset at that height
    left, right = round(T0 + dx, 2), round(T1 - dx, 2)
    return (f'<path d="M110,168 L110,190 C84,196 52,204 {left},{y} '
            f'A{R},{R} 0 0 0 {T0 + R},{T1} L{T1 - R},{T1} A{R},{R} 0 0 0 {right},{y} '
            f'C204,204 172,196 146,190 L146,168 Z" fill="url(#body)"/>\n')


def app_icon():
    defs = (lin("tile", [(0, PURPLE_LIGHT), (1, PURPLE_DARK)], x1=0, y1=0, x2=1, y2=1)
            + rad("face", [(0, "#FFFFFF"), (0.75, "#F9E7F2"), (1, "#E9C3DA")], cx=0.42, cy=0.36, r=0.7)
            + lin("body", [(0, "#F3DDEB"), (1, "#DDA3C6")]))
    body = (f'<rect x="{T0}" y="{T0}" width="{T1 - T0}" height="{T1 - T0}" rx="{R}" fill="url(#tile)"/>\n'
            f'<rect x="{T0 + 5}" y="{T0 + 5}" width="{T1 - T0 - 10}" height="{T1 - T0 - 10}" rx="{R - 5}" '
            'fill="none" stroke="#FFFFFF" stroke-opacity="0.22" stroke-width="3"/>\n')
    body += shoulders()
    body += ('<ellipse cx="70" cy="112" rx="9" ry="17" fill="#E9C3DA"/>'
             '<ellipse cx="186" cy="112" rx="9" ry="17" fill="#E9C3DA"/>\n')
    body += f'<path d="{HEAD}" fill="url(#face)"/>\n'
    mesh = "".join(f"M{POINTS[a][0]},{POINTS[a][1]} L{POINTS[b][0]},{POINTS[b][1]} " for a, b in MESH)
    body += (f'<path d="{mesh.strip()}" fill="none" stroke="{PURPLE}" stroke-opacity="0.45" '
             'stroke-width="3" stroke-linecap="round"/>\n')
    for x, y in POINTS.values():
        body += point_mark(x, y, 7.5, PURPLE_DARK)
    return svg(SIZE, SIZE, body + "\n", defs)
