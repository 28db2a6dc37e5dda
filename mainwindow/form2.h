// The holder of the option menus: created at start, never shown. Each top-level menu is popped
// up over the main window by its panel's settings button; the items act on Form1 directly and
// never save (SetDat writes what they set when it next runs).
//
// The menus hold items of several subsystems. This window wires the items that set the
// reading options, the pass mark, the advance mode, the show-Chinese switches and the reveal
// mode; the other items (copying, key words, font size, play rate, engine choice, dictation
// kind, results, the fill-in cues) are wired by the subsystems that own them.
#pragma once

#include "toolkit/menu.h"

#include <array>

class Form1;

namespace tk {
class Label;
class Timer;
} // namespace tk

class Form2 {
public:
    Form2();

    // Gives every item of the reading options and switches its handler on the main window.
    // Called once, while the main window is built.
    void attach(Form1 &owner);

    // Read-count items 0..7 and interval items 0..8 of one mode, in their submenus, with what
    // they set: the mode's count variable, and the repeat timer whose interval is the mode's
    // read interval (it has no variable of its own).
    struct ReadFamily {
        tk::Menu ReadMenu;
        tk::Menu TimeMenu;
        std::array<tk::Menu, 8> Read;
        std::array<tk::Menu, 9> Time;
        double *count = nullptr;
        tk::Timer *timer = nullptr;
        int countField = 0; // the count's field of Set.dat
    };

    // Full text (全文模式设置).
    tk::Menu AllModeSet;
    tk::Menu SetKeyWord;
    tk::Menu KeyWordColor;
    tk::Menu ShowIndex;
    tk::Menu CopyText;
    tk::Menu BigFont;
    tk::Menu SmallFont;
    ReadFamily All;
    tk::Menu PlayRate;
    tk::Menu NormalRate;
    tk::Menu SlowRate;
    tk::Menu RateSet;
    tk::Menu SelectPlayer;

    // Sentence study (句子浏览设置).
    tk::Menu SenModeSet;
    tk::Menu SenModeChinese;
    tk::Menu CopySen;
    ReadFamily Sen;
    tk::Menu SetPlayMode;
    tk::Menu SetPlayMode1;
    tk::Menu SetPlayMode2;

    // Translation (英汉互译设置).
    tk::Menu YL;
    tk::Menu RS1;
    tk::Menu RS2;
    tk::Menu RS3;

    // Dictation test (听写测试设置).
    tk::Menu WriteSet;
    tk::Menu WordModeMenu;
    tk::Menu WordMode1;
    tk::Menu WordMode2;
    tk::Menu WriteSet0;
    std::array<tk::Menu, 5> WriteSetMark; // WriteSet1 "100分" .. WriteSet5 "60分"
    tk::Menu WriteSet6;
    tk::Menu LookResults;
    tk::Menu SenSetChinese;
    ReadFamily Write;

    // Free spelling (自由拼写设置).
    tk::Menu PenModeSet;
    tk::Menu PenModeMenu;
    tk::Menu PenMode1;
    tk::Menu PenMode2;
    ReadFamily Pen;

    // Recall (句子回想设置).
    tk::Menu ClickSet;
    tk::Menu ClickSetChinese;
    ReadFamily Click;

    // Word fill-in (单词填空设置).
    tk::Menu CurrentWordModeSet;
    tk::Menu SetTheWord;
    tk::Menu CurrentWordChinese;
    tk::Menu CurrentWordRead;
    tk::Menu CurrentWordPron;
    tk::Menu CurrentWordEnglish;

    // The right-click menu's play rate.
    tk::Menu RightMenu;
    tk::Menu NormalPlay;
    tk::Menu SlowPlay;

    // ---- the handlers of this window's own items ---------------------------------------------
    // Read-count item k: the mode's count := its value; interval item k: the timer's interval
    // := its value. Either checks itself and clears the other items of its submenu.
    void ReadItem_Click(ReadFamily &f, int Index);
    void TimeItem_Click(ReadFamily &f, int Index);
    // Pass-mark item WriteSet<Index + 1>.
    void WriteSetMark_Click(int Index);
    void SetPlayMode1_Click();
    void SetPlayMode2_Click();
    void SenModeChinese_Click();
    void ClickSetChinese_Click();
    void SenSetChinese_Click();
    void RS1_Click();
    void RS2_Click();
    void RS3_Click();

    // The five families in the order their fields stand in Set.dat (10/11 sentence study,
    // 12/13 dictation test, 14/15 full text, 16/17 recall, 18/19 free spelling).
    std::array<ReadFamily *, 5> readFamilies() { return {&Sen, &Write, &All, &Click, &Pen}; }

private:
    void buildFamily(tk::Menu &top, ReadFamily &f, const QString &readName, const QString &timeName);
    // Advance mode item k (0 manual, 1 automatic): PlayMode := its value, the item checked.
    void chooseAdvanceMode(int k);
    // A panel's show-Chinese item: flips its flag between 0 and 1, shows or hides the Chinese
    // line with it and names the next choice in its caption; field is the flag's in Set.dat.
    void toggleChinese(int &flag, tk::Menu &item, tk::Label &chinese, size_t field);

    Form1 *form1_ = nullptr;
};
