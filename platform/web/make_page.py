#!/usr/bin/python3
"""Writes the web page around the built code and packages (in OUT): the
installable app's manifest, its icons and favicon drawn from the game's own
pictures, the page (index.html, from its template) and the service worker
(sw.js), both carrying the build's table: every file's address with its
digest (NAME?v=DIGEST), the packages in fetch order, and the build's
version, a digest of them all.

  make_page.py --out DIR --template DIR --res DIR --icon PICTURE --colour PICTURE --name NAME
"""

import argparse
import hashlib
import json
import os
import sys

from PIL import Image  # Debian's python3-pil (tools/setup-web)

DIGEST_LENGTH = 16
ICON_SIZES = (192, 512)
FAVICON_SIZE = 48
# Files the page has before its first frame; the service worker keeps them from the start.
CODE = ["holiday.js", "holiday.wasm", "asset_packages.js", "recordings.js"]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:DIGEST_LENGTH]


def theme_colour(picture):
    """The picture's mean colour, as "#rrggbb"."""
    with Image.open(picture) as image:
        r, g, b = image.convert("RGB").resize((1, 1), Image.Resampling.BOX).getpixel((0, 0))
    return "#%02x%02x%02x" % (r, g, b)


def draw_icon(picture, colour, size, path):
    """The picture centred on the theme colour, inside the middle 80% (what a round mask keeps)."""
    with Image.open(picture) as source:
        art = source.convert("RGBA")
    room = int(size * 0.8)
    scale = min(room / art.width, room / art.height)
    art = art.resize((max(1, round(art.width * scale)), max(1, round(art.height * scale))), Image.Resampling.LANCZOS)
    icon = Image.new("RGBA", (size, size), colour)
    icon.alpha_composite(art, ((size - art.width) // 2, (size - art.height) // 2))
    icon.convert("RGB").save(path, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for option in ("--out", "--template", "--res", "--icon", "--colour", "--name"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    out = args.out
    with open(os.path.join(out, "packages.json"), encoding="utf-8") as f:
        packages = json.load(f)

    colour = theme_colour(os.path.join(args.res, args.colour))
    icons = []
    for size in ICON_SIZES:
        name = "icon-%d.png" % size
        draw_icon(os.path.join(args.res, args.icon), colour, size, os.path.join(out, name))
        icons.append(name)
    draw_icon(os.path.join(args.res, args.icon), colour, FAVICON_SIZE, os.path.join(out, "favicon.png"))
    for script in ("asset_packages.js", "recordings.js"):
        with open(os.path.join(args.template, script), encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(out, script), "w", encoding="utf-8") as f:
            f.write(text)

    names = CODE + ["favicon.png"] + icons + [n for p in packages for n in (p["loader"], p["data"])]
    digests = {name: digest(os.path.join(out, name)) for name in names}
    files = {name: "%s?v=%s" % (name, digests[name]) for name in names}

    manifest = {
        "name": args.name,
        "short_name": args.name.split()[0],
        "start_url": "./index.html",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": colour,
        "theme_color": colour,
        "icons": [{"src": files[n], "sizes": "%dx%d" % (s, s), "type": "image/png", "purpose": "any maskable"}
                  for n, s in zip(icons, ICON_SIZES)],
    }
    with open(os.path.join(out, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
    digests["manifest.webmanifest"] = digest(os.path.join(out, "manifest.webmanifest"))
    files["manifest.webmanifest"] = "manifest.webmanifest?v=" + digests["manifest.webmanifest"]

    # The page and the worker are made from their templates and this table:
    # the version covers all three.
    made_from = dict(digests, **{t: digest(os.path.join(args.template, t)) for t in ("index.html", "service_worker.js")})
    version = hashlib.sha256(json.dumps(made_from, sort_keys=True).encode()).hexdigest()[:DIGEST_LENGTH]
    page_build = {
        "version": version,
        "files": files,
        "packages": [{k: p[k] for k in ("name", "groups", "data", "loader")} for p in packages],
    }
    with open(os.path.join(args.template, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for token, value in (("@HOLIDAY_BUILD@", json.dumps(page_build, separators=(",", ":"))),
                         ("@THEME_COLOUR@", colour), ("@NAME@", args.name),
                         ("@MANIFEST@", files["manifest.webmanifest"]), ("@FAVICON@", files["favicon.png"]),
                         ("@TOUCH_ICON@", files[icons[0]])):
        if token not in page:
            sys.exit("index.html has no %s" % token)
        page = page.replace(token, value)
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    digests["index.html"] = digest(os.path.join(out, "index.html"))

    shell = CODE + [packages[0]["loader"], packages[0]["data"], "manifest.webmanifest", "favicon.png"] + icons
    worker_build = {"version": version, "files": files, "digests": digests, "shell": shell}
    with open(os.path.join(args.template, "service_worker.js"), encoding="utf-8") as f:
        worker = f.read()
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write("var HOLIDAY_BUILD = %s;\n%s" % (json.dumps(worker_build, separators=(",", ":")), worker))


if __name__ == "__main__":
    main()
