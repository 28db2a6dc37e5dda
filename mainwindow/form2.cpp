/*
 * Builds the settings menus for reading, dictation, translation and the other study modes, and
 * turns clicks on many of their items into changes on Form1. The constructor only creates the menu
 * tree; attach must then run to store the Form1 pointer and install the click handlers. Each
 * ReadFamily pairs a repeat-count submenu with an interval submenu, and attach ties it to one
 * counter and one timer of Form1, so two shared handlers serve all five families. An item's
 * position in its array is also its row in the matching option table, which supplies both the
 * caption and the value applied on a click.
 */
#include "mainwindow/form2.h"

#include "core/set_record.h"
#include "mainwindow/form1.h"

using mainwindow::kAdvanceItems;
using mainwindow::kPassMarkItems;
using mainwindow::kReadCountItems;
using mainwindow::kReadIntervalItems;

namespace {

// Object names are plain ASCII, so Latin-1 is enough for them, while captions hold Chinese text
// and must be decoded as UTF-8. Swapping the two conversions would garble the captions.
void name(tk::Menu &m, const char *n, const char *caption)
{
    m.setName(QString::fromLatin1(n));
    m.setCaption(QString::fromUtf8(caption));
}

// The constructor gives the three show-Chinese items this same text as their first caption, so as
// built each one offers to show the Chinese. The click handlers switch between these two strings.
const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

} // namespace

// Fills one count submenu and one interval submenu, then hangs both under top. Item names are the
// prefix plus the index, so the prefix AllModeRead gives AllModeRead0, AllModeRead1 and so on. The
// option tables need at least as many rows as the item arrays, because the loops are bounded by
// the arrays alone.
void Form2::buildFamily(tk::Menu &top, ReadFamily &f, const QString &readName, const QString &timeName)
{
    f.ReadMenu.setName(readName);
    f.ReadMenu.setCaption(QStringLiteral("朗读次数"));
    f.TimeMenu.setName(timeName);
    f.TimeMenu.setCaption(QStringLiteral("间隔时间"));
    for (size_t k = 0; k < f.Read.size(); ++k) {
        f.Read[k].setName(readName + QString::number(k));
        f.Read[k].setCaption(kReadCountItems[k].caption.toString());
        f.ReadMenu.add(f.Read[k]);
    }
    for (size_t k = 0; k < f.Time.size(); ++k) {
        f.Time[k].setName(timeName + QString::number(k));
        f.Time[k].setCaption(kReadIntervalItems[k].caption.toString());
        f.TimeMenu.add(f.Time[k]);
    }
    top.add(f.ReadMenu);
    top.add(f.TimeMenu);
}

// Sets up names, captions, structure and a few starting ticks, but no handlers and no values on
// Form1. Read counts, intervals and pass marks get no tick here. Items are added in the order they
// should appear, with separators between groups.
Form2::Form2()
{
    name(AllModeSet, "AllModeSet", "全文模式设置");
    name(SetKeyWord, "SetKeyWord", "添加/取消重点词");
    name(KeyWordColor, "KeyWordColor", "设置重点词颜色");
    name(ShowIndex, "ShowIndex", "显示句子序号");
    name(CopyText, "CopyText", "复制文本到剪切板");
    for (tk::Menu *m : {&SetKeyWord, &KeyWordColor, &ShowIndex, &CopyText})
        AllModeSet.add(*m);
    AllModeSet.addSeparator();
    name(BigFont, "BigFont", "放大字体");
    name(SmallFont, "SmallFont", "缩小字体");
    SmallFont.setEnabled(false); // the font starts at its smallest step
    AllModeSet.add(BigFont);
    AllModeSet.add(SmallFont);
    AllModeSet.addSeparator();
    buildFamily(AllModeSet, All, QStringLiteral("AllModeRead"), QStringLiteral("AllReadTime"));
    name(PlayRate, "PlayRate", "播放速度");
    name(NormalRate, "NormalRate", "常速");
    name(SlowRate, "SlowRate", "慢速");
    name(RateSet, "RateSet", "快捷键");
    NormalRate.setChecked(true); // every start is at normal rate
    PlayRate.add(NormalRate);
    PlayRate.add(SlowRate);
    PlayRate.addSeparator();
    PlayRate.add(RateSet);
    AllModeSet.add(PlayRate);
    AllModeSet.addSeparator();
    name(SelectPlayer, "SelectPlayer", "选择发音引擎");
    AllModeSet.add(SelectPlayer);

    name(SenModeSet, "SenModeSet", "句子浏览设置");
    name(SenModeChinese, "SenModeChinese", "显示中文");
    name(CopySen, "CopySen", "复制文本到剪切板");
    SenModeSet.add(SenModeChinese);
    SenModeSet.add(CopySen);
    SenModeSet.addSeparator();
    buildFamily(SenModeSet, Sen, QStringLiteral("SenModeRead"), QStringLiteral("SenReadTime"));
    SenModeSet.addSeparator();
    name(SetPlayMode, "SetPlayMode", "播放模式");
    name(SetPlayMode1, "SetPlayMode1", "手动进入下一句");
    name(SetPlayMode2, "SetPlayMode2", "自动进入下一句");
    SetPlayMode.add(SetPlayMode1);
    SetPlayMode.add(SetPlayMode2);
    SenModeSet.add(SetPlayMode);

    name(YL, "YL", "英汉互译设置");
    name(RS2, "RS2", "点出英文");
    name(RS1, "RS1", "点出中文");
    name(RS3, "RS3", "点出中文和英文");
    YL.add(RS2);
    YL.add(RS1);
    YL.add(RS3);

    name(WriteSet, "WriteSet", "听写测试设置");
    name(WordModeMenu, "WordModeMenu", "选择听写模式");
    name(WordMode1, "WordMode1", "自由拼写模式");
    name(WordMode2, "WordMode2", "听写测试模式");
    WordModeMenu.add(WordMode1);
    WordModeMenu.add(WordMode2);
    WriteSet.add(WordModeMenu);
    WriteSet.addSeparator();
    name(WriteSet0, "WriteSet0", "设置过关分数");
    // Index k ties each mark item to its row in kPassMarkItems, and WriteSetMark_Click later uses
    // the same index to look up the value.
    for (size_t k = 0; k < WriteSetMark.size(); ++k) {
        WriteSetMark[k].setName(kPassMarkItems[k].name.toString());
        WriteSetMark[k].setCaption(kPassMarkItems[k].caption.toString());
    }
    // Lowest mark on top.
    for (size_t k = WriteSetMark.size(); k-- > 0;)
        WriteSet0.add(WriteSetMark[k]);
    WriteSet.add(WriteSet0);
    name(WriteSet6, "WriteSet6", "查看评分标准");
    name(LookResults, "LookResults", "查看听写成绩");
    WriteSet.add(WriteSet6);
    WriteSet.add(LookResults);
    WriteSet.addSeparator();
    name(SenSetChinese, "SenSetChinese", "显示中文");
    WriteSet.add(SenSetChinese);
    WriteSet.addSeparator();
    buildFamily(WriteSet, Write, QStringLiteral("WriteModeRead"), QStringLiteral("WriteReadTime"));

    name(PenModeSet, "PenModeSet", "自由拼写设置");
    name(PenModeMenu, "PenModeMenu", "选择听写模式");
    name(PenMode1, "PenMode1", "自由拼写模式");
    name(PenMode2, "PenMode2", "听写测试模式");
    // Both ticked as built: the start sets this pair only when free spelling is the kind.
    PenMode1.setChecked(true);
    PenMode2.setChecked(true);
    PenModeMenu.add(PenMode1);
    PenModeMenu.add(PenMode2);
    PenModeSet.add(PenModeMenu);
    PenModeSet.addSeparator();
    buildFamily(PenModeSet, Pen, QStringLiteral("PenModeRead"), QStringLiteral("PenReadTime"));

    name(ClickSet, "ClickSet", "句子回想设置");
    name(ClickSetChinese, "ClickSetChinese", "显示中文");
    ClickSet.add(ClickSetChinese);
    ClickSet.addSeparator();
    buildFamily(ClickSet, Click, QStringLiteral("ClickModeRead"), QStringLiteral("ClickReadTime"));

    name(CurrentWordModeSet, "CurrentWordModeSet", "单词填空设置");
    name(SetTheWord, "SetTheWord", "使用说明");
    name(CurrentWordChinese, "CurrentWordChinese", "提示词义");
    name(CurrentWordRead, "CurrentWordRead", "提示读音");
    name(CurrentWordPron, "CurrentWordPron", "提示音标");
    name(CurrentWordEnglish, "CurrentWordEnglish", "提示单词");
    CurrentWordModeSet.add(SetTheWord);
    CurrentWordModeSet.addSeparator();
    for (tk::Menu *m : {&CurrentWordChinese, &CurrentWordRead, &CurrentWordPron, &CurrentWordEnglish})
        CurrentWordModeSet.add(*m);

    name(RightMenu, "RightMenu", "右键菜单");
    name(NormalPlay, "NormalPlay", "常速");
    name(SlowPlay, "SlowPlay", "慢速");
    // This is a separate item from NormalRate, so its tick has to be set on its own.
    NormalPlay.setChecked(true);
    RightMenu.add(NormalPlay);
    RightMenu.add(SlowPlay);
}

// Connects the menus to the main form. The families keep raw pointers into owner, and the handlers
// capture this, so both forms must stay alive and in place for as long as the items can be
// clicked.
void Form2::attach(Form1 &owner)
{
    form1_ = &owner;
    const struct {
        ReadFamily *family;
        double *count;
        tk::Timer *timer;
        // Position in SetDatUnset that belongs to this family's read count; ReadItem_Click clears
        // it when a count is chosen.
        int countField;
    } families[] = {
        {&Sen, &owner.SenReadCount, &owner.Timer3, 10},  {&Write, &owner.WriteReadCount, &owner.Timer4, 12},
        {&All, &owner.AllReadCount, &owner.Timer5, 14},  {&Click, &owner.ClickReadCount, &owner.Timer6, 16},
        {&Pen, &owner.PenReadCount, &owner.Timer7, 18},
    };
    // The table is local to attach, so the handlers copy the family pointer and the index instead
    // of holding a reference to the row, which is gone once attach returns.
    for (const auto &f : families) {
        f.family->count = f.count;
        f.family->timer = f.timer;
        f.family->countField = f.countField;
        for (int k = 0; k < int(f.family->Read.size()); ++k)
            f.family->Read[size_t(k)].onClick = [this, fam = f.family, k] { ReadItem_Click(*fam, k); };
        for (int k = 0; k < int(f.family->Time.size()); ++k)
            f.family->Time[size_t(k)].onClick = [this, fam = f.family, k] { TimeItem_Click(*fam, k); };
    }
    for (int k = 0; k < int(WriteSetMark.size()); ++k)
        WriteSetMark[size_t(k)].onClick = [this, k] { WriteSetMark_Click(k); };
    SetPlayMode1.onClick = [this] { SetPlayMode1_Click(); };
    SetPlayMode2.onClick = [this] { SetPlayMode2_Click(); };
    SenModeChinese.onClick = [this] { SenModeChinese_Click(); };
    ClickSetChinese.onClick = [this] { ClickSetChinese_Click(); };
    SenSetChinese.onClick = [this] { SenSetChinese_Click(); };
    RS1.onClick = [this] { RS1_Click(); };
    RS2.onClick = [this] { RS2_Click(); };
    RS3.onClick = [this] { RS3_Click(); };
}

// ---- reading options -------------------------------------------------------------------------

namespace {
// The chosen item of a group checks itself and clears every other item of the group.
template <size_t N>
void checkOnly(std::array<tk::Menu, N> &group, int chosen)
{
    // Visits the whole group, so a valid index leaves exactly one tick. An index out of range
    // would clear them all, which is why callers check it first.
    for (int k = 0; k < int(N); ++k)
        group[size_t(k)].setChecked(k == chosen);
}
} // namespace

void Form2::ReadItem_Click(ReadFamily &f, int Index)
{
    // The count pointer is set in attach, so a call before that changes nothing, not even the
    // ticks.
    if (!form1_ || !f.count || Index < 0 || Index >= int(f.Read.size()))
        return;
    // The reading loop reads the count at its next decision; a series already under way ends
    // at its next pause once the count is reached.
    *f.count = kReadCountItems[size_t(Index)].value;
    // Clears this field's unset flag, since the count now holds a chosen value.
    form1_->SetDatUnset.reset(size_t(f.countField));
    checkOnly(f.Read, Index);
}

void Form2::TimeItem_Click(ReadFamily &f, int Index)
{
    // Needs only the timer, not form1_, because nothing else on the main form is touched. Unlike a
    // count, an interval clears no SetDatUnset flag.
    if (!f.timer || Index < 0 || Index >= int(f.Time.size()))
        return;
    // The timer is the only store of the interval; it is neither started nor stopped here.
    f.timer->setInterval(kReadIntervalItems[size_t(Index)].value);
    checkOnly(f.Time, Index);
}

void Form2::WriteSetMark_Click(int Index)
{
    if (!form1_ || Index < 0 || Index >= int(WriteSetMark.size()))
        return;
    checkOnly(WriteSetMark, Index);
    // The mark is kept as decimal text, so the number from the table is converted first.
    form1_->SetFraction = QString::number(kPassMarkItems[size_t(Index)].value);
}

// k is both the row in kAdvanceItems and the choice of tick: 0 ticks SetPlayMode1 and clears
// SetPlayMode2, 1 does the reverse. It is not range-checked, so callers must pass 0 or 1.
void Form2::chooseAdvanceMode(int k)
{
    if (!form1_)
        return;
    form1_->PlayMode = kAdvanceItems[size_t(k)].value;
    form1_->SetDatUnset.reset(25);
    SetPlayMode1.setChecked(k == 0);
    SetPlayMode2.setChecked(k == 1);
}

void Form2::SetPlayMode1_Click()
{
    chooseAdvanceMode(0);
}

void Form2::SetPlayMode2_Click()
{
    chooseAdvanceMode(1);
}

// ---- show-Chinese switches ---------------------------------------------------------------------
// Each caption names what choosing the item will do next. Sentence study tests its flag for 1,
// the other two test theirs for 0, so an edited value outside 0 and 1 turns each one its own way.

void Form2::SenModeChinese_Click()
{
    if (!form1_)
        return;
    // The toggle has to come first, because the caption is worked out from the flag's new state.
    form1_->ToggleSenChinese();
    SenModeChinese.setCaption(form1_->SenChineseCheck == 1 ? kHideChinese : kShowChinese);
}

// Flips a flag that lives in Form1 and keeps caption, label and unset flag in step with it. Zero
// becomes 1 and shows the label; anything else becomes 0 and hides it, so an edited value of 5
// goes to 0 and the item then offers to show the Chinese. form1_ is used without a test, so
// callers must check it first.
void Form2::toggleChinese(int &flag, tk::Menu &item, tk::Label &chinese, size_t field)
{
    const bool show = flag == 0;
    flag = show ? 1 : 0;
    item.setCaption(show ? kHideChinese : kShowChinese);
    chinese.setVisible(show);
    form1_->SetDatUnset.reset(field);
}

void Form2::ClickSetChinese_Click()
{
    if (form1_)
        toggleChinese(form1_->ClickChineseCheck, ClickSetChinese, form1_->ClickWordChineseLabel, 21);
}

void Form2::SenSetChinese_Click()
{
    if (form1_)
        toggleChinese(form1_->WordChineseCheck, SenSetChinese, form1_->WriteWordChineseLabel, 22);
}

// ---- reveal modes ------------------------------------------------------------------------------
// They set no check marks: the opener sets them once the menu has closed. The keyboard goes back
// to the translation view, whose arrow keys scroll it.

void Form2::RS1_Click()
{
    // attach sets form1_ before it installs this handler, so the test matters for a direct call
    // made earlier.
    if (!form1_)
        return;
    form1_->PointChinese();
    form1_->Combo1.setFocus();
}

void Form2::RS2_Click()
{
    if (!form1_)
        return;
    form1_->PointEnglish();
    form1_->Combo1.setFocus();
}

void Form2::RS3_Click()
{
    if (!form1_)
        return;
    form1_->PointEnglishChinese();
    form1_->Combo1.setFocus();
}
