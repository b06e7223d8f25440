# SPDX-License-Identifier: MIT
"""Puts the compiled logic and the page's script into the page, giving one
self-contained file: the title from the design table, and a
Content-Security-Policy that lets run only these scripts and styles, by their
SHA-256, so the file protects itself wherever it is put. With --site, the
page of the installable site: it also names its manifest and registers its
service worker, both from its own address.
Usage: inline.py [--site] TEMPLATE MODULE PAGE_SCRIPT CONTROL_TABLE_H OUTPUT"""
import base64
import hashlib
import re
import sys

site = sys.argv[1] == "--site"
template, module, script, table, output = sys.argv[1 + site:6 + site]
SITE_HEAD = '<link rel="manifest" href="manifest.webmanifest">\n'
SITE_SCRIPT = ('<script>if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");'
               '</script>\n')


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


page = read(template).replace("@MODULE@", read(module)).replace("@PAGE@", read(script))
title = re.search(r'WindowTitle = "([^"]*)"', read(table)).group(1)
page = page.replace("@TITLE@", title)
if site:
    page = page.replace("</head>", SITE_HEAD + "</head>").replace("</body>", SITE_SCRIPT + "</body>")
scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
styles = re.findall(r"<style>(.*?)</style>", page, re.S)
policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; img-src data:"
          % (" ".join(digest(s) for s in scripts), " ".join(digest(s) for s in styles)))
if site:
    policy = policy.replace("img-src data:", "img-src data: 'self'") + "; manifest-src 'self'; worker-src 'self'"
page = page.replace("@POLICY@", policy)
with open(output, "w", encoding="utf-8", newline="\n") as file:
    file.write(page)
