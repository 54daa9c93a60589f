"""File formats of the placeholder pack: sheet packing and frame lists,
particle definitions and the bitmap font.  Everything here is deterministic:
no clocks, no dictionaries in arbitrary order."""
import plistlib

from PIL import Image, ImageDraw, ImageFont

PAD = 2  # transparent gap between packed frames


def pack(sizes, max_width=1024):
    """Shelf packing.  sizes: list of (name, w, h).  Returns (W, H, {name: (x, y)})
    with W and H powers of two.  Taller frames first, then name, so the result
    depends only on the input."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    width = max([max_width] + [w + 2 * PAD for _, w, _ in sizes])
    x = y = shelf = 0
    places = {}
    for name, w, h in order:
        if x + w + PAD > width:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x + PAD, y + PAD)
        x += w + PAD
        shelf = max(shelf, h + PAD)
    height = y + shelf + PAD
    p2 = 1
    while p2 < height:
        p2 *= 2
    return width, p2, places


def frame_list_plist(texture, size, frames):
    """Frame list in plist format 2.  frames: {name: (x, y, w, h)}."""
    def rect(x, y, w, h):
        return "{{%d,%d},{%d,%d}}" % (x, y, w, h)

    entries = {}
    for name in sorted(frames):
        x, y, w, h = frames[name]
        entries[name] = {
            "frame": rect(x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": rect(0, 0, w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    doc = {
        "frames": entries,
        "metadata": {
            "format": 2,
            "realTextureFileName": texture,
            "size": "{%d,%d}" % size,
            "textureFileName": texture,
        },
    }
    return plistlib.dumps(doc, sort_keys=True)


# Particle systems: (emitter shape, per-style numbers).  Keys are the standard
# Particle Designer ones.
PARTICLE_STYLES = {
    "drift":   dict(maxParticles=60, speed=30, speedVariance=15, angle=90, angleVariance=40,
                    particleLifespan=3.0, startParticleSize=12, finishParticleSize=4,
                    gravityy=-5, sourcePositionVariancex=160, sourcePositionVariancey=240),
    "implode": dict(maxParticles=80, speed=-120, speedVariance=20, angle=0, angleVariance=180,
                    particleLifespan=0.8, startParticleSize=10, finishParticleSize=28,
                    sourcePositionVariancex=90, sourcePositionVariancey=90),
    "burst":   dict(maxParticles=120, speed=180, speedVariance=80, angle=0, angleVariance=180,
                    particleLifespan=0.7, startParticleSize=24, finishParticleSize=2,
                    sourcePositionVariancex=4, sourcePositionVariancey=4),
}


def particle_plist(style, duration, rgb, texture):
    p = {
        "maxParticles": 100, "duration": float(duration), "emitterType": 0,
        "gravityx": 0.0, "gravityy": 0.0, "speed": 100.0, "speedVariance": 0.0,
        "angle": 90.0, "angleVariance": 0.0, "particleLifespan": 1.0,
        "particleLifespanVariance": 0.2, "startParticleSize": 16.0,
        "startParticleSizeVariance": 4.0, "finishParticleSize": 4.0,
        "finishParticleSizeVariance": 0.0, "sourcePositionVariancex": 0.0,
        "sourcePositionVariancey": 0.0, "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0,
        "rotationEndVariance": 0.0, "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
        "blendFuncSource": 770, "blendFuncDestination": 1,
        "textureFileName": texture,
    }
    for key, value in PARTICLE_STYLES[style].items():
        p[key] = float(value) if isinstance(value, float) or key != "maxParticles" else value
    r, g, b = (c / 255.0 for c in rgb)
    for prefix, alpha in (("start", 1.0), ("finish", 0.0)):
        p[prefix + "ColorRed"], p[prefix + "ColorGreen"], p[prefix + "ColorBlue"] = r, g, b
        p[prefix + "ColorAlpha"] = alpha
        for ch in ("Red", "Green", "Blue", "Alpha"):
            p[prefix + "ColorVariance" + ch] = 0.1 if prefix == "start" and ch != "Alpha" else 0.0
    return plistlib.dumps(p, sort_keys=True)


def particle_texture(size=32):
    """Soft white dot that the particle colours tint."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5 / c
            a = max(0.0, 1.0 - d) ** 1.5
            px[x, y] = (255, 255, 255, int(round(255 * a)))
    return img


def bitmap_font(font_path, size, page_name):
    """AngelCode BMFont text descriptor and its page for printable ASCII
    (32..126) plus the multiplication sign the HUD puts before counts."""
    font = ImageFont.truetype(font_path, size)
    chars = list(range(32, 127)) + [0xD7]
    ascent, descent = font.getmetrics()
    line_h = ascent + descent
    cells = {}
    for ch in chars:
        left, top, right, bottom = font.getbbox(chr(ch))
        advance = int(round(font.getlength(chr(ch))))
        cells[ch] = (max(1, right - left), max(1, bottom - top), left, top, advance)
    width, height, places = pack([(str(ch), w + 2, h + 2) for ch, (w, h, *_rest) in cells.items()], 512)
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(page)
    lines = [
        f'info face="VelmoraPlaceholder" size={size} bold=1 italic=0 charset="" unicode=1 '
        f'stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1',
        f"common lineHeight={line_h} base={ascent} scaleW={width} scaleH={height} pages=1 packed=0",
        f'page id=0 file="{page_name}"',
        f"chars count={len(chars)}",
    ]
    for ch in chars:
        w, h, left, top, advance = cells[ch]
        x, y = places[str(ch)]
        # outline then fill, like the game's outlined labels
        draw.text((x + 1 - left, y + 1 - top), chr(ch), font=font, fill=(255, 255, 255, 255),
                  stroke_width=0)
        lines.append(f"char id={ch} x={x} y={y} width={w + 2} height={h + 2} "
                     f"xoffset={left - 1} yoffset={top - 1} xadvance={advance} page=0 chnl=15")
    return "\n".join(lines) + "\n", page
