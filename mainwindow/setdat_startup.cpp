// The fields of Set.dat that the start applies before the settings record is complete: the
// saved lesson, sentence and mode, the page offsets and the dictation kind.
#include "mainwindow/form1.h"

#include "toolkit/paths.h"
#include "toolkit/richtext.h"
#include "toolkit/values.h"

QString Form1::SetDatField(int n) const
{
    return n >= 1 && n <= SetDatFields.size() ? SetDatFields[n - 1] : QString();
}

void Form1::ReadSetDat()
{
    StandInCalls << QStringLiteral("ReadSetDat");
    tk::RichTextStore store;
    store.loadFile(tk::appPath(QStringLiteral("\\SETTING\\Set.dat")));
    // Every field is followed by "/"; a text cut short keeps the fields it has.
    SetDatFields = store.text().split(QLatin1Char('/'));
    if (!SetDatFields.isEmpty())
        SetDatFields.removeLast();
    if (const auto v = tk::textAsNumber(SetDatField(1))) {
        LessonNodeIndex = static_cast<int>(tk::roundHalfEven(*v));
        LastLessonNodeIndex = LessonNodeIndex;
    }
    if (const auto v = tk::textAsNumber(SetDatField(2)))
        LastSenIndex = static_cast<int>(tk::roundHalfEven(*v));
    if (const auto v = tk::textAsNumber(SetDatField(3)))
        ModeIndex = static_cast<int>(tk::roundHalfEven(*v));
}

void Form1::ApplySetDatAllChinese()
{
    StandInCalls << QStringLiteral("ApplySetDatAllChinese");
    if (SetDatFields.size() >= 7)
        AllChineseCheck = SetDatField(7);
}

void Form1::ApplySetDatOffsets()
{
    StandInCalls << QStringLiteral("ApplySetDatOffsets");
    if (const auto v = tk::textAsNumber(SetDatField(4)); v && *v <= 0)
        MainPicture.setTop(*v);
    if (const auto v = tk::textAsNumber(SetDatField(5)); v && *v >= 255)
        MoveImage.setTop(*v);
    if (SetDatFields.size() >= 6)
        MaxState = SetDatField(6);
}

void Form1::ApplySetDatWriteMode()
{
    StandInCalls << QStringLiteral("ApplySetDatWriteMode");
    if (SetDatFields.size() < 33)
        return;
    WriteMode = SetDatField(33);
    if (tk::textEqualsNumber(WriteMode, 1)) {
        if (ModeIndex == 4)
            ModeIndex = 7;
        TabImage[4].setVisible(false);
        TabImage[7].setVisible(true);
        Form2.WordMode1.setChecked(true);
        Form2.PenMode1.setChecked(true);
        Form2.WordMode2.setChecked(false);
        Form2.PenMode2.setChecked(false);
    } else if (tk::textEqualsNumber(WriteMode, 2)) {
        if (ModeIndex == 7)
            ModeIndex = 4;
        TabImage[7].setVisible(false);
        TabImage[4].setVisible(true);
        Form2.WordMode2.setChecked(true);
        Form2.PenMode2.setChecked(true);
        Form2.WordMode1.setChecked(false);
        Form2.PenMode1.setChecked(false);
    }
}

void Form1::SetModeFocus()
{
    StandInCalls << QStringLiteral("SetModeFocus");
}

// The panel of the current mode; until mode switching arrives no panel is changed.
void Form1::ApplyMode()
{
    StandInCalls << QStringLiteral("ApplyMode");
}
