#!/usr/bin/python3
"""Draws every picture of the clock and writes them as BMP files under assets/, and the
program's icon for the desktop as PNG files of each theme size and one SVG under assets/icons/.

    /usr/bin/python3 tools/draw_pictures.py [--preview DIR]

The pictures are drawn from shapes and fixed seeds only, so a rerun writes the same
files. Each picture is drawn at its design size (name.bmp) and at two, four and eight times
the resolution (name@2x.bmp, name@4x.bmp, name@8x.bmp), so that however large the clock is
shown and however dense the screen, a picture is drawn from one at least as fine as the screen,
never scaled up. Shapes are laid out in design pixels and sampled at the device pixels of each
scale, so a larger picture shows the same thing with finer edges; grain and noise are drawn per
device pixel.
A speed button leaves out every glyph pixel that has the colour of the bottom-left
pixel, so each picture is checked here for that colour and for how many pixels share it.
With --preview, enlarged PNG copies and contact sheets (sheet.png, icons.png) are written to
DIR as well.
"""

import argparse
import io
import math
import os
import random
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


# ---------------------------------------------------------------- small helpers


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def to_rgb(c):
    return tuple(int(round(clamp(v, 0, 255))) for v in c)


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_round_rect(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def sd_segment(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    h = clamp((px * dx + py * dy) / (dx * dx + dy * dy))
    return math.hypot(px - dx * h, py - dy * h)


def coverage(sdf, x, y, n=6, s=1):
    """Share of device pixel (x, y) at scale s that lies inside the shape sdf <= 0, a shape
    given in design pixels, by n x n samples."""
    inside = 0
    for j in range(n):
        for i in range(n):
            if sdf((x + (i + 0.5) / n) / s, (y + (j + 0.5) / n) / s) <= 0:
                inside += 1
    return inside / (n * n)


def centre(x, y, s):
    """The centre of device pixel (x, y) at scale s, in design pixels."""
    return (x + 0.5) / s, (y + 0.5) / s


def new_rgb(w, h, colour=(0, 0, 0)):
    return Image.new("RGB", (w, h), colour)


def bottom_left(img):
    px = img.getpixel((0, img.height - 1))
    if img.mode == "P":
        pal = img.getpalette()
        return tuple(pal[px * 3 : px * 3 + 3])
    return px


def share_of_colour(img, colour):
    rgb = img.convert("RGB")
    same = sum(1 for p in rgb.getdata() if p == colour)
    return same, same / (img.width * img.height)


def avoid_colour(img, forbidden, keep=()):
    """Nudges every pixel of the forbidden colour, except those at `keep`, by one step."""
    w, h = img.size
    for y in range(h):
        for x in range(w):
            if (x, y) in keep:
                continue
            if img.getpixel((x, y)) == forbidden:
                r, g, b = forbidden
                img.putpixel((x, y), (r, g, b + 1 if b < 255 else b - 1))


# ---------------------------------------------------------------- style 1: round lamps


def style1_lamp(lit, s):
    size, r = 20, 10.0
    cx = cy = size / 2
    corner = (0, 1, 0) if lit else (0, 0, 0)
    img = new_rgb(size * s, size * s, corner)
    hx, hy = cx - 3.2, cy - 3.6  # highlight, above and left of the centre
    outside = set()
    for y in range(size * s):
        for x in range(size * s):
            if coverage(lambda u, v: sd_circle(u, v, cx, cy, r), x, y, s=s) < 0.5:
                outside.add((x, y))  # corner: the transparent colour
                continue
            px, py = centre(x, y, s)
            d = math.hypot(px - cx, py - cy)
            # position from upper left (0) to lower right (1)
            t = clamp(((px - cx) + (py - cy)) / (2 * r * 0.8) + 0.5)
            if lit:
                body = lerp((65, 0, 3), (255, 1, 4), smoothstep(0.0, 0.62, t) ** 0.7)
                spot = (255, 223, 213)
            else:
                # shades towards the lower centre rather than the lower right
                tv = clamp((0.35 * (px - cx) + (py - cy)) / (2 * r * 0.75) + 0.5)
                body = lerp((4, 4, 4), (42, 42, 42), smoothstep(0.1, 0.95, tv))
                spot = (208, 208, 208)
            dh = math.hypot(px - hx, py - hy)
            colour = lerp(body, spot, math.exp(-((dh / 2.3) ** 2)))
            # thin rim, white at the upper left to light grey at the lower right
            rim = lerp((255, 255, 255), (210, 210, 210), t) if lit else lerp((225, 225, 225), (210, 210, 210), t)
            colour = lerp(colour, rim, smoothstep(r - 2.0, r - 0.9, d))
            img.putpixel((x, y), to_rgb(colour))
    # the lamp face must not have the corners' colour, or holes would open in it
    avoid_colour(img, corner, keep=outside)
    return img


# ---------------------------------------------------------------- style 2: small buttons


MAGENTA = (255, 0, 255)


STYLE2_SIZE = 13


def style2_outline(u, v):
    """The disc's outline in design pixels: a square with corners rounded so widely that five
    pixels of each corner of the design-size picture lie outside."""
    half = STYLE2_SIZE / 2
    return sd_round_rect(u, v, half, half, half, half, 5.0)


def style2_corners(s):
    """The device pixels outside the outline at scale s: the magenta corners."""
    size = STYLE2_SIZE * s
    return {(x, y) for y in range(size) for x in range(size) if style2_outline(*centre(x, y, s)) > 0}


def style2_lamp(lit, s):
    size = STYLE2_SIZE * s
    corners = style2_corners(s)
    img = new_rgb(size, size, MAGENTA)

    c = (STYLE2_SIZE - 1) / 2
    for y in range(size):
        for x in range(size):
            if (x, y) in corners:
                continue
            # the pixel's place in design pixels, counted as pixel indices are
            cu, cv = centre(x, y, s)
            u, v = cu - 0.5, cv - 0.5
            t = clamp(((u - c) + (v - c)) / (2 * c) + 0.5)  # upper left 0 .. lower right 1
            if style2_outline(cu, cv) > -1.0:
                colour = lerp((52, 106, 152), (24, 66, 108), t)  # dark blue rim, one design pixel wide
            elif lit:
                d = math.hypot(u - c, v - c)
                if d <= 2.3:
                    colour = lerp((67, 195, 63), (19, 146, 16), clamp((d * 0.6 + (u - c + v - c) * 0.3) / 2.5 + 0.3))
                elif d <= 3.3:
                    colour = (242, 237, 215)  # cream ring round the dot
                else:
                    colour = lerp((253, 214, 132), (249, 187, 67), t)
            else:
                colour = lerp((183, 183, 173), (237, 235, 219), t)
            img.putpixel((x, y), to_rgb(colour))
    return to_palette(img)


def to_palette(img):
    """Exact 8-bit palette picture of an RGB picture with at most 256 colours."""
    colours = sorted(set(img.getdata()))
    assert len(colours) <= 256, "too many colours for a palette picture"
    index = {c: i for i, c in enumerate(colours)}
    out = Image.new("P", img.size)
    flat = [v for c in colours for v in c]
    out.putpalette(flat + [0] * (768 - len(flat)))
    out.putdata([index[p] for p in img.getdata()])
    return out


# ---------------------------------------------------------------- style 4: flat lamps, marks, words


PANEL4 = (10, 6, 7)
GREY_BACK = (6, 6, 6)
CORAL = (255, 90, 106)
GREY_LETTERS = (111, 111, 111)


def mottled(w, h, seed):
    """Near-black surround with a fine grain, so hardly a pixel shares the bottom-left colour."""
    rnd = random.Random(seed)
    img = new_rgb(w, h)
    for y in range(h):
        for x in range(w):
            img.putpixel((x, y), (rnd.randint(6, 17), rnd.randint(2, 10), rnd.randint(3, 12)))
    return img


def flat_lamp(w, h, lit, margin, radius, seed, s):
    img = mottled(w * s, h * s, seed)
    cx, cy = w / 2, h / 2
    hw, hh = w / 2 - margin, h / 2 - margin

    def sdf(u, v):
        return sd_round_rect(u, v, cx, cy, hw, hh, radius)

    for y in range(h * s):
        for x in range(w * s):
            cov = coverage(sdf, x, y, s=s)
            under = img.getpixel((x, y))
            d = sdf(*centre(x, y, s))  # negative inside, in design pixels
            if lit:
                # how far in, 0 at the edge to 1 at the middle of the shorter side
                depth = clamp(-d / min(hw, hh))
                face = lerp(CORAL, (253, 132, 111), smoothstep(0.25, 1.0, depth))
                face = lerp((150, 24, 34), face, smoothstep(0.0, 0.22, depth))  # dark red rim
                halo = lerp(under, (70, 14, 20), 0.55 * math.exp(-max(d, 0.0) / 0.9)) if d > 0 else under
            else:
                depth = clamp(-d / 1.6)
                face = lerp((84, 84, 94), (119, 119, 129), depth)
                halo = under
            img.putpixel((x, y), to_rgb(lerp(halo, face, cov)))
    return img


def text_mask(w, h, text, size, box):
    """Anti-aliased coverage of bold text, its ink centred in box = (x0, y0, x1, y1)."""
    font = ImageFont.truetype(BOLD_FONT, size)
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x0, y0, x1, y1 = box
    ox = (x0 + x1 - (right - left)) / 2 - left
    oy = (y0 + y1 - (bottom - top)) / 2 - top
    draw.text((round(ox), round(oy)), text, font=font, fill=255)
    ink = mask.getbbox()
    assert ink and ink[0] >= x0 and ink[2] <= x1, f"{text!r} does not fit its plate"
    return mask


def lettered(w, h, text, size, active, plate, seed, s):
    """Letters on a dim plate; around the plate the flat background colour."""
    back = PANEL4 if active else GREY_BACK
    letters = CORAL if active else GREY_LETTERS
    img = new_rgb(w * s, h * s, back)
    rnd = random.Random(seed)
    x0, y0, x1, y1 = plate
    top = (20, 9, 11) if active else (15, 15, 15)
    low = (34, 12, 15) if active else (24, 24, 24)
    for y in range(h * s):
        for x in range(w * s):
            cov = plate_coverage(x, y, plate, s)
            if cov <= 0:
                continue
            grain = rnd.randint(-2, 2)
            tone = lerp(top, low, clamp((centre(x, y, s)[1] - y0) / (y1 - y0)))
            tone = tuple(c + grain for c in tone)
            img.putpixel((x, y), to_rgb(lerp(back, tone, max(cov, 0.6))))
    mask = text_mask(w * s, h * s, text, size * s, tuple(edge * s for edge in plate))
    for y in range(h * s):
        for x in range(w * s):
            a = mask.getpixel((x, y)) / 255
            if a > 0:
                img.putpixel((x, y), to_rgb(lerp(img.getpixel((x, y)), letters, a)))
    # only the flat part outside the plate may have the bottom-left colour
    flat = {(x, y) for y in range(h * s) for x in range(w * s) if plate_coverage(x, y, plate, s) <= 0}
    avoid_colour(img, back, keep=flat)
    return img


def plate_coverage(x, y, plate, s):
    x0, y0, x1, y1 = plate
    pcx, pcy, phw, phh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    return coverage(lambda u, v: sd_round_rect(u, v, pcx, pcy, phw, phh, 6), x, y, s=s)


# ---------------------------------------------------------------- style 5: symbol tiles


TILE = (144, 148, 193)
SYMBOL_DARK = (77, 87, 153)
SYMBOL_PALE = (231, 248, 254)
TILE_W, TILE_H = 20, 22
# the pixels that share the bottom-left colour: a small nick in the bottom-left corner
TILE_SAME = {(0, TILE_H - 1), (1, TILE_H - 1), (0, TILE_H - 2)}


def tile_nick(s):
    """The nick's device pixels at scale s."""
    return {(x * s + i, y * s + j) for x, y in TILE_SAME for j in range(s) for i in range(s)}


def tile_texture(s):
    rnd = random.Random(5)
    shade = []
    level = 0
    for _ in range(TILE_W):
        level = max(-4, min(4, level + rnd.choice((-2, -1, 0, 1, 2))))
        shade.append(level)
    img = new_rgb(TILE_W * s, TILE_H * s)
    for y in range(TILE_H * s):
        for x in range(TILE_W * s):
            level = shade[x // s]  # a column of the texture is one design pixel wide
            img.putpixel((x, y), to_rgb((TILE[0] + level + rnd.randint(-1, 1), TILE[1] + level + rnd.randint(-1, 1), TILE[2] + level + rnd.randint(-1, 1))))
    corner = img.getpixel((0, TILE_H * s - 1))
    avoid_colour(img, corner)
    for p in tile_nick(s):
        img.putpixel(p, corner)
    return img


def symbol_sdf(kind):
    cx, cy = TILE_W / 2, TILE_H / 2
    half = 1.5  # strokes 3 pixels wide
    if kind == "ring":
        return lambda u, v: abs(math.hypot(u - cx, v - cy) - 7.0) - half
    if kind == "cross":
        e = 6.6
        return lambda u, v: min(sd_segment(u, v, cx - e, cy - e, cx + e, cy + e), sd_segment(u, v, cx - e, cy + e, cx + e, cy - e)) - half
    if kind == "square":
        return lambda u, v: abs(sd_round_rect(u, v, cx, cy, 6.5, 6.5, 2.0)) - half
    raise ValueError(kind)


def style5_tile(kind, pale, s):
    img = tile_texture(s)
    corner = img.getpixel((0, TILE_H * s - 1))
    if kind is None:
        return img
    colour = SYMBOL_PALE if pale else SYMBOL_DARK
    sdf = symbol_sdf(kind)
    nick = tile_nick(s)
    for y in range(TILE_H * s):
        for x in range(TILE_W * s):
            cov = coverage(sdf, x, y, 8, s)
            if cov > 0:
                assert (x, y) not in nick, "symbol reaches the transparent nick"
                img.putpixel((x, y), to_rgb(lerp(img.getpixel((x, y)), colour, cov)))
    avoid_colour(img, corner, keep=nick)
    return img


# ---------------------------------------------------------------- About: the lamp picture, the icon


# Four columns of 2, 4, 3 and 4 lamps on one bottom line, bit value 1 at the bottom; the lit
# rows read 1, 2, 5, 2, that is 12:52. The About picture and the program's icon share it.
LAMP_COLUMNS = ((2, {0}), (4, {1}), (3, {0, 2}), (4, {1}))
# (body from upper left to lower right, rim the same way, highlight) of a lit and a dark lamp
LAMP_LOOK = {
    True: (((236, 40, 36), (196, 0, 6)), ((250, 110, 96), (150, 0, 8)), (255, 200, 190)),
    False: (((72, 72, 72), (48, 48, 48)), ((150, 150, 150), (112, 112, 112)), (92, 92, 92)),
}
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def lamp_places(size):
    """(left, top, diameter, lit) of every lamp in a square picture of size pixels.

    Lamps sit on a grid a quarter of the picture wide with a gap of an eighth of a cell, at
    least one pixel, the block centred (a spare pixel goes to the left and top); at 32 pixels
    that is the About picture's grid of 8 with lamps of 7.
    """
    pitch = size // 4
    d = pitch - max(1, int(pitch / 8 + 0.5))
    off = (size - (3 * pitch + d) + 1) // 2
    for col, (count, on) in enumerate(LAMP_COLUMNS):
        for row in range(count):  # row 0 is the bottom lamp
            yield off + col * pitch, off + (3 - row) * pitch, d, row in on


def about_lamps(s):
    img = new_rgb(32 * s, 32 * s, (0, 0, 0))
    for ox, oy, d, lit in lamp_places(32):
        small_lamp(img, ox * s, oy * s, d, lit, s)
    return img


def small_lamp(img, ox, oy, d, lit, s):
    """A lamp drawn design pixel by design pixel: a one-pixel rim and a one-pixel highlight."""
    body, rim, spot = LAMP_LOOK[lit]
    c = d / 2
    cells = {(x, y) for y in range(d * s) for x in range(d * s) if math.hypot(*(p - c for p in centre(x, y, s))) <= c}
    # the rim is one design pixel wide
    steps = [(dx * k, dy * k) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) for k in range(1, s + 1)]
    for x, y in cells:
        edge = any((x + dx, y + dy) not in cells for dx, dy in steps)
        u, v = (p - 0.5 for p in centre(x, y, s))  # design pixel indices
        t = clamp((u + v) / (2 * (d - 1)))
        colour = lerp(*(rim if edge else body), t)
        if (x // s, y // s) == (2, 2):
            colour = spot
        img.putpixel((ox + x, oy + y), to_rgb(colour))


def smooth_lamp(img, ox, oy, d, lit, n=8):
    """The same lamp at any diameter: rim a seventh of it, highlight where the pixel (2, 2) of
    the seven-pixel lamp is, edges anti-aliased against the black ground by n x n samples."""
    body, rim, spot = LAMP_LOOK[lit]
    r = d / 2
    cx, cy = ox + r, oy + r
    rim_width = d / 7
    sx, sy = ox + d * 2.5 / 7, oy + d * 2.5 / 7
    spot_radius = max(d / 10, 0.5)
    for y in range(oy, oy + d):
        for x in range(ox, ox + d):
            total = [0.0, 0.0, 0.0]
            for j in range(n):
                for i in range(n):
                    u, v = x + (i + 0.5) / n, y + (j + 0.5) / n
                    dist = math.hypot(u - cx, v - cy)
                    if dist > r:
                        continue  # black ground: adds nothing
                    t = clamp(((u - ox) + (v - oy)) / (2 * d))
                    if dist > r - rim_width:
                        colour = lerp(*rim, t)
                    else:
                        colour = lerp(*body, t)
                        colour = lerp(colour, spot, math.exp(-((math.hypot(u - sx, v - sy) / spot_radius) ** 2)))
                    total = [a + b for a, b in zip(total, colour)]
            img.putpixel((x, y), to_rgb(tuple(a / (n * n) for a in total)))


def icon(size):
    """The program's icon at one size, each drawn for its own pixel grid rather than scaled.
    At 32 pixels it is the About picture itself, the program's 32 x 32 icon."""
    if size == 32:
        return about_lamps(1)
    img = new_rgb(size, size, (0, 0, 0))
    for ox, oy, d, lit in lamp_places(size):
        smooth_lamp(img, ox, oy, d, lit)
    return img


def icon_svg():
    """The icon as a scalable picture on the 32-pixel grid of the About picture."""
    body_ids = {True: "litBody", False: "darkBody"}
    rim_ids = {True: "litRim", False: "darkRim"}

    def hexc(c):
        return "#%02x%02x%02x" % c

    def diagonal(name, pair):
        a, b = pair
        return (
            f'    <linearGradient id="{name}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{hexc(a)}"/><stop offset="1" stop-color="{hexc(b)}"/></linearGradient>'
        )

    defs = []
    for lit in (True, False):
        body, rim, spot = LAMP_LOOK[lit]
        defs.append(diagonal(rim_ids[lit], rim))
        defs.append(diagonal(body_ids[lit], body))
        defs.append(
            f'    <radialGradient id="{"litSpot" if lit else "darkSpot"}">'
            f'<stop offset="0" stop-color="{hexc(spot)}"/>'
            f'<stop offset="1" stop-color="{hexc(spot)}" stop-opacity="0"/></radialGradient>'
        )
    lamps = []
    for ox, oy, d, lit in lamp_places(32):
        r = d / 2
        cx, cy = ox + r, oy + r
        spot = "litSpot" if lit else "darkSpot"
        lamps.append(
            f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="url(#{rim_ids[lit]})"/>'
            f'<circle cx="{cx:g}" cy="{cy:g}" r="{r - d / 7:g}" fill="url(#{body_ids[lit]})"/>'
            f'<circle cx="{ox + d * 2.5 / 7:g}" cy="{oy + d * 2.5 / 7:g}" r="1.2" fill="url(#{spot})"/>'
        )
    return "\n".join(
        ['<?xml version="1.0" encoding="UTF-8"?>',
         '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
         "  <defs>"]
        + defs
        + ["  </defs>", '  <rect width="32" height="32" fill="#000000"/>']
        + lamps
        + ["</svg>", ""]
    )


# ---------------------------------------------------------------- the list of pictures


def scaled_name(name, s):
    """The file of a picture at scale s: name.bmp as designed, name@2x.bmp at twice the resolution,
    and so on."""
    return name if s == 1 else name.replace(".bmp", f"@{s}x.bmp")


def pictures(s):
    """(path under assets, picture, bottom-left colour, bits, (least, most) share of that colour),
    at scale s, each path named as at scale 1."""
    out = []
    out.append(("style1/imgLEDOn.bmp", style1_lamp(True, s), (0, 1, 0), 24, None))
    out.append(("style1/imgLEDOff.bmp", style1_lamp(False, s), (0, 0, 0), 24, None))
    out.append(("style2/imgOn.bmp", style2_lamp(True, s), MAGENTA, 8, None))
    out.append(("style2/imgOff.bmp", style2_lamp(False, s), MAGENTA, 8, None))

    lamps = (("", 32, 45, 3, 6), ("T", 45, 32, 3, 6), ("Small", 22, 22, 3, 5))
    for n, (kind, w, h, margin, radius) in enumerate(lamps):
        for lit in (True, False):
            img = flat_lamp(w, h, lit, margin, radius, seed=40 + 2 * n + lit, s=s)
            name = f"style4/imgSys4Flat{kind}LED{'On' if lit else 'Off'}.bmp"
            out.append((name, img, img.getpixel((0, h * s - 1)), 24, (0.0, 0.02)))

    for n, mark in enumerate(("AM", "PM")):
        for active in (True, False):
            img = lettered(82, 45, mark, 36, active, (7, 5, 75, 40), seed=60 + 2 * n + active, s=s)
            name = f"style4/imgSys4{mark}{'Active' if active else 'InActive'}.bmp"
            out.append((name, img, PANEL4 if active else GREY_BACK, 24, (0.30, 0.46)))

    words = (("Hour", 109, (5, 7, 105, 38)), ("Minute", 150, (7, 7, 143, 38)), ("Second", 170, (7, 7, 163, 38)))
    for n, (word, w, plate) in enumerate(words):
        img = lettered(w, 45, word, 29, False, plate, seed=70 + n, s=s)
        out.append((f"style4/sbtSys4{word}.bmp", img, GREY_BACK, 24, (0.30, 0.46)))

    tiles = (("Hour", "ring"), ("Minute", "cross"), ("Second", "square"))
    for field, kind in tiles:
        for pale in (False, True):
            img = style5_tile(kind, pale, s)
            out.append((f"style5/imgStGa{field}{'On' if pale else 'Off'}.bmp", img, img.getpixel((0, TILE_H * s - 1)), 24, None))
    img = style5_tile(None, False, s)
    out.append(("style5/imgStGaNeutral.bmp", img, img.getpixel((0, TILE_H * s - 1)), 24, None))

    out.append(("about/lamps.bmp", about_lamps(s), (0, 0, 0), 24, None))
    return out


# every picture with the size its control expects, in design pixels
SIZES = {
    "style1/imgLEDOn.bmp": (20, 20),
    "style1/imgLEDOff.bmp": (20, 20),
    "style2/imgOn.bmp": (13, 13),
    "style2/imgOff.bmp": (13, 13),
    "style4/imgSys4FlatLEDOn.bmp": (32, 45),
    "style4/imgSys4FlatLEDOff.bmp": (32, 45),
    "style4/imgSys4FlatTLEDOn.bmp": (45, 32),
    "style4/imgSys4FlatTLEDOff.bmp": (45, 32),
    "style4/imgSys4FlatSmallLEDOn.bmp": (22, 22),
    "style4/imgSys4FlatSmallLEDOff.bmp": (22, 22),
    "style4/imgSys4AMActive.bmp": (82, 45),
    "style4/imgSys4AMInActive.bmp": (82, 45),
    "style4/imgSys4PMActive.bmp": (82, 45),
    "style4/imgSys4PMInActive.bmp": (82, 45),
    "style4/sbtSys4Hour.bmp": (109, 45),
    "style4/sbtSys4Minute.bmp": (150, 45),
    "style4/sbtSys4Second.bmp": (170, 45),
    "style5/imgStGaHourOff.bmp": (20, 22),
    "style5/imgStGaHourOn.bmp": (20, 22),
    "style5/imgStGaMinuteOff.bmp": (20, 22),
    "style5/imgStGaMinuteOn.bmp": (20, 22),
    "style5/imgStGaSecondOff.bmp": (20, 22),
    "style5/imgStGaSecondOn.bmp": (20, 22),
    "style5/imgStGaNeutral.bmp": (20, 22),
    "about/lamps.bmp": (32, 32),
}

SCALES = (1, 2, 4, 8)

# the five magenta pixels of each corner of a style-2 picture at its design size
STYLE2_DESIGN_CORNER = {(0, 0), (1, 0), (2, 0), (0, 1), (0, 2)}


def check(name, img, corner, share, s):
    folder = name.split("/")[0]
    w, h = SIZES[name]
    assert img.size == (w * s, h * s), f"{name}: size {img.size} at scale {s}"
    assert bottom_left(img) == corner, f"{name}: bottom-left {bottom_left(img)} != {corner}"
    same, fraction = share_of_colour(img, corner)
    if share:
        lo, hi = share
        assert lo <= fraction <= hi, f"{name}: {fraction:.1%} of the pixels share the bottom-left colour"
    if folder == "style5":
        assert 2 * s * s <= same <= 4 * s * s, f"{name}: {same} pixels share the bottom-left colour"
    if name == "style4/sbtSys4Hour.bmp":
        rgb = img.convert("RGB")
        for y in range(img.height):
            for x in list(range(5 * s)) + list(range(105 * s, 109 * s)):
                assert rgb.getpixel((x, y)) == corner, f"{name}: lettering outside columns 5..104"
    if folder == "style2":
        rgb = img.convert("RGB")
        if s == 1:
            last = STYLE2_SIZE - 1
            design = {(mx, my) for x, y in STYLE2_DESIGN_CORNER for mx in (x, last - x) for my in (y, last - y)}
            assert style2_corners(1) == design, "the outline no longer leaves five pixels in each corner"
        magenta = {(x, y) for y in range(img.height) for x in range(img.width) if rgb.getpixel((x, y)) == MAGENTA}
        assert magenta == style2_corners(s), f"{name}: magenta is not exactly the corners"
    return same, fraction


def file_bits(path):
    with open(path, "rb") as f:
        head = f.read(34)
    assert head[:2] == b"BM", path
    bits, compression = struct.unpack("<HI", head[28:34])
    return bits, compression


def write_all(preview):
    made = []
    for s in SCALES:
        drawn = pictures(s)
        assert sorted(name for name, *_ in drawn) == sorted(SIZES), "a picture is missing or unknown"
        for name, img, corner, bits, share in drawn:
            same, fraction = check(name, img, corner, share, s)
            stored = scaled_name(name, s)
            path = os.path.join(ASSETS, stored)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            img.save(path, "BMP")
            assert file_bits(path) == (bits, 0), f"{stored}: written as {file_bits(path)}"
            print(f"{stored:37} {img.width:4}x{img.height:<4} {bits:2}-bit  bottom-left {str(corner):15} {same:6} px = {fraction:6.2%}")
            made.append((stored, img, s))
    icons = write_icons()
    if preview:
        write_previews(preview, made)
        write_icon_sheet(preview, icons)


def windows_icon(images):
    """The Windows program's icon file holding every size as drawn, none scaled: 32-bit
    bitmaps below 256 pixels, which every reader of icons takes, and PNG at 256, as Windows
    keeps its large icons."""
    entries = []
    for img in images:
        w, h = img.size
        if w >= 256:
            buf = io.BytesIO()
            img.save(buf, "PNG")
            entries.append((w, h, buf.getvalue()))
            continue
        rgba = img.convert("RGBA").transpose(Image.Transpose.FLIP_TOP_BOTTOM)  # rows bottom-up
        r, g, b, a = rgba.split()
        pixels = Image.merge("RGBA", (b, g, r, a)).tobytes()
        mask = bytes(((w + 31) // 32) * 4 * h)  # every pixel opaque
        # The height counts the colour rows and the mask rows together.
        header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        entries.append((w, h, header + pixels + mask))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for w, h, data in entries:
        bits = 32
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in entries)


def write_icons():
    folder = os.path.join(ASSETS, "icons")
    os.makedirs(folder, exist_ok=True)
    icons = []
    for size in ICON_SIZES:
        img = icon(size)
        assert img.size == (size, size) and img.mode == "RGB", f"icon {size}: {img.size} {img.mode}"
        name = f"icons/{size}x{size}.png"
        img.save(os.path.join(ASSETS, name), "PNG")
        print(f"{name:34} {size:3}x{size:<3} 24-bit")
        icons.append(img)
    with open(os.path.join(folder, "scalable.svg"), "w", encoding="utf-8") as f:
        f.write(icon_svg())
    print("icons/scalable.svg")
    with open(os.path.join(folder, "zentiq.ico"), "wb") as f:
        f.write(windows_icon(icons))
    print(f"icons/zentiq.ico {len(icons)} sizes, {icons[0].width} to {icons[-1].width}")
    return icons


# ---------------------------------------------------------------- previews


def enlarged(img, scale):
    return img.convert("RGB").resize((img.width * scale, img.height * scale), Image.NEAREST)


def as_drawn(img, face):
    """The picture as a button draws it: the bottom-left colour left out, the face showing."""
    rgb = img.convert("RGB")
    key = bottom_left(img)
    out = new_rgb(img.width, img.height, face)
    for y in range(img.height):
        for x in range(img.width):
            p = rgb.getpixel((x, y))
            if p != key:
                out.putpixel((x, y), p)
    return out


def write_previews(folder, made):
    """Every scale enlarged to the finest, so a picture and its finer twins compare side by side."""
    os.makedirs(folder, exist_ok=True)
    finest = max(SCALES)
    for name, img, s in made:
        enlarged(img, finest // s).save(os.path.join(folder, name.replace("/", "_").replace(".bmp", ".png")))

    # contact sheet: each picture as stored and, beside it, as a button face shows it
    # (the left-out pixels in light grey), its scales side by side with a design pixel `scale`
    # pixels wide, laid out in rows of at most sheet_w pixels. Finer scales would have to be
    # shrunk to fit, which hides what they add: their previews show them pixel for pixel.
    scale, gap, sheet_w = 4, 14, 1500
    font = ImageFont.truetype(LABEL_FONT, 12)
    cells = []
    shown = (m for m in made if m[2] <= scale)
    for name, img, s in sorted(shown, key=lambda m: (m[0].replace(f"@{m[2]}x", ""), m[2])):
        raw, drawn = enlarged(img, scale // s), enlarged(as_drawn(img, (212, 208, 200)), scale // s)
        cell = new_rgb(max(raw.width * 2 + 6, int(font.getlength(name)) + 2), raw.height + 18, (150, 150, 150))
        ImageDraw.Draw(cell).text((0, 0), name, font=font, fill=(0, 0, 0))
        cell.paste(raw, (0, 18))
        cell.paste(drawn, (raw.width + 6, 18))
        cells.append(cell)
    rows, row, used = [], [], gap
    for cell in cells:
        if row and used + cell.width + gap > sheet_w:
            rows.append(row)
            row, used = [], gap
        row.append(cell)
        used += cell.width + gap
    rows.append(row)
    height = gap + sum(max(c.height for c in r) + gap for r in rows)
    sheet = new_rgb(sheet_w, height, (150, 150, 150))
    y = gap
    for r in rows:
        x = gap
        for cell in r:
            sheet.paste(cell, (x, y))
            x += cell.width + gap
        y += max(c.height for c in r) + gap
    sheet.save(os.path.join(folder, "sheet.png"))
    print(f"previews in {folder}")


def write_icon_sheet(folder, icons):
    """Every icon at its own size and four times enlarged, on a light and on a dark ground."""
    gap = 12
    width = gap + sum(img.width * 5 + 2 * gap for img in icons)
    height = 2 * (gap + 256 * 4 + gap)
    sheet = new_rgb(width, height, (236, 236, 236))
    sheet.paste((60, 60, 60), (0, height // 2, width, height))
    for half in (0, 1):
        x = gap
        top = half * height // 2 + gap
        for img in icons:
            sheet.paste(img, (x, top))
            sheet.paste(enlarged(img, 4), (x + img.width + gap, top))
            x += img.width * 5 + 2 * gap
    sheet.save(os.path.join(folder, "icons.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write 8x PNG previews and sheet.png to DIR")
    args = parser.parse_args()
    write_all(args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
