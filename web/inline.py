# SPDX-License-Identifier: MIT
"""Puts the compiled logic and the page's script into the page, giving one
self-contained file: the title from the design table, and a
Content-Security-Policy that lets run only these scripts and styles, by their
SHA-256, so the file protects itself wherever it is put.
Usage: inline.py TEMPLATE MODULE PAGE_SCRIPT CONTROL_TABLE_H OUTPUT"""
import base64
import hashlib
import re
import sys

template, module, script, table, output = sys.argv[1:6]


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


page = read(template).replace("@MODULE@", read(module)).replace("@PAGE@", read(script))
title = re.search(r'WindowTitle = "([^"]*)"', read(table)).group(1)
page = page.replace("@TITLE@", title)
scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
styles = re.findall(r"<style>(.*?)</style>", page, re.S)
policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; img-src data:"
          % (" ".join(digest(s) for s in scripts), " ".join(digest(s) for s in styles)))
page = page.replace("@POLICY@", policy)
with open(output, "w", encoding="utf-8", newline="\n") as file:
    file.write(page)
