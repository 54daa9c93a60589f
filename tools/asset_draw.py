"""Drawing styles of the placeholder pictures.  draw(style, w, h, ctx) returns
an RGBA image of exactly w x h.  ctx carries the resolved colour, caption,
character or boss code; see gen_assets.py.  Pictures point up (the travel
direction of shots and the length axis of lasers)."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
NARROW = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"

# colour numbers 1..9 of enemy shots; 0 is the dark of shadows and veils
PALETTE = {
    0: (20, 16, 36), 1: (226, 228, 240), 2: (255, 48, 72), 3: (255, 140, 32),
    4: (250, 236, 56), 5: (64, 230, 80), 6: (24, 228, 240), 7: (48, 84, 255),
    8: (200, 60, 245), 9: (255, 136, 184),
}
# one colour per playable character (the bomb tints of the characters)
CHARA_COLOURS = [
    (255, 0, 0), (255, 255, 0), (0, 255, 0), (0, 102, 255), (167, 107, 223),
    (71, 234, 126), (160, 82, 45), (204, 50, 255), (0, 255, 255), (255, 0, 255),
    (255, 255, 101), (255, 0, 63), (235, 110, 159),
]
CHARA_NAMES = ["Tolvie", "Grenda", "Ovlin", "Delphe", "Quilla", "Bastre", "Nerth",
               "Valko", "Himbel", "Ostrid", "Murrow", "Pellane", "Drossa"]
SS = 4  # supersampling factor of small pictures


def lighter(c, f=0.6):
    return tuple(int(v + (255 - v) * f) for v in c[:3])


def darker(c, f=0.5):
    return tuple(int(v * (1 - f)) for v in c[:3])


def hue(i, n, s=0.75, v=1.0):
    h = (i * 0.618034) % 1.0 if n == 0 else i / n
    k = int(h * 6)
    f = h * 6 - k
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][k % 6]
    return (int(r * 255), int(g * 255), int(b * 255))


def font(size, text=""):
    path = CJK if any(ord(ch) > 0x2E80 for ch in text) else BOLD
    return ImageFont.truetype(path, max(6, int(size)))


def fit_text(d, box, text, colour, outline=(0, 0, 0), max_size=None):
    """Largest font that fits text into box (x0, y0, x1, y1), centred."""
    x0, y0, x1, y1 = (int(round(v)) for v in box)
    size = int(max_size or (y1 - y0))
    while size > 6:
        f = font(size, text)
        l, t, r, b = d.textbbox((0, 0), text, font=f, stroke_width=max(1, size // 14))
        if r - l <= x1 - x0 and b - t <= y1 - y0:
            break
        size -= 1
    f = font(size, text)
    sw = max(1, size // 14)
    l, t, r, b = d.textbbox((0, 0), text, font=f, stroke_width=sw)
    x = x0 + (x1 - x0 - (r - l)) / 2 - l
    y = y0 + (y1 - y0 - (b - t)) / 2 - t
    d.text((round(x), round(y)), text, font=f, fill=colour, stroke_width=sw, stroke_fill=outline)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_points(cx, cy, s):
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 17, cy - y * s / 17))
    return pts


# --- small shapes, drawn on a canvas SS times larger --------------------------

def shape(style, d, W, H, c):
    """Draw one bullet-like shape of colour c into a W x H (supersampled) canvas."""
    hi = lighter(c, 0.75)
    dk = darker(c, 0.35)
    cx, cy = W / 2, H / 2
    m = min(W, H)
    if style in ("ball", "dball"):
        d.ellipse((0, 0, W - 1, H - 1), fill=c)
        d.ellipse((W * .22, H * .22, W * .78, H * .78), fill=hi)
        if style == "dball":
            d.ellipse((W * .38, H * .38, W * .62, H * .62), fill=dk)
    elif style == "ring":
        d.ellipse((0, 0, W - 1, H - 1), fill=c)
        d.ellipse((W * .28, H * .28, W * .72, H * .72), fill=(0, 0, 0, 0))
        d.ellipse((W * .12, H * .12, W * .88, H * .88), outline=hi, width=max(1, W // 12))
    elif style == "wedge":
        d.polygon([(cx, 0), (W - 1, H - 1), (cx, H * .75), (0, H - 1)], fill=c)
        d.polygon([(cx, H * .2), (W * .7, H * .8), (cx, H * .65), (W * .3, H * .8)], fill=hi)
    elif style == "talisman":
        d.rectangle((0, 0, W - 1, H - 1), fill=hi)
        d.rectangle((W * .15, H * .1, W * .85, H * .9), outline=c, width=max(1, W // 6))
        d.line((cx, H * .2, cx, H * .8), fill=c, width=max(1, W // 6))
    elif style == "rice":  # dark rim, pale middle
        rim = max(1, SS)
        d.ellipse((0, 0, W - 1, H - 1), fill=darker(c, .55))
        d.ellipse((rim, rim, W - 1 - rim, H - 1 - rim), fill=c)
        d.ellipse((W * .3, H * .22, W * .7, H * .78), fill=hi)
    elif style == "rice2":  # white rim, dark middle: told from "rice" as it swaps kinds
        rim = max(1, SS * 1.25)
        d.ellipse((0, 0, W - 1, H - 1), fill=(255, 255, 255))
        d.ellipse((rim, rim, W - 1 - rim, H - 1 - rim), fill=c)
        d.ellipse((W * .38, H * .25, W * .62, H * .75), fill=darker(c, .6))
    elif style == "star":
        d.polygon(star_points(cx, cy, m / 2, m / 4.2), fill=c)
        d.polygon(star_points(cx, cy, m / 3.6, m / 7.5), fill=hi)
    elif style == "arrow":
        d.polygon([(cx, 0), (W - 1, H * .45), (W * .65, H * .45), (W * .65, H - 1),
                   (W * .35, H - 1), (W * .35, H * .45), (0, H * .45)], fill=c)
        d.line((cx, H * .1, cx, H * .9), fill=hi, width=max(1, W // 6))
    elif style == "drop":
        d.ellipse((0, H - W, W - 1, H - 1), fill=c)
        d.polygon([(cx, 0), (W - 1, H - W / 2), (0, H - W / 2)], fill=c)
        d.ellipse((W * .3, H - W * .75, W * .7, H - W * .3), fill=hi)
    elif style == "hail":
        pts = [(cx + m / 2 * math.cos(math.radians(a)), cy + m / 2 * math.sin(math.radians(a)))
               for a in range(-90, 270, 60)]
        d.polygon(pts, fill=(255, 255, 255))  # white rim: unlike the small ball's dark one
        d.polygon([(x * .72 + cx * .28, y * .72 + cy * .28) for x, y in pts], fill=c)
        d.polygon([(x * .3 + cx * .7, y * .3 + cy * .7) for x, y in pts], fill=hi)
    elif style == "sball":  # the small ball: dark rim, white middle
        d.ellipse((0, 0, W - 1, H - 1), fill=darker(c, .6))
        d.ellipse((W * .16, H * .16, W * .84, H * .84), fill=c)
        d.ellipse((W * .34, H * .34, W * .66, H * .66), fill=(255, 255, 255))
    elif style == "shell":
        d.rectangle((0, H * .4, W - 1, H - 1), fill=c)
        d.ellipse((0, 0, W - 1, H * .8), fill=c)
        d.rectangle((W * .3, H * .25, W * .7, H * .9), fill=hi)
    elif style == "kunai":
        d.polygon([(cx, 0), (W - 1, H * .55), (cx, H * .7), (0, H * .55)], fill=c)
        d.rectangle((W * .38, H * .7, W * .62, H - 1), fill=dk)
        d.polygon([(cx, H * .12), (W * .7, H * .5), (cx, H * .6), (W * .3, H * .5)], fill=hi)
    elif style == "coin":
        d.ellipse((0, 0, W - 1, H - 1), fill=c)
        d.ellipse((W * .1, H * .1, W * .9, H * .9), outline=darker(c, .3), width=max(1, W // 12))
        d.rectangle((W * .38, H * .38, W * .62, H * .62), fill=(0, 0, 0, 0))
    elif style == "butterfly":
        d.ellipse((0, 0, cx, H * .6), fill=c)
        d.ellipse((cx, 0, W - 1, H * .6), fill=c)
        d.ellipse((W * .1, H * .45, cx, H - 1), fill=lighter(c, .3))
        d.ellipse((cx, H * .45, W * .9, H - 1), fill=lighter(c, .3))
        d.rectangle((cx - W * .05, H * .1, cx + W * .05, H * .9), fill=hi)
    elif style == "bean":
        d.rounded_rectangle((0, 0, W - 1, H - 1), radius=W / 2, fill=c)
        d.rounded_rectangle((W * .3, H * .08, W * .7, H * .92), radius=W / 5, fill=hi)
    elif style == "heart":
        d.polygon(heart_points(cx, cy + m * .04, m * .5), fill=c)
        d.polygon(heart_points(cx, cy, m * .28), fill=hi)
    elif style == "knife":
        d.polygon([(cx, 0), (W - 1, H * .25), (W * .75, H * .65), (W * .25, H * .65), (0, H * .25)], fill=hi)
        d.polygon([(cx, 0), (W - 1, H * .25), (cx, H * .65)], fill=c)
        d.rectangle((W * .3, H * .65, W * .7, H - 1), fill=c)
    elif style == "note":
        # the head sits on the hit circle: radius 3 round (5, 13) of the 10 x 16 frame
        hx, hy, hr = W * .5, H * 13 / 16, W * .35
        d.rectangle((hx + hr * .7, H * .02, hx + hr, hy), fill=c)
        d.polygon([(hx + hr, H * .02), (W - 1, H * .14), (W - 1, H * .32), (hx + hr, H * .2)], fill=c)
        d.ellipse((hx - hr, hy - hr * .85, hx + hr, hy + hr * .85), fill=c)
        d.ellipse((hx - hr * .55, hy - hr * .45, hx + hr * .1, hy + hr * .2), fill=hi)
    elif style == "flame":
        d.polygon([(cx, 0), (W * .9, H * .55), (W * .8, H * .9), (cx, H - 1), (W * .2, H * .9),
                   (W * .1, H * .55)], fill=c)
        d.polygon([(cx, H * .3), (W * .7, H * .7), (cx, H * .95), (W * .3, H * .7)], fill=hi)
    elif style == "bird":
        d.polygon([(0, H * .3), (cx, H * .55), (W - 1, H * .3), (cx, H - 1)], fill=c)
        d.ellipse((cx - W * .14, 0, cx + W * .14, H * .35), fill=hi)
    elif style == "human":
        lw = max(1, W // 5)
        d.ellipse((W * .25, 0, W * .75, H * .3), fill=hi)
        d.line((cx, H * .3, cx, H * .7), fill=c, width=lw)
        d.line((0, H * .45, W - 1, H * .45), fill=c, width=lw)
        d.line((cx, H * .7, W * .1, H - 1), fill=c, width=lw)
        d.line((cx, H * .7, W * .9, H - 1), fill=c, width=lw)
    elif style == "appear":
        for i in range(8, 0, -1):
            a = int(255 * (1 - i / 9) ** 1.2)
            r = m / 2 * i / 8
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c + (a,))
    elif style == "glow":
        for i in range(10, 0, -1):
            r = m / 2 * i / 10
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=lighter(c, 1 - i / 10) + (int(255 * (1.1 - i / 10)),))
    elif style == "rose":
        for k in range(6):
            a = math.radians(k * 60)
            px, py = cx + m * .25 * math.cos(a), cy + m * .25 * math.sin(a)
            d.ellipse((px - m * .22, py - m * .22, px + m * .22, py + m * .22), fill=c)
        d.ellipse((cx - m * .18, cy - m * .18, cx + m * .18, cy + m * .18), fill=hi)
    elif style == "laser":
        d.rounded_rectangle((0, 0, W - 1, H - 1), radius=W / 2, fill=c)
        d.rounded_rectangle((W * .3, H * .06, W * .7, H * .94), radius=W / 5, fill=(255, 255, 255))
    elif style == "vanish":
        for k in range(8):
            a = math.radians(k * 45)
            px, py = cx + m * .36 * math.cos(a), cy + m * .36 * math.sin(a)
            d.ellipse((px - m * .1, py - m * .1, px + m * .1, py + m * .1), fill=c)
        d.ellipse((m * .2, m * .2, m * .8, m * .8), outline=c, width=max(1, m // 14))
    elif style == "shotbreak":
        d.ellipse((0, 0, W - 1, H - 1), outline=c, width=max(1, m // 8))
        d.line((0, cy, W - 1, cy), fill=c, width=max(1, m // 10))
        d.line((cx, 0, cx, H - 1), fill=c, width=max(1, m // 10))
    elif style == "graze":
        d.polygon(star_points(cx, cy, m / 2, m / 6, 4), fill=c)
    elif style == "marker":
        d.ellipse((0, 0, W - 1, H - 1), outline=c, width=max(2, m // 12))
        d.polygon(star_points(cx, cy, m * .42, m * .12, 4, -45), fill=c + (160,))
    elif style == "marker_up":
        d.polygon([(cx, 0), (W - 1, H - 1), (0, H - 1)], fill=c)
    else:
        raise KeyError(style)


SMALL = {"ball", "dball", "ring", "wedge", "talisman", "rice", "rice2", "star",
         "arrow", "drop", "hail", "shell", "kunai", "coin", "butterfly", "bean", "heart",
         "knife", "note", "flame", "bird", "human", "appear", "glow", "rose", "laser",
         "vanish", "shotbreak", "graze", "marker", "marker_up", "sball"}


def small(style, w, h, c, variant=0):
    k = SS if max(w, h) <= 128 else 1
    img = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
    shape(style, ImageDraw.Draw(img), w * k, h * k, c)
    if style in ("vanish", "shotbreak"):  # break animations: grow and fade, step by step
        img = grow_and_fade(img, variant)
    elif variant:  # animation frames keep their heading: they flicker and breathe
        img = breathe(img, style, variant)
    return img.resize((w, h), Image.LANCZOS) if k > 1 else img


# Per animated style: the point the frames scale about (fractions of the
# frame, from the top left), the (x, y) scales of frames 2, 3, 4 and their
# brightness.  Flames lick upward from their base, notes swell round their
# head, birds beat their wings, figures pulse.
BREATH = {
    "flame": ((.5, 1.0), [(1.0, .86), (.94, 1.0), (1.0, .92)], [.75, 1.0, .85]),
    "note": ((.5, 13 / 16), [(.9, .9), (.8, .8), (.9, .9)], [.85, .7, .85]),
    "bird": ((.5, .5), [(1.0, .7), (1.0, .45), (1.0, .7)], [1.0, 1.0, 1.0]),
    "human": ((.5, .5), [(.94, .94), (.88, .88), (.94, .94)], [.8, .65, .8]),
}


def breathe(img, style, variant):
    (px, py), scales, light = BREATH[style]
    sx, sy = scales[variant - 1]
    w, h = img.size
    nw, nh = max(1, round(w * sx)), max(1, round(h * sy))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(img.resize((nw, nh), Image.LANCZOS), (round(px * (w - nw)), round(py * (h - nh))))
    f = light[variant - 1]
    r, g, b, a = out.split()
    return Image.merge("RGBA", [ch.point(lambda v: int(v * f)) for ch in (r, g, b)] + [a])


def grow_and_fade(img, step, steps=8):
    t = step / (steps - 1)
    w, h = img.size
    sw, sh = max(1, int(w * (0.45 + 0.55 * t))), max(1, int(h * (0.45 + 0.55 * t)))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(img.resize((sw, sh), Image.LANCZOS), ((w - sw) // 2, (h - sh) // 2))
    alpha = out.getchannel("A").point(lambda a: int(a * (1.0 - 0.8 * t)))
    out.putalpha(alpha)
    return out


# --- larger pictures ------------------------------------------------------------

def blank(w, h, fill=(0, 0, 0, 0)):
    img = Image.new("RGBA", (w, h), fill)
    return img, ImageDraw.Draw(img)


def radial(w, h, c, inner=1.0, outer=0.0, power=1.0):
    img, d = blank(w, h)
    steps = max(8, min(w, h) // 4)
    for i in range(steps, 0, -1):
        t = i / steps
        a = outer + (inner - outer) * (1 - t) ** power
        rx, ry = w / 2 * t, h / 2 * t
        d.ellipse((w / 2 - rx, h / 2 - ry, w / 2 + rx, h / 2 + ry), fill=tuple(c[:3]) + (int(255 * a),))
    return img


def draw_poison(w, h, c):
    img, d = blank(w, h)
    d.polygon(star_points(w / 2, h / 2, w / 2, w / 3, 12), fill=(150, 60, 200))
    d.ellipse((w * .22, h * .22, w * .78, h * .78), fill=(90, 220, 90))
    for k in range(5):
        a = math.radians(k * 72)
        x, y = w / 2 + w * .15 * math.cos(a), h / 2 + h * .15 * math.sin(a)
        d.ellipse((x - w * .05, y - h * .05, x + w * .05, y + h * .05), fill=(40, 120, 40))
    return img


def draw_anchor(w, h, c):
    """An anchor on a solid disc that is the hit circle (radius 37 round the centre)."""
    k = 2
    img, d = blank(w * k, h * k)
    cx, cy, r = w * k / 2, h * k / 2, 37 * k
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=darker(c, .35), outline=lighter(c, .5), width=3 * k)
    fg = lighter(c, .8)
    lw = 6 * k
    d.ellipse((cx - r * .16, cy - r * .8, cx + r * .16, cy - r * .48), outline=fg, width=lw // 2)
    d.line((cx, cy - r * .5, cx, cy + r * .7), fill=fg, width=lw)
    d.line((cx - r * .38, cy - r * .3, cx + r * .38, cy - r * .3), fill=fg, width=lw)
    d.arc((cx - r * .68, cy - r * .3, cx + r * .68, cy + r * .72), 20, 160, fill=fg, width=lw)
    d.polygon([(cx - r * .76, cy + r * .2), (cx - r * .5, cy + r * .2), (cx - r * .64, cy), ], fill=fg)
    d.polygon([(cx + r * .76, cy + r * .2), (cx + r * .5, cy + r * .2), (cx + r * .64, cy)], fill=fg)
    return img.resize((w, h), Image.LANCZOS)


def draw_spark(w, h, c):
    img = radial(w, h, c, 0.7, 0.0)
    d = ImageDraw.Draw(img)
    d.polygon(star_points(w / 2, h / 2, w / 2, w / 10, 8), fill=c)
    d.polygon(star_points(w / 2, h / 2, w / 3, w / 14, 4, -45), fill=lighter(c, .8))
    return img


def draw_giant(w, h, c):
    """Huge boulder that rolls towards the top of the frame.  Its anchor and hit
    centre sit a quarter of the height below the top, and the boulder (as wide
    as the hit circle, 66 units) is drawn round it; dust trails behind."""
    img, d = blank(w, h)
    cx, cy, r = w / 2, h / 4, min(w / 2, h / 4) * .97
    for i in range(10):  # the dust trail, fading away from the boulder
        t = i / 10
        y = cy + r * .4 + (h - cy - r * .4) * t
        half = r * (.85 - .45 * t)
        d.ellipse((cx - half, y - r * .3, cx + half, y + r * .3), fill=lighter(c, .3) + (int(70 * (1 - t)),))
    pts = [(cx + r * (.94 + .06 * math.sin(k * 2.3)) * math.cos(math.radians(k * 30)),
            cy + r * (.94 + .06 * math.cos(k * 1.7)) * math.sin(math.radians(k * 30))) for k in range(12)]
    d.polygon(pts, fill=darker(c, .2))
    d.ellipse((cx - r * .55, cy - r * .55, cx + r * .55, cy + r * .55), fill=c)
    d.ellipse((cx - r * .25, cy - r * .5, cx + r * .2, cy - r * .05), fill=lighter(c, .6))
    return img


def draw_dark(w, h, c):
    img = radial(w, h, (30, 0, 40), 1.0, 0.0, 0.8)
    d = ImageDraw.Draw(img)
    d.ellipse((w * .3, h * .3, w * .7, h * .7), outline=c, width=max(1, w // 16))
    return img


def draw_giantbeam(w, h, c):
    img, d = blank(w, h)
    for i in range(12):
        t = i / 12
        x0 = w / 2 * t
        d.rectangle((x0, 0, w - 1 - x0, h - 1), fill=lighter(c, t * .9) + (int(90 + 165 * t),))
    return img


def draw_moon(w, h, c):
    img = radial(w, h, c, 0.5, 0.0)
    d = ImageDraw.Draw(img)
    d.ellipse((w * .15, h * .15, w * .85, h * .85), fill=c)
    d.ellipse((w * .35, h * .1, w * .95, h * .75), fill=(0, 0, 0, 0))
    return img


def draw_circle(w, h, c):
    img, d = blank(w, h)
    lw = max(2, w // 40)
    d.ellipse((lw, lw, w - lw, h - lw), outline=c, width=lw)
    d.ellipse((w * .12, h * .12, w * .88, h * .88), outline=c + (160,), width=lw)
    d.polygon(star_points(w / 2, h / 2, w * .4, w * .16, 6), outline=c)
    return img


def draw_enemy(w, h, damage, seed):
    c = hue(seed, 0, 0.6)
    img, d = blank(w, h)
    d.polygon([(w / 2, 0), (w - 1, h * .55), (w / 2, h - 1), (0, h * .55)], fill=c)
    d.ellipse((w * .3, h * .3, w * .7, h * .7), fill=lighter(c, .7))
    return flash(img) if damage else img


def draw_fairy(w, h, big):
    c = (255, 170, 210) if big else (150, 220, 255)
    img, d = blank(w, h)
    d.ellipse((0, h * .2, w * .45, h * .6), fill=lighter(c, .5) + (180,))
    d.ellipse((w * .55, h * .2, w - 1, h * .6), fill=lighter(c, .5) + (180,))
    d.polygon([(w / 2, h * .3), (w * .72, h - 1), (w * .28, h - 1)], fill=c)
    d.ellipse((w * .35, h * .05, w * .65, h * .35), fill=(255, 224, 196))
    return img


def draw_doll(w, h, seed):
    c = hue(seed + 3, 0, 0.5)
    img, d = blank(w, h)
    d.rectangle((w * .25, h * .4, w * .75, h - 1), fill=c)
    d.ellipse((w * .25, 0, w * .75, h * .45), fill=(255, 228, 200))
    d.rectangle((w * .2, 0, w * .8, h * .12), fill=darker(c, .4))
    return img


def draw_orb(w, h, seed):
    """A banded sphere: a coloured ball with a pale equator band and a highlight."""
    a = (230, 60, 60) if seed == 1 else (60, 90, 230)
    img, d = blank(w, h)
    d.ellipse((0, 0, w - 1, h - 1), fill=a)
    d.rectangle((1, h * .42, w - 2, h * .58), fill=(250, 250, 250))
    d.ellipse((w * .2, h * .12, w * .42, h * .34), fill=(255, 255, 255))
    return img


def draw_spirit(w, h, damage):
    img = radial(w, h, (120, 200, 255), 0.9, 0.1)
    ImageDraw.Draw(img).ellipse((w * .3, h * .3, w * .7, h * .7), fill=(230, 245, 255))
    return flash(img) if damage else img


def flash(img):
    """Damage look: the same picture washed towards white."""
    white = Image.new("RGBA", img.size, (255, 255, 255, 0))
    white.putalpha(img.getchannel("A"))
    return Image.blend(img, white, 0.55)


BOSS_SHAPES = 7


def draw_boss(w, h, code, damage):
    """Boss frame: silhouette and colour by the picture code."""
    ss, bb = code.split("_")
    index = int(ss) * 10 + int(bb[0]) * 3 + int(bb[1])
    c = hue(index, 0, 0.7)
    img, d = blank(w, h)
    kind = index % BOSS_SHAPES
    body = [(w * .5, h * .2), (w * .85, h * .85), (w * .15, h * .85)]
    if kind == 1:
        body = [(w * .3, h * .25), (w * .7, h * .25), (w * .95, h * .9), (w * .05, h * .9)]
    elif kind == 2:
        body = [(w * .5, h * .22), (w * .9, h * .5), (w * .7, h * .95), (w * .3, h * .95), (w * .1, h * .5)]
    d.polygon(body, fill=c)
    if kind in (3, 4):  # wings
        d.polygon([(w * .45, h * .35), (0, h * .1), (w * .1, h * .65)], fill=lighter(c, .4))
        d.polygon([(w * .55, h * .35), (w - 1, h * .1), (w * .9, h * .65)], fill=lighter(c, .4))
    if kind in (4, 5):  # horns
        d.polygon([(w * .38, h * .1), (w * .3, 0), (w * .45, h * .08)], fill=darker(c))
        d.polygon([(w * .62, h * .1), (w * .7, 0), (w * .55, h * .08)], fill=darker(c))
    if kind == 6:  # halo
        d.ellipse((w * .25, 0, w * .75, h * .1), outline=(255, 240, 120), width=3)
    d.ellipse((w * .36, h * .06, w * .64, h * .3), fill=(255, 226, 200))
    # No code written on the figure: a player would read it as the game's own.
    # Each boss differs by its colour and shape instead.
    return flash(img) if damage else img


SHIP_SHAPES = [
    [(.5, 0), (1, .9), (.5, .7), (0, .9)],
    [(.5, 0), (.8, .5), (1, 1), (.5, .8), (0, 1), (.2, .5)],
    [(.3, 0), (.7, 0), (1, .7), (.6, 1), (.4, 1), (0, .7)],
    [(.5, 0), (.65, .4), (1, .55), (.65, .7), (.6, 1), (.4, 1), (.35, .7), (0, .55), (.35, .4)],
    [(.5, 0), (1, .35), (.75, 1), (.25, 1), (0, .35)],
    [(.4, 0), (.6, 0), (.6, .3), (1, .6), (1, .8), (.6, .7), (.5, 1), (.4, .7), (0, .8), (0, .6), (.4, .3)],
    [(.5, 0), (.9, .2), (.7, .55), (1, 1), (.5, .8), (0, 1), (.3, .55), (.1, .2)],
]


def draw_ship(w, h, n):
    c = CHARA_COLOURS[n - 1]
    k = SS
    img, d = blank(w * k, h * k)
    pts = SHIP_SHAPES[(n - 1) % len(SHIP_SHAPES)]
    if n > len(SHIP_SHAPES):  # second round: mirrored upside-down tail fins
        pts = pts + [(.5, .9)]
    d.polygon([(x * (w * k - 1), y * (h * k - 1)) for x, y in pts], fill=c, outline=(255, 255, 255), width=k)
    d.ellipse((w * k * .38, h * k * .3, w * k * .62, h * k * .55), fill=(255, 255, 255))
    return img.resize((w, h), Image.LANCZOS)


def draw_standing(w, h, c):
    """Character portrait: a standing figure in the upper part of the picture.
    The select screen writes the name and the bomb ratings over the lower
    part, so nothing is drawn there."""
    img, d = blank(w, h, (0, 0, 0, 0))
    top = h * .6
    # The head stands a little below the top edge: the largest portrait
    # reaches up under the special-feature line.
    d.ellipse((w * .1, h * .02, w * .9, top), fill=lighter(c, .75) + (110,))
    d.polygon([(w * .5, h * .3), (w * .82, top), (w * .18, top)], fill=c)
    d.rectangle((w * .32, h * .34, w * .68, h * .43), fill=darker(c, .3))
    d.ellipse((w * .38, h * .14, w * .62, h * .33), fill=(255, 226, 200))
    return img


def draw_caption(w, h, text, plate, colour=(255, 255, 255)):
    img, d = blank(w, h)
    if plate == "bar":
        d.rounded_rectangle((0, 4, w - 1, h - 5), radius=10, fill=(30, 40, 90, 230), outline=(240, 220, 120), width=2)
        fit_text(d, (14, 8, w - 14, h - 9), text, colour)
    elif plate == "button":
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=6, fill=(40, 40, 60, 220), outline=(255, 255, 255), width=2)
        fit_text(d, (4, 4, w - 4, h - 4), text, colour)
    elif plate == "stamp":
        d.rounded_rectangle((2, 2, w - 3, h - 3), radius=8, outline=(255, 60, 60), width=5)
        fit_text(d, (12, 10, w - 12, h - 10), text, (255, 60, 60), (60, 0, 0))
    elif plate == "line":
        d.rectangle((0, h * .15, w - 1, h * .85), fill=(255, 255, 255, 90))
        fit_text(d, (6, h * .2, w - 6, h * .8), text, (255, 255, 255), (120, 0, 40))
    elif plate == "caution":
        d.rectangle((0, 0, w - 1, h - 1), fill=(250, 220, 40, 220))
        for x in range(-h, w, 24):
            d.polygon([(x, h - 1), (x + 12, h - 1), (x + 12 + h, 0), (x + h, 0)], fill=(30, 30, 30, 220))
        d.rectangle((w * .15, h * .12, w * .85, h * .88), fill=(250, 220, 40, 255))
        fit_text(d, (w * .17, h * .14, w * .83, h * .86), text, (40, 20, 0), (255, 255, 255))
    elif plate == "hud":
        hud_caption(img, text, colour)
    else:  # bare text, for logos
        fit_text(d, (2, 2, w - 2, h - 2), text, colour)
    return img


def draw_bombbutton(w, h):
    """The bomb button: a ring to tap, all but clear inside, with a small bomb
    at the top and no word.  Whatever stands under it stays readable: the
    bullets, the lives and bombs counters when they share its corner (their
    digits lie in its middle and cross its lower right rim, which is drawn
    faint there) and in the upper right the score, drawn over its middle."""
    k = SS
    img, d = blank(w * k, h * k)
    W, H = w * k, h * k
    d.ellipse((0, 0, W - 1, H - 1), fill=(200, 40, 70, 40))
    box = (k, k, W - 1 - k, H - 1 - k)
    d.arc(box, 110, 20, fill=(40, 0, 20, 230), width=3 * k)    # the rim, dark edged
    d.arc(box, 110, 20, fill=(255, 255, 255, 255), width=2 * k)
    d.arc(box, 20, 110, fill=(255, 255, 255, 90), width=k)      # faint where digits cross
    bx, by, r = W / 2, H * .2, W * .1                           # the bomb, fuse to the upper right
    d.line((bx + r * .5, by - r * .5, bx + r * 1.3, by - r * 1.3), fill=(255, 220, 120, 255), width=k)
    d.ellipse((bx - r, by - r, bx + r, by + r), fill=(40, 30, 50, 230), outline=(255, 255, 255, 230), width=k)
    return img.resize((w, h), Image.LANCZOS)


def hud_caption(img, text, colour):
    """A HUD caption of a few pixels: narrow letters without an outline (an
    outline would eat the room they need) on a dark chip that keeps them
    readable over any background.  The word is set as tall as the chip holds
    and, if it is wider than the chip, pressed sideways (never below 75 %),
    so it is always whole."""
    w, h = img.size
    ImageDraw.Draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=3, fill=(0, 0, 0, 150))
    for size in range(h, 5, -1):
        f = ImageFont.truetype(NARROW, size)
        l, t, r, b = f.getbbox(text)
        if b - t <= h - 2 and (r - l) * 0.75 <= w - 1:
            break
    else:
        raise ValueError(f"HUD caption {text!r} does not fit {w} x {h}")
    word = Image.new("RGBA", (r - l, b - t), (0, 0, 0, 0))
    ImageDraw.Draw(word).text((-l, -t), text, font=f, fill=colour)
    if word.width > w - 1:
        word = word.resize((w - 1, word.height), Image.LANCZOS)
    img.alpha_composite(word, ((w - word.width) // 2, (h - word.height) // 2))


def draw_menuarrow(w, h):
    img, d = blank(w * SS, h * SS)
    W, H = w * SS, h * SS
    d.polygon([(W / 2, H * .05), (W * .95, H * .6), (W * .65, H * .6), (W * .65, H * .95),
               (W * .35, H * .95), (W * .35, H * .6), (W * .05, H * .6)],
              fill=(255, 255, 255), outline=(40, 40, 80), width=SS * 2)
    return img.resize((w, h), Image.LANCZOS)


def wrapped_noise(w, h, cells, seed, stretch=1):
    """Soft value noise (a greyscale "L" picture) that repeats across both edges:
    a grid of cells x cells * h / w random values, smoothly resized with wrapped
    neighbours.  stretch > 1 draws it out sideways, like strata."""
    gw, gh = max(1, cells // stretch), max(1, cells * h // w)
    grid = Image.new("L", (gw, gh))
    state = seed * 2654435761 + 12345
    values = []
    for _ in range(gw * gh):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        values.append(state >> 23)
    grid.putdata(values)
    wrapped = Image.new("L", (gw * 3, gh * 3))
    for i in range(3):
        for j in range(3):
            wrapped.paste(grid, (i * gw, j * gh))
    return wrapped.resize((w * 3, h * 3), Image.BICUBIC).crop((w, h, 2 * w, 2 * h))


def at_luminance(c, target):
    """The colour c scaled to the given luminance (0..255), so every stage's
    hue comes out equally dim."""
    lum = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
    return tuple(min(255, int(v * target / max(1.0, lum))) for v in c[:3])


def texture_between(w, h, dark, light, mask):
    """An opaque w x h picture going from colour dark to colour light as mask does."""
    return Image.composite(Image.new("RGBA", (w, h), light + (255,)), Image.new("RGBA", (w, h), dark + (255,)), mask)


def draw_tile(w, h, n):
    """Stage background tile; repeats vertically without a seam.  A dim,
    low-contrast mottled texture with faint strata: nothing round, nothing
    bright, so no part of it reads as a bullet."""
    c = at_luminance(hue(n, 12, 0.45), 52)
    coarse = wrapped_noise(w, h, 5, n * 7 + 1, stretch=2)
    fine = wrapped_noise(w, h, 20, n * 7 + 2)
    mask = Image.blend(coarse, fine, 0.35)
    img = texture_between(w, h, darker(c, .3), lighter(c, .08), mask)
    d = ImageDraw.Draw(img)
    for y in range(0, h, 32):  # faint straight strata, 256 / 32 so the seam holds
        d.line((0, y + (n * 5) % 32, w, y + (n * 5) % 32), fill=darker(c, .2) + (255,), width=1)
    return img


def draw_overlay(w, h, n):
    """Spell-card background, turned and scaled 2.4 behind the bullets: dark,
    low contrast, with thin faint lines only."""
    c = at_luminance(hue(n + 5, 12, 0.6), 36)
    img = texture_between(w, h, darker(c, .35), c, wrapped_noise(w, h, 8, n * 11 + 3))
    d = ImageDraw.Draw(img)
    line = lighter(c, .07) + (255,)
    cx, cy = w / 2, h / 2
    for k in range(12):  # faint rays and a thin star, one pixel wide
        a = math.radians(k * 30 + n * 7)
        d.line((cx + w * .08 * math.cos(a), cy + h * .08 * math.sin(a),
                cx + w * .5 * math.cos(a), cy + h * .5 * math.sin(a)), fill=line, width=1)
    d.polygon(star_points(cx, cy, w * .45, w * .28, 6, n * 7), outline=line, width=1)
    return img


def draw_backdrop(w, h, c):
    img, d = blank(w, h)
    for y in range(h):
        t = y / (h - 1)
        d.line((0, y, w, y), fill=tuple(int(v * (0.35 + 0.4 * t)) for v in c[:3]) + (255,))
    return img


def draw_menu_backdrop(w, h, n):
    """The set-up screens' backdrop: a light, warm, low-contrast stone grey.
    Their texts are white, green, red and magenta with a black outline, but also
    dark blue and purple; on this mid-light neutral the outlines carry the light
    colours and the dark ones stand out by themselves."""
    top, bottom = (172, 164, 152), (148, 140, 130)
    img, d = blank(w, h)
    for y in range(h):
        t = y / (h - 1)
        d.line((0, y, w, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    grain = wrapped_noise(w, h, 16, n + 29).point(lambda v: 128 + (v - 128) // 12)
    return Image.composite(img, Image.blend(img, Image.new("RGBA", (w, h), (0, 0, 0, 255)), 0.06), grain)


def star_mark(d, box, fill, outline, width):
    x0, y0, x1, y1 = box
    r = min(x1 - x0, y1 - y0) / 2
    d.polygon(star_points((x0 + x1) / 2, (y0 + y1) / 2 + r * .08, r, r * .42), fill=fill, outline=outline, width=width)


def moon_mark(d, box, fill, outline, width):
    """A crescent lying on its back, horns up: a disc with a smaller one cut
    out of its upper part."""
    x0, y0, x1, y1 = box
    r = min(x1 - x0, y1 - y0) / 2
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    W, H = int(x1 + 2), int(y1 + 2)
    disc = Image.new("L", (W, H), 0)
    ImageDraw.Draw(disc).ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    cut = Image.new("L", (W, H), 0)
    ImageDraw.Draw(cut).ellipse((cx - r * .86, cy - r * 1.25, cx + r * .86, cy + r * .47), fill=255)
    shape = ImageChops.subtract(disc, cut)
    edge = ImageChops.subtract(shape, shape.filter(ImageFilter.MinFilter(2 * width + 1)))
    d.bitmap((0, 0), shape, fill=fill)
    d.bitmap((0, 0), edge, fill=outline)


# The extra and phantasm stages have no number a player knows them by: their
# panels carry a mark of their own where the main stages show their number.
STAGE_MARKS = {20: star_mark, 30: moon_mark}


def draw_stagecard(w, h, n, name):
    c = hue(n, 31, 0.6, 0.85)
    img, d = blank(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=16, fill=darker(c, .55) + (235,), outline=c, width=4)
    if n in STAGE_MARKS:
        k = SS
        mark, md = blank(w * k, h * k)
        STAGE_MARKS[n](md, (w * .3 * k, h * .08 * k, w * .7 * k, h * .6 * k), lighter(c, .5), (0, 0, 0), 2 * k)
        img.alpha_composite(mark.resize((w, h), Image.LANCZOS))
    else:
        fit_text(d, (w * .2, h * .08, w * .8, h * .6), f"{n:02d}", lighter(c, .5))
    fit_text(d, (w * .1, h * .62, w * .9, h * .88), name, (255, 255, 255))
    return img


def draw_lockmark(w, h):
    """A stage or boss that is not open yet: a padlock in outline over a faint
    veil, no word.  It stands in the upper two thirds: on the stage panels
    that is over the stage's mark, which shows through the lock's body, and
    the stage's name below it stays clear; on boss practice the boss shows
    through it."""
    k = SS
    img, d = blank(w * k, h * k)
    W, H = w * k, h * k
    steel, edge = (225, 230, 245), (20, 20, 40)
    bw, bh = H * .46, H * .34                                # the body
    bx0, by0 = W / 2 - bw / 2, H * .66 - bh
    sw = H * .3                                              # the shackle's span
    top = H * .04
    for colour, line in ((edge, 5 * k), (steel, 2 * k)):
        d.arc((W / 2 - sw / 2, top, W / 2 + sw / 2, top + sw), 180, 360, fill=colour + (200,), width=line)
        for x in (W / 2 - sw / 2 + line / 2, W / 2 + sw / 2 - line / 2):
            d.line((x, top + sw / 2, x, by0 + k), fill=colour + (200,), width=line)
    d.rounded_rectangle((bx0, by0, bx0 + bw, by0 + bh), radius=H * .06, fill=steel + (40,), outline=edge + (200,),
                        width=5 * k)
    d.rounded_rectangle((bx0 + 1.5 * k, by0 + 1.5 * k, bx0 + bw - 1.5 * k, by0 + bh - 1.5 * k), radius=H * .05,
                        outline=steel + (200,), width=2 * k)
    kx, ky = W / 2, by0 + bh * .4                            # the keyhole
    d.ellipse((kx - 2.5 * k, ky - 2.5 * k, kx + 2.5 * k, ky + 2.5 * k), fill=edge + (170,))
    d.polygon([(kx - k, ky), (kx + k, ky), (kx + 1.5 * k, ky + bh * .3), (kx - 1.5 * k, ky + bh * .3)],
              fill=edge + (170,))
    return img.resize((w, h), Image.LANCZOS)


def draw_gradient(w, h, at_right):
    """The wall that bullets bounce off: a bright line at the anchored edge (the
    right one of _01, the left one of _02), fading away across the zone behind."""
    img, d = blank(w, h)
    for x in range(w):
        dist = w - 1 - x if at_right else x
        if dist < 3:
            fill = (255, 255, 255, 255)
        elif dist < 6:
            fill = (170, 240, 255, 210)
        else:
            t = max(0.0, 1 - (dist - 6) / (w / 2))
            fill = (120, 210, 255, int(120 * t * t))
        d.line((x, 0, x, h), fill=fill)
    return img


def draw_icon(w, h, c, kind):
    img, d = blank(w * SS, h * SS)
    W, H = w * SS, h * SS
    if kind == "heart":
        d.polygon(heart_points(W / 2, H / 2, W * .5), fill=c, outline=(255, 255, 255), width=SS)
    elif kind == "star":
        d.polygon(star_points(W / 2, H / 2, W / 2, W / 4.5), fill=c, outline=(255, 255, 255), width=SS)
    else:
        d.ellipse((0, 0, W - 1, H - 1), fill=c, outline=(80, 80, 80), width=SS)
    return img.resize((w, h), Image.LANCZOS)


def draw_misc(style, w, h, ctx):
    c = ctx["colour"]
    if style == "fill":
        return Image.new("RGBA", (w, h), tuple(c[:3]) + (ctx.get("alpha", 255),))
    if style == "gauge":
        img, d = blank(w, h)
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=h // 2, outline=c, width=2, fill=(0, 0, 0, 120))
        return img
    if style == "gaugering":
        img, d = blank(w, h)
        lw = max(3, w // 20)
        d.ellipse((lw, lw, w - lw, h - lw), outline=c, width=lw)
        return img
    if style == "diffusion":
        return radial(w, h, c, 0.9, 0.0, 0.5)
    if style == "burst":
        img = radial(w, h, c, 1.0, 0.0, 0.7)
        ImageDraw.Draw(img).polygon(star_points(w / 2, h / 2, w / 2, w / 8, 8), fill=c + (200,))
        return img
    if style == "strip":  # the control strip under the field: a plain panel, no words
        img, d = blank(w, h, (24, 24, 40, 255))
        d.line((0, 1, w, 1), fill=(200, 200, 230), width=2)
        for y in range(4, h):
            t = (y - 4) / max(1, h - 5)
            d.line((0, y, w, y), fill=(int(30 - 12 * t), int(30 - 12 * t), int(50 - 16 * t)), width=1)
        return img
    if style == "band":
        img, d = blank(w, h, (255, 255, 255, 200))
        d.rectangle((0, 0, w - 1, h - 1), outline=(200, 200, 255), width=3)
        return img
    if style == "plate":
        img, d = blank(w, h)
        d.polygon([(0, 0), (w - 1, 0), (w * .9, h - 1), (0, h - 1)], fill=(20, 20, 60, 210))
        d.line((0, h - 2, w * .9, h - 2), fill=(255, 220, 120), width=2)
        return img
    if style == "slider":
        img, d = blank(w, h)
        fill = (80, 200, 255) if ctx["name"].startswith("sliderProgress") else (90, 90, 110)
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=h // 2, fill=fill, outline=(255, 255, 255), width=1)
        return img
    raise KeyError(style)


BIG = {"poison": draw_poison, "anchor": draw_anchor, "spark": draw_spark,
       "giant": draw_giant, "dark": draw_dark, "giantbeam": draw_giantbeam, "moon": draw_moon,
       "circle": draw_circle}


def draw(style, w, h, ctx):
    c = ctx["colour"]
    if style in SMALL:
        return small(style, w, h, c, ctx.get("variant", 0))
    if style in BIG:
        return BIG[style](w, h, c)
    if style == "boss":
        return draw_boss(w, h, ctx["code"], ctx["damage"])
    if style == "enemy":
        return draw_enemy(w, h, ctx["damage"], ctx["seed"])
    if style == "spirit":
        return draw_spirit(w, h, ctx["damage"])
    if style == "fairy":
        return draw_fairy(w, h, ctx.get("big", 0))
    if style == "doll":
        return draw_doll(w, h, ctx["seed"])
    if style == "orb":
        return draw_orb(w, h, ctx["seed"])
    if style == "ship":
        return draw_ship(w, h, ctx["chara"])
    if style == "portrait":
        n = ctx["chara"]
        return draw_standing(w, h, CHARA_COLOURS[n - 1])
    if style == "shotcard":
        n = ctx["seed"]
        chara = (n + 1) // 2
        return draw_caption(w, h, f"{CHARA_NAMES[chara - 1]} {'A' if n % 2 else 'B'}", "button",
                            lighter(CHARA_COLOURS[chara - 1], .3))
    if style == "tile":
        return draw_tile(w, h, ctx["seed"])
    if style == "overlay":
        return draw_overlay(w, h, ctx["seed"])
    if style == "backdrop":
        return draw_backdrop(w, h, c)
    if style == "menubackdrop":
        return draw_menu_backdrop(w, h, ctx["seed"])
    if style == "stagecard":
        return draw_stagecard(w, h, ctx["seed"], ctx["caption"])
    if style == "lockmark":
        return draw_lockmark(w, h)
    if style == "bombbutton":
        return draw_bombbutton(w, h)
    if style == "gradient":
        return draw_gradient(w, h, ctx["name"].endswith("01.png"))
    if style == "caption":
        return draw_caption(w, h, ctx["caption"], ctx.get("plate", "none"))
    if style == "menuarrow":
        return draw_menuarrow(w, h)
    if style == "icon":
        return draw_icon(w, h, c, ctx["shape"])
    return draw_misc(style, w, h, ctx)
