#!/usr/bin/python3
"""Extract every asset name that the design documents mention.

Usage: extract_asset_names.py DESIGN_DOCS_DIR OUT_FILE [--check]

With --check nothing is written: the exit status says whether OUT_FILE still
holds exactly the names the documents give.

Collects the quoted names ending in .png, .plist, .fnt, .ttf and .m4a, expands
the ranges written as "x_01.png" .. "x_09.png" (or "to"), and builds the names
that tables compose from codes: boss pictures and their damage frames, boss
portraits, stage music and the language variants of the road-stage logos.
The result is sorted, one name a line.
"""
import pathlib
import re
import sys

EXT = r"(?:png|plist|fnt|ttf|m4a)"
QUOTED = re.compile(r'"([A-Za-z0-9][A-Za-z0-9_/]*\.' + EXT + r')"')
RANGE = re.compile(r'"([A-Za-z0-9_/]*?)(\d+)(\.' + EXT + r')"\s*(?:\.\.|to)\s*"([A-Za-z0-9_/]*?)(\d+)(\.' + EXT + r')"')
CODE = re.compile(r"\b(\d\d)_(\d\d)\b")


def expand_ranges(text):
    names = set()
    for m in RANGE.finditer(text):
        pre1, a, suf1, pre2, b, suf2 = m.groups()
        if pre1 != pre2 or suf1 != suf2 or len(a) != len(b):
            continue
        lo, hi = int(a), int(b)
        if lo > hi or hi - lo > 40:
            continue
        for n in range(lo, hi + 1):
            names.add(f"{pre1}{n:0{len(a)}d}{suf1}")
    return names


def boss_picture_codes(text):
    """Codes of the boss-picture list: '01_11, 01_21, ...; 04_11 to 04_71 (seven ...)'."""
    m = re.search(r"one per boss picture code.*?in this order:(.*?)For example", text, re.S)
    if not m:
        return []
    body = m.group(1)
    codes = []
    for part in re.split(r"[;,]", body):
        part = part.strip()
        r = re.match(r"(\d\d)_(\d)1 to (\d\d)_(\d)1", part)
        if r:
            stage, first, last = r.group(1), int(r.group(2)), int(r.group(4))
            codes += [f"{stage}_{d}1" for d in range(first, last + 1)]
            continue
        codes += [f"{s}_{k}" for s, k in CODE.findall(part)]
    return codes


def music_codes(text):
    """Codes of the music-room track table: rows '| title | TT | KV, KV, ... |'."""
    m = re.search(r"\| title \| TT \| KV of tracks.*?\n((?:\|.*\n)+)", text)
    codes = []
    if not m:
        return codes
    for row in m.group(1).splitlines():
        cells = [c.strip() for c in row.strip("|").split("|")]
        if len(cells) != 3 or not cells[1].isdigit():
            continue
        codes += [f"{cells[1]}_{kv.strip()}" for kv in cells[2].split(",")]
    return codes


def logo_variants():
    names = set()
    for prefix in ("logo_stage_ex", "logo_stage_ph"):
        for n in (1, 2, 3):
            names.add(f"{prefix}_{n}.png")
            for lang in ("ch", "rs", "sp"):
                if prefix == "logo_stage_ph" and lang == "ch" and n == 3:
                    continue  # Chinese shows the plain third logo of this stage
                names.add(f"{prefix}_{lang}_{n}.png")
    return names


def extract(doc_dir):
    text = "\n".join(p.read_text(encoding="utf-8") for p in sorted(pathlib.Path(doc_dir).glob("*.md")))
    names = set(QUOTED.findall(text)) | expand_ranges(text)
    boss_codes = boss_picture_codes(text)
    for code in boss_codes:
        names.add(f"stage_boss_{code}.png")
        names.add(f"stage_boss_damage_{code}.png")
    tracks = music_codes(text)
    for code in tracks:
        names.add(f"bgm_stage_{code}.m4a")
        if int(code[:2]) <= 10:
            names.add(f"boss_{code}.png")
    names |= logo_variants()
    return sorted(names), len(boss_codes), len(tracks)


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    if len(args) != 2:
        sys.exit("usage: extract_asset_names.py DESIGN_DOCS_DIR OUT_FILE [--check]")
    names, nboss, ntracks = extract(args[0])
    if nboss != 80 or ntracks != 77:
        sys.exit(f"unexpected table sizes: {nboss} boss codes, {ntracks} stage tracks")
    text = "".join(n + "\n" for n in names)
    out = pathlib.Path(args[1])
    if "--check" in sys.argv:
        old = out.read_text(encoding="utf-8") if out.exists() else ""
        if old != text:
            added = sorted(set(names) - set(old.split()))
            gone = sorted(set(old.split()) - set(names))
            sys.exit(f"{out} is stale: {len(added)} new names {added[:10]}, {len(gone)} gone {gone[:10]}")
        print(f"{out}: {len(names)} names, up to date")
        return
    out.write_text(text, encoding="utf-8")
    print(f"{len(names)} names")


if __name__ == "__main__":
    main()
