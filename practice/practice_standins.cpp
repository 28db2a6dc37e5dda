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
