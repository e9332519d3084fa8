#!/usr/bin/python3
"""Writes the 吟笺 seal icon as SVG: the red seal the program paints, with 吟
over 笺 in bold Noto Serif CJK SC, the face the program draws its 宋体 with.
The characters are stored as outlines so the icon looks the same on a
machine without that font.

  seal_svg.py OUTPUT.svg
"""
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

FONT_FILE = '/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc'
FAMILY = 'Noto Serif CJK SC'
SEAL_RED = '#b22222'      # QColor(178, 34, 34)
PAPER = '#faf0e1'         # QColor(250, 240, 225)
CANVAS = 256
MARGIN = 8
SIDE = CANVAS - 2 * MARGIN
RADIUS = SIDE / 12
GLYPH = 104               # pixel size of one character; two fill the seal's height


def font_of_family(collection, family):
    for font in collection.fonts:
        if font['name'].getDebugName(1) == family:
            return font
    raise SystemExit(f'{family} not found in {FONT_FILE}')


def glyph_path(font, character, centre_x, centre_y):
    glyphs = font.getGlyphSet()
    name = font.getBestCmap()[ord(character)]
    units = font['head'].unitsPerEm
    scale = GLYPH / units
    # The design box of a CJK face: ascender 880, descender -120 in 1000 units.
    box_top = font['OS/2'].sTypoAscender
    box_bottom = font['OS/2'].sTypoDescender
    middle = (box_top + box_bottom) / 2
    advance = glyphs[name].width
    pen = SVGPathPen(glyphs, ntos=lambda value: f'{value:.2f}'.rstrip('0').rstrip('.'))
    # Font units grow upwards, SVG units downwards.
    transform = (scale, 0, 0, -scale, centre_x - advance * scale / 2, centre_y + middle * scale)
    glyphs[name].draw(TransformPen(pen, transform))
    return pen.getCommands()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    font = font_of_family(TTCollection(FONT_FILE), FAMILY)
    centre = CANVAS / 2
    inner = MARGIN + 10
    paths = [glyph_path(font, '吟', centre, centre - GLYPH / 2 - 2),
             glyph_path(font, '笺', centre, centre + GLYPH / 2 + 2)]
    svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" viewBox="0 0 {CANVAS} {CANVAS}">
  <title>吟笺</title>
  <rect x="{MARGIN}" y="{MARGIN}" width="{SIDE}" height="{SIDE}" rx="{RADIUS:g}" fill="{SEAL_RED}"/>
  <rect x="{inner}" y="{inner}" width="{CANVAS - 2 * inner}" height="{CANVAS - 2 * inner}" rx="{RADIUS / 2:g}" fill="none" stroke="{PAPER}" stroke-width="3"/>
  <path fill="{PAPER}" d="{paths[0]}"/>
  <path fill="{PAPER}" d="{paths[1]}"/>
</svg>
'''
    with open(sys.argv[1], 'w', encoding='utf-8') as out:
        out.write(svg)


if __name__ == '__main__':
    main()
