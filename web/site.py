# SPDX-License-Identifier: MIT
"""Writes the installable site's manifest and service worker: the game's name
and the window's colour from the design table, and the version in the
service worker's cache name, so that a new version replaces the old files.
Usage: site.py MANIFEST_IN SERVICE_WORKER_JS CONTROL_TABLE_H VERSION SITE_DIR"""
import os
import re
import sys

manifest, worker, table, version, site = sys.argv[1:6]


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def write(name, text):
    with open(os.path.join(site, name), "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


design = read(table)
name = re.search(r'\{"Label1", 0, Kind::Label, "([^"]*)"', design).group(1)
red, green, blue = re.search(r"WindowBackground\{(\d+), (\d+), (\d+)\}", design).groups()
colour = "#%02x%02x%02x" % (int(red), int(green), int(blue))
write("manifest.webmanifest", read(manifest).replace("@NAME@", name).replace("@BACKGROUND@", colour))
write("service-worker.js", read(worker).replace("@VERSION@", version))
