// Fonts as the forms name them. The forms were drawn with fonts of another system ("宋体",
// "Times New Roman", the phonetic font "pron"); each name resolves through one table to a
// font Debian ships, in every locale, with Chinese glyphs behind every Latin font so mixed
// text renders. Sizes are points at 96 dpi whatever the screen says, so text measures the
// same offscreen and on a display.
#pragma once

#include "toolkit/control.h"

#include <QFont>
#include <QStringList>

namespace tk {

// Installs the table into Qt's substitutions as well, for widgets that are given a family by
// name. Call after QApplication exists and before the first widget.
void installFontSubstitutions();

// The installed families a form font name resolves to, first choice first; names the table
// does not know resolve like "宋体", as a missing font falls back to the system's default.
QStringList familiesFor(const QString &formFontName);
// Every name the table knows.
QStringList knownFontNames();

// The font every control paints and measures with.
QFont qfontFor(const FontSpec &spec);
// Points to pixels at 96 dpi (9 pt = 12 px), rounded as the form platform rounds them.
int pixelSizeForPoints(double points);

// One text line of a font in whole pixels, as labels size and place their lines. The Latin
// substitutes share their originals' metrics; the Chinese system fonts had a line exactly one
// em high (宋体 10.5 pt is 14 px, 210 twips), much shorter than the Noto fonts' own line, so
// for them the line keeps the original's ascent and descent and the Noto glyphs, which sit
// inside the em, are drawn in it.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
LineMetrics lineMetricsFor(const FontSpec &spec);

// The pixels one line of text advances in the font, measured once per text and font: a lesson
// sizes thousands of labels from a few hundred different words.
double textAdvance(const FontSpec &spec, const QString &text);

} // namespace tk
