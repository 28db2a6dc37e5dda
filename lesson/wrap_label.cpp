#include "lesson/wrap_label.h"

#include "core/values.h"
#include "toolkit/label.h"

#include <algorithm>

int WrappedLineCount(double oneLineWidth, double wrapWidth)
{
    if (!(oneLineWidth > wrapWidth))
        return 1;
    bool ok = false;
    const long long n = tk::IntDiv(oneLineWidth + 45, wrapWidth, &ok);
    // A width of nothing (or less) would put every character on a line of its own: the label
    // stays on one line instead.
    if (!ok || tk::roundHalfEven(wrapWidth) <= 0)
        return 1;
    return static_cast<int>(n + 1);
}

bool WrapLabel(tk::Label &label, double wrapWidth, const tk::Label &probe)
{
    // Measured on one line first, whatever size the label was given before (switching auto-size
    // on again is what measures it).
    label.setWordWrap(false);
    label.setAutoSize(false);
    label.setAutoSize(true);
    const double oneLine = label.width();
    const int lines = WrappedLineCount(oneLine, wrapWidth);
    if (lines <= 1)
        return false;
    label.setAutoSize(false);
    label.setWidth(wrapWidth);
    label.setWordWrap(true);
    // The estimate counts widths, not the words that have to move down whole: the label's own
    // wrapping can need a line more, and a line the label is not high enough for is not drawn.
    // Sizing itself at the wrap width gives the height of the lines it paints.
    label.setAutoSize(true);
    const double needed = label.height();
    label.setAutoSize(false);
    label.setHeight(std::max(lines * probe.height(), needed));
    return true;
}
