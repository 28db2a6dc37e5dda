// Colours are held as &H00BBGGRR integers, as the forms write them with RGB(r, g, b).
#pragma once

#include <QColor>

namespace tk {

// r + g * 256 + b * 65536, each part first clamped to 0..255.
inline constexpr int RGB(int r, int g, int b)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

// The colour of such an integer (the high byte is ignored), and back.
QColor colorFromBgr(int bgr);
int bgrFromColor(const QColor &color);

} // namespace tk
