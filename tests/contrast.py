# SPDX-License-Identifier: MIT
"""The contrast of what is drawn in one rectangle of a screenshot: the WCAG
contrast ratio between the rectangle's background (its commonest colour)
and the pixel that stands out from it most, as text or an edge does.

Usage: contrast.py IMAGE WxH+X+Y [MINIMUM]
Prints the ratio; with MINIMUM, exits 1 when the ratio is below it."""
import subprocess
import sys
from collections import Counter


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def pixels(image, region):
    """the rectangle's pixels as (r, g, b), 8 bits a channel"""
    raw = subprocess.run(["convert", image, "-crop", region, "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def contrast(image, region):
    found = pixels(image, region)
    background = Counter(found).most_common(1)[0][0]
    return max(ratio(background, pixel) for pixel in found), background


def main():
    image, region = sys.argv[1:3]
    value, background = contrast(image, region)
    print("%.2f (against %d,%d,%d)" % ((value,) + background))
    if len(sys.argv) > 3 and value < float(sys.argv[3]):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
