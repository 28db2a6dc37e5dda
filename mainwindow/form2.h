// The holder of the option menus: created at start, never shown. Each top-level menu is popped
// up over the main window by its panel's settings button; the items act on Form1 directly.
#pragma once

#include "toolkit/menu.h"

#include <array>

class Form2 {
public:
    Form2();

    // Read-count items 0..7 and interval items 0..8 of one mode, in their submenus.
    struct ReadFamily {
        tk::Menu ReadMenu;
        tk::Menu TimeMenu;
        std::array<tk::Menu, 8> Read;
        std::array<tk::Menu, 9> Time;
    };

    // Full text.
    tk::Menu AllModeSet;
    ReadFamily All;
    tk::Menu PlayRate;
    tk::Menu NormalRate;
    tk::Menu SlowRate;

    // Sentence study.
    tk::Menu SenModeSet;
    tk::Menu SenModeChinese;
    ReadFamily Sen;
    tk::Menu SetPlayMode;
    tk::Menu SetPlayMode1;
    tk::Menu SetPlayMode2;

    // Translation.
    tk::Menu YL;
    tk::Menu RS1;
    tk::Menu RS2;
    tk::Menu RS3;

    // Dictation test.
    tk::Menu WriteSet;
    tk::Menu WordModeMenu;
    tk::Menu WordMode1;
    tk::Menu WordMode2;
    tk::Menu WriteSet0;
    std::array<tk::Menu, 5> WriteSetMark; // WriteSet1 "100分" .. WriteSet5 "60分"
    tk::Menu SenSetChinese;
    ReadFamily Write;

    // Free spelling.
    tk::Menu PenModeSet;
    tk::Menu PenModeMenu;
    tk::Menu PenMode1;
    tk::Menu PenMode2;
    ReadFamily Pen;

    // Recall.
    tk::Menu ClickSet;
    tk::Menu ClickSetChinese;
    ReadFamily Click;

    // Word fill-in.
    tk::Menu CurrentWordSet;
    tk::Menu CurrentWordChinese;
    tk::Menu CurrentWordEnglish;
    tk::Menu CurrentWordRead;
    tk::Menu CurrentWordPron;

    // The right-click menu's play rate.
    tk::Menu RightMenu;
    tk::Menu NormalPlay;
    tk::Menu SlowPlay;
    tk::Menu ShowIndex;

private:
    void buildFamily(tk::Menu &top, ReadFamily &f, const QString &readName, const QString &timeName);
};

// The captions of the read-count and interval items, by item number.
extern const std::array<const char *, 8> kReadCountCaptions;
extern const std::array<const char *, 9> kReadIntervalCaptions;
