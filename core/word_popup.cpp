/*
 * Computes the pop-up's width and place, testing each axis on its own so that one can flip without
 * the other.
 */
#include "core/word_popup.h"

namespace practice {

namespace {
constexpr double kPointerOffset = 230;
constexpr double kAbovePointer = 210;
} // namespace

double WordPictureWidth(double linkRight)
{
    return linkRight > kWordPictureWidth ? linkRight + 75 : kWordPictureWidth;
}

QPointF WordPicturePlace(QPointF pointer, QSizeF popup, QSizeF window)
{
    double left = pointer.x() + kPointerOffset;
    // Pointer 5000, width 2295, window 7000: 5230 + 2295 is past the edge, so left becomes 2705.
    if (left + popup.width() > window.width())
        left = pointer.x() - popup.width();
    double top = pointer.y() + kPointerOffset;
    if (top + popup.height() > window.height())
        top = pointer.y() - kAbovePointer - popup.height();
    return {left, top};
}

} // namespace practice
