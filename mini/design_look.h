// The bar's design-time look shared by its design files: its colours, its three fonts, and the
// two kinds of label its panels are made of.
#pragma once

#include "toolkit/checkbox.h"
#include "toolkit/color.h"
#include "toolkit/container.h"
#include "toolkit/control.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <QPixmap>

namespace mini::design {

inline constexpr int kBarColor = tk::RGB(128, 128, 192);
inline constexpr int kGrey = tk::RGB(173, 173, 173);
inline constexpr int kWhite = tk::RGB(255, 255, 255);
inline constexpr int kPanelColor = tk::RGB(240, 240, 240);

inline const tk::FontSpec kEnglishFont{QStringLiteral("Times New Roman"), 14.25};
inline const tk::FontSpec kChineseFont{QStringLiteral("新宋体"), 10.5};
inline const tk::FontSpec kPanelFont{QStringLiteral("新宋体"), 9};

// A label that sizes itself to its caption and lets its container's colour show through.
void textLabel(tk::Label &l, tk::Container &in, const tk::FontSpec &font);

QPixmap checkPicture(bool ticked);

// A picture check: a frame holding a caption whose leading blanks leave room for the check
// picture, laid over the check box it stands for (a sibling under it, in the same container).
struct PictureCheck {
    tk::Frame &frame;
    tk::Label &caption;
    tk::Image &picture;
    tk::CheckBox &box;
};
void pictureCheck(const PictureCheck &c, tk::Container &in, double left, double top, const QString &caption,
                  const QString &boxCaption, bool ticked);

} // namespace mini::design
