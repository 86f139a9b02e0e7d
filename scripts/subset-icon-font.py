#!/usr/bin/python3
"""Cuts the Material Symbols font down to the icons the interface uses.

    subset-icon-font.py SOURCE.woff2 OUTPUT.woff2 NAME...

The font draws an icon through a ligature: the letters of its name ("close") become one glyph.
The subset keeps those glyphs (and their filled forms, chosen by the FILL axis), the letters
they are spelled with and the ligatures between them, and nothing that a ligature could reach
from other spellings. It is then read back: every name must still turn into its icon.

Exit status 0 on success, printing the number of icons and the size in bytes; 2 when a name is
not an icon of the font (a typing error would otherwise show as plain text); 3 when the written
subset lost a name. Runs with Debian's interpreter, where python3-fonttools is installed.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Characters that icon names are spelled with; upper case maps to the same glyphs in this font.
SPELLING = set("abcdefghijklmnopqrstuvwxyz0123456789_")


def ligature_glyphs(font):
    """Icon name -> ligature glyph, read from the font's ligature substitutions."""
    char_of = {}
    for code, glyph in font.getBestCmap().items():
        if chr(code) in SPELLING:
            char_of[glyph] = chr(code)
    names = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if lookup.LookupType == 7:
                table = table.ExtSubTable
            for first, ligatures in getattr(table, "ligatures", {}).items():
                for ligature in ligatures:
                    spelled = [first, *ligature.Component]
                    if all(glyph in char_of for glyph in spelled):
                        names["".join(char_of[glyph] for glyph in spelled)] = ligature.LigGlyph
    return names


def fail(status, message, names):
    print(f"{message} {', '.join(sorted(names))}", file=sys.stderr)
    sys.exit(status)


def main(source, output, names):
    font = TTFont(source)
    glyph_of = ligature_glyphs(font)
    unknown = [name for name in names if name not in glyph_of]
    if unknown:
        fail(2, "Ícones que a fonte Material Symbols não tem:", unknown)

    order = set(font.getGlyphOrder())
    icons = {glyph_of[name] for name in names}
    filled = {glyph + ".fill" for glyph in icons if glyph + ".fill" in order}
    letters = {ord(char) for name in names for char in name}

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    # Without this the closure would follow every ligature spelled with the kept letters, which
    # is nearly the whole font.
    options.layout_closure = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(icons | filled), unicodes=sorted(letters))
    subsetter.subset(font)
    font.save(output)

    lost = [name for name in names if name not in ligature_glyphs(TTFont(output))]
    if lost:
        fail(3, "Ícones que faltam no subconjunto da fonte:", lost)
    print(f"{len(names)} ícones, {os.path.getsize(output)} bytes")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        sys.exit(1)
    main(sys.argv[1], sys.argv[2], sorted(set(sys.argv[3:])))
