#!/usr/bin/python3
"""Generate Velmora's placeholder asset pack from the manifest.

Usage: gen_assets.py --assets ASSETS_DIR --out OUT_DIR [--jobs N]

ASSETS_DIR holds names.txt (every name the game uses), manifest.txt (how each
name is made) and captions.txt (texts baked into pictures).  OUT_DIR receives
the pack, flat except for fonts/, and index.tsv: one row per name with its
kind, size, sheet and the file that holds it.  The output depends only on
the inputs: running twice gives the same bytes.
"""
import argparse
import io
import multiprocessing
import os
import pathlib
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_draw  # noqa: E402
import asset_field  # noqa: E402
import asset_formats  # noqa: E402
import asset_sound  # noqa: E402

PARTICLE_TEXTURE = "particle_dot.png"
STAGE_GROUP = {s: (1 + (s - 1) // 3 if s <= 9 else 4) for s in list(range(1, 11)) + [20, 30]}
CHARA_KEYS = [n.lower() for n in asset_draw.CHARA_NAMES]


class Row:
    def __init__(self, line_no, fields):
        if len(fields) != 6:
            raise ValueError(f"manifest line {line_no}: want 6 columns, got {len(fields)}")
        self.line_no = line_no
        self.regex = re.compile(fields[0])
        self.kind = fields[1]
        self.size = None if fields[2] == "-" else tuple(int(v) for v in fields[2].split("x"))
        self.sheets = [] if fields[3] == "-" else fields[3].split(",")
        self.style = fields[4]
        self.args = {}
        if fields[5] != "-":
            for item in fields[5].split():
                key, _, value = item.partition("=")
                self.args[key] = value


def read_manifest(path):
    rows = []
    for no, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split(None, 5)
        rows.append(Row(no, fields))
    return rows


def read_captions(path):
    caps = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            name, text = line.split("\t", 1)
            caps[name] = text
    return caps


def subst(text, match):
    return re.sub(r"\{(\d)\}", lambda m: match.group(int(m.group(1))), text)


def chara_of(name):
    m = re.match(r"(?:player|ply_shot)_(\d\d)\.", name)
    if m:
        return int(m.group(1))
    m = re.match(r"my(?:shot|bomb)_([a-z]+)", name)
    if m:
        return CHARA_KEYS.index(m.group(1)) + 1
    return 0


def context(name, row, match, captions):
    """Everything a drawing style may need about one name."""
    args = {k: subst(v, match) for k, v in row.args.items()}
    digits = re.findall(r"\d+", name)
    ctx = {"name": name, "seed": int(digits[0]) if digits else 0, "chara": chara_of(name),
           "damage": args.get("damage") == "1", "big": int(args.get("big", 0)),
           "plate": args.get("plate", "none"), "shape": args.get("shape", ""),
           "letter": args.get("letter", ""), "alpha": int(args.get("alpha", 255)),
           "hit": float(args.get("hit", 0)),
           "inner": tuple(int(v) for v in args["inner"].split("x")) if "inner" in args else None,
           "caption": captions.get(name, "")}
    col = args.get("col")
    if args.get("white") == "1":
        ctx["colour"] = (255, 255, 255)
    elif col == "name":
        ctx["colour"] = asset_draw.PALETTE[int(digits[-1]) % 10]
    elif col is not None:
        ctx["colour"] = asset_draw.PALETTE[int(col) % 10]
    elif ctx["chara"]:
        ctx["colour"] = asset_draw.CHARA_COLOURS[ctx["chara"] - 1]
    else:
        ctx["colour"] = (255, 255, 255)
    code = args.get("code") or next((g for g in match.groups() if g and re.fullmatch(r"\d\d_\d\d", g)), None)
    ctx["code"] = code
    if re.match(r"(en|onpu)_\d\d_0\d|bird_0\d|human_0\d|(eb|ms)_break_0\d", name):
        ctx["variant"] = int(digits[-1]) - 1
    if row.style in ("caption", "stagecard") and not ctx["caption"]:
        raise ValueError(f"{name}: no caption in captions.txt")
    return ctx


def resolve_sheets(name, row, match):
    out = []
    for token in row.sheets:
        if token == "enemylist*":
            out += [f"enemylist0{g}.plist" for g in range(1, 5)]
        elif token == "enemylist@stage":
            stage = int(next(g for g in match.groups() if g).split("_")[0])
            out.append(f"enemylist0{STAGE_GROUP[stage]}.plist")
        elif token == "ply_shot@chara":
            out.append(f"ply_shot_{chara_of(name):02d}.plist")
        else:
            out.append(token + ".plist")
    return out


def plan(names, rows, captions):
    """Match every name; returns the job list.  Raises on unmatched names."""
    frames = {}      # name -> (w, h, style, ctx, [sheets])
    files = []       # (name, row, match)
    missing = []
    for name in names:
        frame_row = file_row = None
        for row in rows:
            m = row.regex.fullmatch(name)
            if not m:
                continue
            if row.kind == "frame" and frame_row is None:
                frame_row = (row, m)
            elif row.kind != "frame" and file_row is None:
                file_row = (row, m)
        if frame_row is None and file_row is None:
            missing.append(name)
            continue
        if frame_row:
            row, m = frame_row
            frames[name] = (row.size, row.style, context(name, row, m, captions), resolve_sheets(name, row, m))
        if file_row:
            files.append((name, file_row[0], file_row[1]))
    if missing:
        raise ValueError("names without a manifest row:\n  " + "\n  ".join(missing))

    sheets = {}
    for name, (size, style, ctx, lists) in frames.items():
        for sheet in lists:
            sheets.setdefault(sheet, []).append(name)
    jobs = []
    textures = set()
    for name, row, m in files:
        if row.kind == "sheet":
            if name not in sheets:
                raise ValueError(f"sheet {name} has no frames")
            texture = subst(row.args["texture"], m)
            textures.add(texture)
            members = [(f, frames[f][0], frames[f][1], frames[f][2]) for f in sorted(sheets.pop(name))]
            jobs.append(("sheet", name, texture, members))
        elif row.kind == "image" and row.style == "sameframe":
            if name not in frames:
                raise ValueError(f"{name}: sameframe without a frame row")
            size, style, ctx, _ = frames[name]
            jobs.append(("image", name, size, style, ctx))
        elif row.kind == "image":
            jobs.append(("image", name, row.size, row.style, context(name, row, m, captions)))
        elif row.kind == "texture":
            pass  # checked below: written by its sheet
        else:
            jobs.append((row.kind, name, row.style, {k: subst(v, m) for k, v in row.args.items()}))
    if sheets:
        raise ValueError(f"frame lists not named in names.txt: {sorted(sheets)}")
    for name, row, m in files:
        if row.kind == "texture" and name not in textures:
            raise ValueError(f"texture {name} is not written by any sheet")
    jobs.append(("particle_texture", PARTICLE_TEXTURE))
    return jobs


def png_bytes(img):
    buf = io.BytesIO()
    img.save(buf, "PNG", optimize=False, compress_level=9)
    return buf.getvalue()


def draw(style, w, h, ctx):
    return asset_field.STYLES[style](w, h, ctx) if style in asset_field.STYLES else asset_draw.draw(style, w, h, ctx)


def picture(size, style, ctx):
    w, h = size
    if ctx.get("inner"):
        # The shape at its own size, centred on a larger clear frame.
        iw, ih = ctx["inner"]
        img = asset_draw.Image.new("RGBA", (w, h), (0, 0, 0, 0))
        img.paste(draw(style, iw, ih, ctx), ((w - iw) // 2, (h - ih) // 2))
    else:
        img = draw(style, w, h, ctx)
    if img.size != (w, h):
        raise ValueError(f"{ctx['name']}: style {style} drew {img.size}, want {(w, h)}")
    return img


def run_job(job):
    """Returns ([(relative path, bytes)], [index rows])."""
    kind, name = job[0], job[1]
    if kind == "sheet":
        _, _, texture, members = job
        width, height, places = asset_formats.pack([(f, s[0], s[1]) for f, s, _, _ in members])
        page = asset_draw.Image.new("RGBA", (width, height), (0, 0, 0, 0))
        rects, rows = {}, []
        for frame, size, style, ctx in members:
            x, y = places[frame]
            page.paste(picture(size, style, ctx), (x, y))
            rects[frame] = (x, y) + size
            rows.append((frame, "frame", size[0], size[1], name, texture))
        rows.append((name, "sheet", width, height, "-", name))
        rows.append((texture, "texture", width, height, "-", texture))
        return [(name, asset_formats.frame_list_plist(texture, (width, height), rects)),
                (texture, png_bytes(page))], rows
    if kind == "image":
        _, _, size, style, ctx = job
        return [(name, png_bytes(picture(size, style, ctx)))], [(name, "image", size[0], size[1], "-", name)]
    if kind == "particle_texture":
        img = asset_formats.particle_texture()
        return [(name, png_bytes(img))], [(name, "texture", img.width, img.height, "-", name)]
    _, _, style, args = job
    if kind == "particle":
        colour = asset_draw.PALETTE[int(args.get("col", 1))]
        data = asset_formats.particle_plist(style, float(args["dur"]), colour, PARTICLE_TEXTURE)
        return [(name, data)], [(name, "particle", 0, 0, "-", name)]
    if kind == "font":
        page_name = pathlib.Path(name).stem + ".png"
        text, page = asset_formats.bitmap_font(asset_draw.BOLD, int(args["size"]), page_name)
        page_path = str(pathlib.Path(name).parent / page_name)
        return ([(name, text.encode("ascii")), (page_path, png_bytes(page))],
                [(name, "font", 0, 0, "-", name), (page_path, "texture", page.width, page.height, "-", page_path)])
    if kind == "ttf":
        data = pathlib.Path(asset_draw.FONT_DIR, args["source"]).read_bytes()
        return [(name, data)], [(name, "ttf", 0, 0, "-", name)]
    if kind in ("sound", "music"):
        wav = name[:-4] + ".wav"
        data = asset_sound.music(name, float(args["sec"])) if kind == "music" else asset_sound.effect(name)
        return [(wav, data)], [(name, kind, 0, 0, "-", wav)]
    raise ValueError(f"{name}: unknown kind {kind}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    opt = ap.parse_args()
    src = pathlib.Path(opt.assets)
    names = [n for n in (src / "names.txt").read_text(encoding="utf-8").split() if n]
    try:
        jobs = plan(names, read_manifest(src / "manifest.txt"), read_captions(src / "captions.txt"))
    except ValueError as err:
        sys.exit(f"gen_assets: {err}")
    out = pathlib.Path(opt.out)
    tmp = out.with_name(out.name + ".tmp")
    shutil.rmtree(tmp, ignore_errors=True)
    tmp.mkdir(parents=True)
    # biggest jobs first so the pool finishes together
    order = sorted(jobs, key=lambda j: (j[0] not in ("sheet", "music"), j[1]))
    with multiprocessing.get_context("fork").Pool(max(1, opt.jobs)) as pool:
        results = pool.map(run_job, order, chunksize=1)
    index = []
    for written, rows in results:
        for rel, data in written:
            path = tmp / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
        index += rows
    index.sort()
    with open(tmp / "index.tsv", "w", encoding="utf-8") as f:
        f.write("name\tkind\twidth\theight\tsheet\tfile\n")
        for row in index:
            f.write("\t".join(str(v) for v in row) + "\n")
    shutil.rmtree(out, ignore_errors=True)
    tmp.rename(out)
    print(f"gen_assets: {len(index)} entries in {out}")


if __name__ == "__main__":
    main()
