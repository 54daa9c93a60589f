#!/usr/bin/python3
"""Run the asset generator twice into fresh folders and compare every byte.

Usage: check_deterministic.py SOURCE_DIR
"""
import hashlib
import pathlib
import subprocess
import sys
import tempfile


def digest(folder):
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def main():
    src = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        runs = []
        for k in (1, 2):
            out = pathlib.Path(tmp, f"run{k}")
            subprocess.run([sys.executable, str(src / "tools/gen_assets.py"), "--assets", str(src / "assets"),
                            "--out", str(out), "--jobs", str(2 + k)], check=True, stdout=subprocess.DEVNULL)
            runs.append(digest(out))
    a, b = runs
    differ = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
    if differ or not a:
        sys.exit(f"generator output differs between runs: {differ[:20]}")
    print(f"{len(a)} files identical in both runs")


if __name__ == "__main__":
    main()
