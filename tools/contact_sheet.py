#!/usr/bin/python3
"""Contact sheets of a generated asset folder, for looking at the pack.

Usage: contact_sheet.py ASSET_DIR OUT_DIR
Writes OUT_DIR/bullets.png (every frame of the bullet and vanish lists) and
OUT_DIR/pictures.png (every other frame and loose picture), each cell labelled
with its name.
"""
import pathlib
import plistlib
import sys

from PIL import Image, ImageDraw, ImageFont

CELL, LABEL, COLS = 96, 12, 16
BULLET_SHEETS = ("bulletlist", "bulletvanish")


def frames(asset_dir):
    """(name, image, is_bullet) for every frame, in name order."""
    out = []
    for plist in sorted(asset_dir.glob("*.plist")):
        doc = plistlib.loads(plist.read_bytes())
        if "frames" not in doc:
            continue  # a particle definition
        page = Image.open(asset_dir / doc["metadata"]["textureFileName"]).convert("RGBA")
        for name, f in sorted(doc["frames"].items()):
            x, y, w, h = (int(v) for v in f["frame"].replace("{", "").replace("}", "").split(","))
            out.append((f"{name} ({plist.stem})", page.crop((x, y, x + w, y + h)), plist.name.startswith(BULLET_SHEETS)))
    return out


def loose_pictures(asset_dir):
    textures = set()
    for plist in asset_dir.glob("*.plist"):
        doc = plistlib.loads(plist.read_bytes())
        textures.add(doc.get("metadata", {}).get("textureFileName"))
    return [(p.name, Image.open(p).convert("RGBA"), False)
            for p in sorted(asset_dir.glob("*.png")) if p.name not in textures]


def sheet(cells):
    rows = (len(cells) + COLS - 1) // COLS
    out = Image.new("RGBA", (COLS * CELL, rows * (CELL + LABEL)), (40, 40, 48, 255))
    d = ImageDraw.Draw(out)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 8)
    for i, (name, img, _) in enumerate(cells):
        x0, y0 = (i % COLS) * CELL, (i // COLS) * (CELL + LABEL)
        for k in range(0, CELL, 8):  # checkerboard shows transparency
            for j in range(0, CELL, 8):
                if (k + j) // 8 % 2:
                    d.rectangle((x0 + k, y0 + j, x0 + k + 7, y0 + j + 7), fill=(56, 56, 66, 255))
        scale = min((CELL - 4) / img.width, (CELL - 4) / img.height)
        scale = min(scale, 4.0)
        w, h = max(1, int(img.width * scale)), max(1, int(img.height * scale))
        thumb = img.resize((w, h), Image.NEAREST if scale > 1 else Image.LANCZOS)
        out.alpha_composite(thumb, (x0 + (CELL - w) // 2, y0 + (CELL - h) // 2))
        d.text((x0 + 2, y0 + CELL), name[:22], font=font, fill=(230, 230, 230, 255))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, dst = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    dst.mkdir(parents=True, exist_ok=True)
    all_frames = frames(src)
    bullets = [c for c in all_frames if c[2]]
    others = [c for c in all_frames if not c[2]] + loose_pictures(src)
    sheet(bullets).save(dst / "bullets.png")
    sheet(others).save(dst / "pictures.png")
    print(f"{len(bullets)} bullet frames, {len(others)} other pictures -> {dst}")


if __name__ == "__main__":
    main()
