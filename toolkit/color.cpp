/*
 * Converts packed colours to QColor and back; 255 gives pure red.
 */
#include "toolkit/color.h"

namespace tk {

QColor colorFromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int bgrFromColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace tk
