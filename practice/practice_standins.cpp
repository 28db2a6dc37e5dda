#include "mainwindow/form1.h"

// The free-spelling hint line: every letter of the current English sentence masked.
void Form1::MaskSentence()
{
    StandInCalls << QStringLiteral("MaskSentence");
    QString masked = EnglishTextLabel.exists(SenIndex) ? EnglishTextLabel[SenIndex].caption() : QString();
    for (QChar &c : masked) {
        const QChar lower = c.toLower();
        if (lower >= QLatin1Char('a') && lower <= QLatin1Char('z'))
            c = QLatin1Char('_');
    }
    WriteSenEnglishLabel.setCaption(masked);
}

// The fill-in word of the current sentence, picked after every sentence change.
void Form1::SetCurrentWord()
{
    StandInCalls << QStringLiteral("SetCurrentWord");
}

// The fill-in buttons, by whether the lesson has a key word at all.
void Form1::SetWordCommand()
{
    StandInCalls << QStringLiteral("SetWordCommand");
}

// The dictation test's redo: every word hidden again, the box on the first blank.
void Form1::WriteRestCommand_Click()
{
    StandInCalls << QStringLiteral("WriteRestCommand_Click");
}

// The dictation progress strip after a sentence is passed: its count now; the bar, the results
// icon and the book's results come with the dictation results.
void Form1::RefreshWriteProgress()
{
    StandInCalls << QStringLiteral("RefreshWriteProgress");
    Label1[27].setCaption(QStringLiteral("%1 / %2").arg(WriteCountLabel.caption(), SenCountLabel.caption()));
}
