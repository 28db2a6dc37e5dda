// The wrap rule of the one-line text labels (the sentence lines of the panels, the translation
// view, the media subtitle): a label keeps the size of its text on one line while that fits
// the wrap width; a wider one is given the wrap width and a whole number of probe lines,
// estimated from its one-line width (or more, when its text needs them), and its text wraps
// inside.
#pragma once

namespace tk {
class Label;
}

// The number of probe lines a label of the given one-line width takes at wrap width W: 1 while
// the width does not exceed W, else (width + 45) \ W + 1, both taken to whole twips first. A
// wrap width that is not a positive whole twip wraps nothing.
int WrappedLineCount(double oneLineWidth, double wrapWidth);

// Applies the rule to label, with the height of one line taken from probe; where the label's
// own wrapping at that width needs more lines than the estimate, it takes the height of those.
// Answers whether the label wraps.
bool WrapLabel(tk::Label &label, double wrapWidth, const tk::Label &probe);
