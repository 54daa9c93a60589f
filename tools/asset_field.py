"""Drawing styles of the pictures that sit on the play field over the bullets:
the ship's hit markers, its shots and bomb parts, the boss portraits of a
card's start and the field-wide effects of some cards.  They must never hide
what the player dodges, so most are translucent and the big ones keep a clear
centre.  The big glowing bullets are here too: many of them drawn additively
over one another must not wash the field out either.  STYLES maps a style name to draw(w, h, ctx) -> RGBA image of w x h.
Pictures point up; "up" in the game's anchors is the top of the picture."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import asset_draw
from asset_draw import CHARA_COLOURS, darker, fit_text, hue, lighter, star_points

WHITE = (255, 255, 255)
OUTLINE = (16, 16, 24)
# Bomb parts and player shots stay about half transparent at their strongest.
BOMB_ALPHA = 128
SHOT_ALPHA = 130


def canvas(w, h, k):
    img = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def finish(img, w, h, blur=0):
    """Down to w x h; a blur (in final pixels) softens strokes into glows."""
    if blur:
        img = img.filter(ImageFilter.GaussianBlur(blur * img.width / w))
    return img.resize((w, h), Image.LANCZOS) if img.size != (w, h) else img


def ss_of(w, h):
    return 4 if max(w, h) <= 128 else 2


def rgba(c, a):
    return tuple(c[:3]) + (int(a),)


def ring(d, cx, cy, r, width, fill):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=fill, width=max(1, int(width)))


def disc(d, cx, cy, r, fill):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def cap_alpha(img, peak):
    """Scale the alpha so its strongest pixel is `peak`."""
    a = img.getchannel("A")
    top = a.getextrema()[1]
    if top > 0:
        img.putalpha(a.point(lambda v: v * peak // top))
    return img


# --- field-wide effects -----------------------------------------------------------

def draw_spotlight(w, h, ctx):
    """The darkening that follows the ship: clear round the ship, dark beyond.
    At its smallest scale (1.8) the field stays clear for about 50 units round
    the ship (28 pixels of the picture), fading to dark by 80."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    cx, cy = (w - 1) / 2, (h - 1) / 2
    clear, edge, dark = 28.0, 44.0, 235
    c = ctx["colour"]
    for y in range(h):
        for x in range(w):
            r = math.hypot(x - cx, y - cy)
            t = min(1.0, max(0.0, (r - clear) / (edge - clear)))
            px[x, y] = rgba(c, dark * t * t * (3 - 2 * t))
    return img


def draw_seal(w, h, ctx):
    """The spell-start seal: a ring with a square and spokes, so the copy
    turned 45 degrees over it makes an eight-pointed star."""
    k = ss_of(w, h)
    img, d = canvas(w, h, k)
    W, H = w * k, h * k
    cx, cy, r = W / 2, H / 2, min(W, H) / 2 - 2 * k
    c = ctx["colour"]
    lw = 2 * k
    ring(d, cx, cy, r, lw, rgba(c, 200))
    ring(d, cx, cy, r * .62, lw, rgba(lighter(c, .4), 170))
    square = [polar(cx, cy, r, a) for a in (-90, 0, 90, 180)]
    d.line(square + square[:1], fill=rgba(lighter(c, .5), 210), width=3 * lw, joint="curve")
    for a in (-90, 0, 90, 180):
        d.line((polar(cx, cy, r * .2, a), polar(cx, cy, r * .62, a)), fill=rgba(c, 170), width=2 * lw)
        disc(d, *polar(cx, cy, r, a), r * .08, rgba(lighter(c, .6), 230))
    return finish(img, w, h)


# --- big glowing bullets ----------------------------------------------------------
# Suns, glows and big and mid-sized balls fill a card's field by the dozen,
# most of them drawn additively over each other, the boss and the HUD.  Each
# is an opaque body as wide as its hit circle, ringed by a darker rim so the
# edge reads, inside a faint halo of its own colour that lets what lies under
# it show through.  Nothing is near-white: the HUD's numbers are white, and
# light bodies would pile up into a white field.

GLOW_HALO_ALPHA = 96  # the halo's strongest, just outside the rim


def glow_body_colour(c):
    """The kind's colour, kept off white: the white kinds turn a dim silver,
    the others lose nearly all of their white part (their lowest channel) at
    the same peak, so that even a ring of them fired from one point and
    drawn additively stays coloured."""
    if min(c[:3]) > 150:  # the white kinds: two overlapping still read as grey
        return (96, 104, 150)
    low = min(c[:3]) * .85
    peak = max(c[:3])
    top = peak - low
    return tuple(int((v - low) * peak / top) for v in c[:3])


def luminance(c):
    return .2126 * c[0] + .7152 * c[1] + .0722 * c[2]


def glow_highlight(c, least=100):
    """A brighter spot of the same colour: its channels scaled up, with only
    as much white added as a dark hue (blue, purple) needs to outshine the
    stage backgrounds."""
    h = tuple(min(255, int(v * 1.35)) for v in c)
    lum = luminance(h)
    if lum >= least:
        return h
    return lighter(h, (least - lum) / (255 - lum))


def draw_glow_bullet(w, h, ctx):
    """A glowing round bullet of the manifest's hit radius (hit=, in frame
    pixels) on a frame of w x h."""
    k = ss_of(w, h)
    img, d = canvas(w, h, k)
    W, H = w * k, h * k
    cx, cy = W / 2, H / 2
    body = glow_body_colour(ctx["colour"])
    r_body = (ctx["hit"] + max(.75, ctx["hit"] * .06)) * k
    r_out = min(W, H) / 2
    steps = max(6, int((r_out - r_body) / k))
    for i in range(steps, 0, -1):
        t = i / steps  # 1 at the frame's edge
        disc(d, cx, cy, r_body + (r_out - r_body) * t, rgba(body, GLOW_HALO_ALPHA * (1 - t) ** 1.5))
    disc(d, cx, cy, r_body, rgba(darker(body, .45), 255))
    disc(d, cx, cy, r_body - max(1.0, ctx["hit"] * .12) * k, rgba(body, 255))
    disc(d, cx - r_body * .2, cy - r_body * .2, r_body * .45, rgba(glow_highlight(body), 255))
    return finish(img, w, h)


# --- items ------------------------------------------------------------------------

# The outline every item has and no bullet: bullets are rimmed in their own
# colour, a darker one or white, and no bullet is lime.
ITEM_RIM = (170, 255, 20)


def draw_item(w, h, ctx):
    """An item reads as an item at a glance, even among bullets of its colour:
    a tile with the item's letter, or for the small shower item a plump star,
    always inside the lime outline."""
    c = ctx["colour"]
    k = 4
    img, d = canvas(w, h, k)
    W, H = w * k, h * k
    if ctx["letter"]:
        d.rounded_rectangle((0, 0, W - 1, H - 1), radius=W / 5, fill=c, outline=ITEM_RIM, width=int(1.5 * k))
        fit_text(d, (W * .15, H * .1, W * .85, H * .9), ctx["letter"], WHITE, darker(c, .5))
    else:
        d.polygon(star_points(W / 2, H * .54, W / 2, W / 3.4), fill=c, outline=ITEM_RIM, width=int(1.25 * k))
    return finish(img, w, h)


# --- the ship ------------------------------------------------------------------

def draw_hit_ring(w, h, ctx):
    """The marker round the ship: a white ring with a dark outline, which
    reads on ships of every colour."""
    k = 4
    img, d = canvas(w, h, k)
    cx, cy = w * k / 2, h * k / 2
    r = min(w, h) * k / 2 - 1.5 * k
    ring(d, cx, cy, r + k * .5, 3.5 * k, OUTLINE + (255,))
    ring(d, cx, cy, r - .25 * k, 1.5 * k, WHITE + (255,))
    return finish(img, w, h)


def draw_hit_dot(w, h, ctx):
    """The hit point itself: a white dot with a dark outline."""
    k = 8
    img, d = canvas(w, h, k)
    cx, cy = w * k / 2, h * k / 2
    r = min(w, h) * k / 2
    disc(d, cx, cy, r - .3 * k, OUTLINE + (255,))
    disc(d, cx, cy, r - 1.6 * k, WHITE + (255,))
    return finish(img, w, h)


def draw_player_shot(w, h, ctx):
    """The ship's shots: translucent streaks with a bright head, a shape no
    enemy bullet has.  Sub shots (second digit 2) are twin streaks, the
    square segments a chevron."""
    c = ctx["colour"]
    k = 4
    img, d = canvas(w, h, k)
    W, H = w * k, h * k
    sub = ctx["name"][-6] == "2"
    glow, core = lighter(c, .25), lighter(c, .8)
    if w == h:  # the square sub-shot segments
        for i, a in enumerate((90, 150)):
            y = H * (.3 + .25 * i)
            d.line(((W * .1, y + H * .25), (W / 2, y), (W * .9, y + H * .25)), fill=rgba(glow, a),
                   width=int(W * .12), joint="curve")
        img = finish(img, w, h, blur=.6)
        return cap_alpha(img, SHOT_ALPHA)
    xs = (W * .3, W * .7) if sub else (W / 2,)
    half = W * (.14 if sub else .3)
    for x in xs:
        # a spindle tapering to a point at both ends, its head near the top
        d.polygon([(x, 0), (x + half, H * .22), (x + half * .35, H - 1), (x - half * .35, H - 1),
                   (x - half, H * .22)], fill=rgba(glow, 150))
        d.polygon([(x, H * .04), (x + half * .45, H * .22), (x, H * .8), (x - half * .45, H * .22)],
                  fill=rgba(core, 255))
    img = finish(img, w, h, blur=.4)
    # the tail fades out behind the head
    ramp = Image.linear_gradient("L").resize((w, h)).point(lambda v: 255 - int(v * .65))
    img.putalpha(ImageChops.multiply(img.getchannel("A"), ramp))
    return cap_alpha(img, SHOT_ALPHA)


# --- bomb parts -------------------------------------------------------------------
# Most parts are drawn additively and many are tinted by the game: the tinted
# ones are drawn white so the tint comes through as given.

def bomb_orb(W, H, d, c):
    """First character: orbs that circle the ship and burst at the target: a
    soft glow with a four-pointed glint, nothing like a ring bullet.  Drawn in
    the middle half of its frame: the orbs come by the dozen."""
    cx, cy, r = W / 2, H / 2, min(W, H) * .17
    for i in range(8, 0, -1):
        disc(d, cx, cy, r * i / 8, rgba(WHITE, 150 * (1 - i / 9) ** 1.5))
    d.polygon(star_points(cx, cy, min(W, H) * .24, min(W, H) * .03, 4), fill=rgba(WHITE, 255))


def bomb_beam(W, H, d, c):
    """Second character: the beam column, standing on its foot (the bottom)."""
    for i in range(16):
        t = i / 16
        x0 = W / 2 * t
        d.rectangle((x0, 0, W - 1 - x0, H - 1), fill=rgba(WHITE, 20 + 140 * t ** 2))
    for y in range(0, int(H * .06)):  # fade out at the top end
        d.line((0, y, W, y), fill=(0, 0, 0, 0))


def bomb_streak(W, H, d, c):
    """Second character: the streaks that rise from the ship."""
    d.rounded_rectangle((W * .43, 0, W * .57, H - 1), radius=W * .07, fill=rgba(c, 120))
    d.rounded_rectangle((W * .47, H * .05, W * .53, H * .75), radius=W * .03, fill=rgba(lighter(c, .7), 255))


def bomb_ring(W, H, d, c, marks=0, spikes=0, inner=0.0, halo=True):
    """A thin ring at the edge of the frame; marks and spikes show its turn."""
    cx, cy = W / 2, H / 2
    r = min(W, H) / 2 * .92
    lw = max(2, min(W, H) * (.035 if halo else .022))
    for i in range(3 if halo else 0, 0, -1):  # a faint halo just inside the ring
        ring(d, cx, cy, r - lw * i, lw * 1.2, rgba(c, 16 + 12 * (3 - i)))
    ring(d, cx, cy, r, lw * 1.4, rgba(c, 255))
    if inner:
        ring(d, cx, cy, r * inner, lw, rgba(c, 200))
    for m in range(marks):
        a = m * 360 / marks
        d.line((polar(cx, cy, r * .9, a), polar(cx, cy, r * 1.0, a)), fill=rgba(c, 255), width=int(lw * 1.5))
    for m in range(spikes):
        a = m * 360 / spikes
        d.polygon([polar(cx, cy, r, a - 4), polar(cx, cy, r * .55, a), polar(cx, cy, r, a + 4)], fill=rgba(c, 150))


def bomb_knife(W, H, d, c):
    """Fourth character: knives standing on their foot, blade up."""
    blade = lighter(c, .75)
    d.polygon([(W / 2, 0), (W * .85, H * .2), (W * .7, H * .68), (W * .3, H * .68), (W * .15, H * .2)], fill=rgba(blade, 255))
    d.line((W / 2, H * .06, W / 2, H * .64), fill=rgba(c, 255), width=max(1, int(W * .1)))
    d.rectangle((W * .12, H * .68, W * .88, H * .74), fill=rgba(c, 255))
    d.rectangle((W * .38, H * .74, W * .62, H - 1), fill=rgba(darker(c, .2), 255))


def bomb_wheel(W, H, d, c, blades):
    """Fifth character: a wheel of curved blades round the ship, clear at the hub."""
    cx, cy = W / 2, H / 2
    r_in, r_out = min(W, H) * .16, min(W, H) * .47
    for b in range(blades):
        a0 = b * 360 / blades
        edge = [polar(cx, cy, r_in + (r_out - r_in) * s / 8, a0 + 45 * s / 8) for s in range(9)]
        back = [polar(cx, cy, r_in + (r_out - r_in) * s / 8, a0 + 45 * s / 8 - 35 * (1 - s / 8) ** .7)
                for s in range(8, -1, -1)]
        d.polygon(edge + back, fill=rgba(lighter(c, .3), 110))
        d.line(edge, fill=rgba(lighter(c, .7), 255), width=max(2, int(W * .02)))
    ring(d, cx, cy, r_out, max(2, W * .012), rgba(c, 160))


def bomb_slash(W, H, d, c):
    """Sixth character: a slash across the frame."""
    cx, cy = W * .8, H * .8
    for width, a in ((.5, 90), (.28, 180), (.12, 255)):
        outer = [polar(cx, cy, W * .75, 180 + 90 * s / 16) for s in range(17)]
        inner = [polar(cx + W * .05, cy + H * .05, W * (.75 - width * .25), 180 + 90 * s / 16) for s in range(16, -1, -1)]
        d.polygon(outer + inner, fill=rgba(lighter(c, .4 if a < 255 else .8), a))


def bomb_aura(W, H, d, c):
    """Seventh character: a flickering ring of flames round the ship."""
    cx, cy = W / 2, H / 2
    r0, r1 = min(W, H) * .18, min(W, H) * .49
    pts = []
    for i in range(48):
        r = r1 if i % 2 == 0 else r0 + (r1 - r0) * (.35 + .25 * math.sin(i * 1.7))
        pts.append(polar(cx, cy, r * (1 - .08 * (i % 6 == 0)), i * 7.5))
    d.polygon(pts, fill=rgba(lighter(c, .45), 150))
    disc(d, cx, cy, r0 * 1.3, (0, 0, 0, 0))
    ring(d, cx, cy, r0 * 1.3, W * .015, rgba(lighter(c, .7), 255))


def bomb_blast(W, H, d, c):
    """Eighth character: a burst ring with rays, clear in the middle."""
    cx, cy = W / 2, H / 2
    r = min(W, H) / 2 * .95
    for m in range(16):
        a = m * 22.5
        d.polygon([polar(cx, cy, r, a - 5), polar(cx, cy, r * (.45 if m % 2 else .6), a), polar(cx, cy, r, a + 5)],
                  fill=rgba(lighter(c, .4), 170))
    ring(d, cx, cy, r, W * .03, rgba(lighter(c, .6), 255))
    ring(d, cx, cy, r * .8, W * .012, rgba(lighter(c, .3), 180))


def bomb_circle(W, H, d, c, points):
    """Ninth character: a turning magic circle, clear in the middle."""
    cx, cy = W / 2, H / 2
    r = min(W, H) / 2 * .94
    lw = max(2, W * .018)
    ring(d, cx, cy, r, lw * 1.5, rgba(c, 255))
    ring(d, cx, cy, r * .8, lw, rgba(c, 220))
    star = star_points(cx, cy, r * .8, r * .8 * math.cos(math.pi * 2 / points) / math.cos(math.pi / points), points)
    d.line(star + star[:1], fill=rgba(c, 200), width=int(lw), joint="curve")
    for m in range(points):
        disc(d, *polar(cx, cy, r * .9, m * 360 / points + 180 / points), lw * 1.6, rgba(c, 255))


def bomb_sparks(W, H, d, c):
    """Tenth character: sparks that open from the rings' centre."""
    cx, cy = W / 2, H / 2
    for m in range(10):
        a = m * 36 + (m % 2) * 12
        r0, r1 = W * (.18 + .06 * (m % 3)), W * (.4 + .06 * (m % 2))
        d.line((polar(cx, cy, r0, a), polar(cx, cy, r1, a)), fill=rgba(WHITE, 255), width=max(2, int(W * .03)))


def bomb_pulse(W, H, d, c):
    """Eleventh character: a pulse ring in mid-field."""
    bomb_ring(W, H, d, c, inner=.82, halo=False)


def bomb_cross(W, H, d, c):
    """Twelfth character: crosses flying out, the long arm behind."""
    lw = W * .24
    d.rectangle((W / 2 - lw / 2, 0, W / 2 + lw / 2, H - 1), fill=rgba(lighter(c, .4), 255))
    d.rectangle((0, H * .22, W - 1, H * .22 + lw), fill=rgba(lighter(c, .4), 255))
    d.rectangle((W / 2 - lw / 5, H * .05, W / 2 + lw / 5, H * .9), fill=rgba(lighter(c, .8), 255))


def bomb_butterfly(W, H, d, c, pale):
    """Thirteenth character: butterflies on widening spirals."""
    wing = lighter(c, .55 if pale else .2)
    d.ellipse((W * .04, H * .08, W * .5, H * .58), fill=rgba(wing, 220))
    d.ellipse((W * .5, H * .08, W * .96, H * .58), fill=rgba(wing, 220))
    d.ellipse((W * .14, H * .48, W * .5, H * .92), fill=rgba(wing, 170))
    d.ellipse((W * .5, H * .48, W * .86, H * .92), fill=rgba(wing, 170))
    d.rectangle((W * .46, H * .15, W * .54, H * .85), fill=rgba(lighter(c, .85), 255))


BOMB_PARTS = {
    "tolvie_01": bomb_orb,
    "grenda_01": bomb_beam,
    "grenda_02": bomb_streak,
    "ovlin_01": lambda W, H, d, c: bomb_ring(W, H, d, WHITE),
    "delphe_01": lambda W, H, d, c: bomb_knife(W, H, d, (170, 190, 230)),
    "delphe_02": bomb_knife,
    "quilla_01": lambda W, H, d, c: bomb_wheel(W, H, d, c, 3),
    "quilla_02": lambda W, H, d, c: bomb_wheel(W, H, d, c, 4),
    "quilla_03": lambda W, H, d, c: bomb_wheel(W, H, d, c, 5),
    "bastre_01": bomb_slash,
    "nerth_01": bomb_aura,
    "valko_01": bomb_blast,
    "himbel_01": lambda W, H, d, c: bomb_circle(W, H, d, WHITE, 6),
    "himbel_02": lambda W, H, d, c: bomb_circle(W, H, d, c, 5),
    "ostrid_01": lambda W, H, d, c: bomb_ring(W, H, d, WHITE, marks=12, halo=False),
    "ostrid_02": bomb_sparks,
    "murrow_01": bomb_pulse,
    "pellane_01": bomb_cross,
    "drossa_01": lambda W, H, d, c: bomb_butterfly(W, H, d, c, False),
    "drossa_02": lambda W, H, d, c: bomb_butterfly(W, H, d, c, True),
}


# Parts that pile up (two beams on one column, three wheels, two dozen
# butterflies from one point) are fainter each.
BOMB_PEAK = {"grenda_01": 80, "quilla_01": 110, "quilla_02": 110, "quilla_03": 110,
             "drossa_01": 100, "drossa_02": 100}


def draw_bomb_part(w, h, ctx):
    key = ctx["name"][len("mybomb_"):-len(".png")]
    k = ss_of(w, h)
    img, d = canvas(w, h, k)
    BOMB_PARTS[key](w * k, h * k, d, CHARA_COLOURS[ctx["chara"] - 1])
    return cap_alpha(finish(img, w, h, blur=.5), BOMB_PEAK.get(key, BOMB_ALPHA))


# --- boss portraits ------------------------------------------------------------

def draw_boss_figure(w, h, ctx):
    """The boss seen at a card's start: a translucent figure in the upper half
    of the picture, its look picked by the picture code.  Nothing is drawn in
    the lower half, where the practice screen writes its records."""
    ss, bb = ctx["code"].split("_")
    index = int(ss) * 10 + int(bb[0]) * 3 + int(bb[1])
    c = hue(index, 0, 0.7)
    k = 2
    img, d = canvas(w, h, k)
    W, H = w * k, h * k
    top = H * .49
    d.ellipse((W * .08, H * .02, W * .92, top), fill=rgba(lighter(c, .75), 70))
    kind = index % asset_draw.BOSS_SHAPES
    if kind in (3, 4):  # wings
        d.polygon([(W * .45, H * .2), (W * .04, H * .06), (W * .12, H * .4)], fill=rgba(lighter(c, .4), 160))
        d.polygon([(W * .55, H * .2), (W * .96, H * .06), (W * .88, H * .4)], fill=rgba(lighter(c, .4), 160))
    body = [(W * .5, H * .17), (W * .82, top), (W * .18, top)] if kind != 1 else \
        [(W * .36, H * .18), (W * .64, H * .18), (W * .86, top), (W * .14, top)]
    d.polygon(body, fill=rgba(c, 200))
    d.rectangle((W * .33, H * .2, W * .67, H * .27), fill=rgba(darker(c, .3), 200))
    if kind in (4, 5):  # horns
        d.polygon([(W * .4, H * .07), (W * .33, 0), (W * .46, H * .06)], fill=rgba(darker(c), 200))
        d.polygon([(W * .6, H * .07), (W * .67, 0), (W * .54, H * .06)], fill=rgba(darker(c), 200))
    if kind == 6:  # halo
        d.ellipse((W * .3, H * .005, W * .7, H * .05), outline=(255, 240, 120, 200), width=3 * k)
    d.ellipse((W * .39, H * .04, W * .61, H * .2), fill=(255, 226, 200, 200))
    return cap_alpha(finish(img, w, h), 190)


STYLES = {
    "spotlight": draw_spotlight, "seal": draw_seal,
    "hitring": draw_hit_ring, "hitdot": draw_hit_dot, "playershot": draw_player_shot,
    "bombpart": draw_bomb_part, "bossfigure": draw_boss_figure, "glowball": draw_glow_bullet,
    "item": draw_item,
}
