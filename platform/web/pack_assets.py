#!/usr/bin/python3
"""Packs the game's files for the web page: one package per line of the
packages file, each holding whole sections of the asset manifest, made by
emscripten's file packager (NAME.data and its loader NAME.data.js, mounting
the files under /res). Pictures are recompressed without loss and
the font keeps only the characters the game writes (printable ASCII): the
same pixels and letters in fewer bytes. Both are kept in a cache by content,
so a repack redoes only what changed. Writes packages.json beside them: each
package's name, sections and files, in fetch order.

  pack_assets.py --manifest FILE --packages FILE --res DIR --out DIR --cache DIR --file-packager PY
"""

import argparse
import concurrent.futures
import hashlib
import json
import logging
import os
import re
import shutil
import subprocess
import sys
import threading

# The characters the game's labels write: percentages, counters, captions.
FONT_CHARACTERS = range(0x20, 0x7F)


def short_title(comment):
    title = comment[1:].strip()
    for stop in ":(":
        title = title.split(stop, 1)[0]
    return title.strip()


def read_sections(manifest):
    """[(section, [file name...])] in manifest order: a comment line right above an entry line opens a section."""
    sections = []
    previous = ""
    with open(manifest, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            entry = line.strip() and not line.lstrip().startswith("#")
            if entry:
                if previous.startswith("# "):
                    sections.append((short_title(previous), []))
                if not sections:
                    sys.exit("%s: an entry before any section: %s" % (manifest, line))
                sections[-1][1].append(line.strip().split(None, 2)[2])
            previous = line
    return sections


def read_packages(path, sections):
    """[(package, [section...])] in fetch order; every section in exactly one package."""
    known = dict(sections)
    packages, placed = [], {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            name, _, rest = line.partition(":")
            name = name.strip()
            if not re.fullmatch(r"[a-z][a-z0-9-]*", name) or not rest.strip():
                sys.exit("%s:%d: expected NAME: SECTION, SECTION..." % (path, number))
            groups = [g.strip() for g in rest.split(",")]
            for group in groups:
                if group not in known:
                    sys.exit("%s:%d: no section %r in the manifest" % (path, number, group))
                if group in placed:
                    sys.exit("%s:%d: section %r is already in package %s" % (path, number, group, placed[group]))
                placed[group] = name
            packages.append((name, groups))
    missing = [s for s, _ in sections if s not in placed]
    if missing:
        sys.exit("%s: sections in no package: %s" % (path, ", ".join(missing)))
    return packages


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def optimise_picture(source, cache, thorough):
    """The picture in fewer bytes, the same pixels: zopflipng when `thorough`
    (a few percent smaller, twenty times slower), else optipng."""
    target = os.path.join(cache, "%s.%s.png" % (digest(source), "zopfli" if thorough else "opti"))
    if not os.path.exists(target):
        # Several pictures may share content: each run writes a file of its own.
        partial = "%s.%d.part.png" % (target, threading.get_ident())
        if thorough:
            command = ["zopflipng", "-y", source, partial]
        else:
            command = ["optipng", "-quiet", "-o2", "-strip", "all", "-clobber", "-out", partial, source]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        if not os.path.exists(partial):  # nothing to gain
            shutil.copyfile(source, partial)
        os.replace(partial, target)
    return target


def subset_font(source, cache):
    target = os.path.join(cache, digest(source) + ".ttf")
    if not os.path.exists(target):
        from fontTools import subset  # Debian's python3-fonttools (tools/setup-web)
        logging.getLogger("fontTools").setLevel(logging.ERROR)
        options = subset.Options()
        options.legacy_kern = True  # the engine's font reader kerns with the kern table
        options.name_IDs = ["*"]
        options.notdef_outline = True
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=FONT_CHARACTERS)
        subsetter.subset(font)
        partial = "%s.%d.part" % (target, threading.get_ident())
        subset.save_font(font, partial, options)
        os.replace(partial, target)
    return target


def prepared(name, res, cache, thorough):
    source = os.path.join(res, name)
    if name.endswith(".png"):
        return optimise_picture(source, cache, thorough)
    if name.endswith(".ttf"):
        return subset_font(source, cache)
    return source


def stage(package, files, res, cache, stage_root, pool, thorough):
    folder = os.path.join(stage_root, package)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, ready in zip(files, pool.map(lambda n: prepared(n, res, cache, thorough), files)):
        shutil.copyfile(ready, os.path.join(folder, name))
    return folder


def pack(package, folder, out, file_packager):
    data, loader = package + ".data", package + ".data.js"
    run = subprocess.run([sys.executable, file_packager, data, "--preload", folder + "@/res", "--js-output=" + loader,
                          "--no-node"], cwd=out, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("packing %s failed:\n%s%s" % (package, run.stdout, run.stderr))
    # The packager names each run with a random id (for a cache we do not
    # use); the content's own digest keeps an unchanged package byte for byte.
    path = os.path.join(out, loader)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'"package_uuid": "[^"]*"', '"package_uuid": "%s"' % digest(os.path.join(out, data))[:32], text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return data, loader


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for option in ("--manifest", "--packages", "--res", "--out", "--cache", "--file-packager"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    sections = read_sections(args.manifest)
    packages = read_packages(args.packages, sections)
    files_of = dict(sections)
    pictures = os.path.join(args.cache, "prepared")
    os.makedirs(pictures, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)
    table = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for index, (package, groups) in enumerate(packages):
            files = [name for group in groups for name in files_of[group]]
            # The first frame waits for the first package: its pictures get the thorough squeeze.
            folder = stage(package, files, args.res, pictures, os.path.join(args.cache, "stage"), pool, index == 0)
            data, loader = pack(package, folder, args.out, args.file_packager)
            table.append({"name": package, "groups": groups, "files": files, "data": data, "loader": loader})
    # Packages of an earlier build that this one no longer has.
    kept = {name for entry in table for name in (entry["data"], entry["loader"])}
    for name in os.listdir(args.out):
        if (name.endswith(".data") or name.endswith(".data.js")) and name not in kept:
            os.remove(os.path.join(args.out, name))
    with open(os.path.join(args.out, "packages.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1)


if __name__ == "__main__":
    main()
