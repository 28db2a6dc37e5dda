// The design-time look of a form as data: where each control stands, its caption and its
// tooltip, applied once when the form is built; and the wiring of handlers that are member
// functions of the form.
//
//     tk::applyPlaces({
//         {&SenNextCommand, 2445, 30, 1200, 375, "下一句", "快捷键：PageDown"},
//         {&SenCountLabel, 120, 60, 615, 255},
//     });
//     SenNextCommand.events().click = tk::handler(this, &Form1::SenNextCommand_Click);
#pragma once

#include "toolkit/control.h"

#include <QString>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace tk {

struct Place {
    Control *control = nullptr;
    double left = 0, top = 0, width = 0, height = 0;
    const char *caption = nullptr; // UTF-8; null leaves the caption alone
    const char *toolTip = nullptr; // UTF-8; null leaves the tooltip alone
};

// Font, colours and visibility of one control at design time; kKeep leaves a value alone.
inline constexpr int kKeep = -1;
struct Look {
    Control *control = nullptr;
    const char *fontName = nullptr; // null keeps the font name
    double fontSize = 0;            // 0 keeps the size
    int bold = kKeep;               // 0 or 1
    int foreColor = kKeep;
    int backColor = kKeep;
    int visible = kKeep;            // 0 or 1
};

// Sets geometry, then the caption (for controls that have one) and the tooltip. A null
// control is skipped.
void applyPlace(const Place &p);
void applyPlaces(std::initializer_list<Place> places);
void applyLook(const Look &l);
void applyLooks(std::initializer_list<Look> looks);

// A handler for Events from a member function of the form. The member takes the event's
// arguments with or without the leading Index: SenNextCommand_Click() for a single control,
// Label3_Click(int index) for an array, Form_KeyDown(int &keyCode, int shift).
template <class Obj, class R, class... A>
auto handler(Obj *obj, R (Obj::*fn)(A...))
{
    return [obj, fn](int index, auto &&...rest) {
        if constexpr (sizeof...(A) == sizeof...(rest) + 1)
            (obj->*fn)(index, std::forward<decltype(rest)>(rest)...);
        else
            (obj->*fn)(std::forward<decltype(rest)>(rest)...);
    };
}

} // namespace tk
