// Four items of the full text's settings menu: sentence numbers or speaker icons before the
// sentences, the key-word colour, how key words are marked, and the lesson's text on the
// clipboard; and the place of the menu's icon.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "toolkit/modal.h"
#include "toolkit/system.h"

namespace {

const QString kNumbersOn = QStringLiteral("隐藏句子序号");
const QString kNumbersOff = QStringLiteral("显示句子序号");
const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

void Form1::TheSenIndex()
{
    // The last layout placed both the numbers and the icons: only which of them shows changes.
    const bool on = Form2.ShowIndex.caption() != kNumbersOff;
    Form2.ShowIndex.setCaption(on ? kNumbersOff : kNumbersOn);
    const int n = SenNumLabel.ubound();
    for (int s = 1; s <= n; ++s) {
        if (tk::Label *number = SenNumLabel.at(s))
            number->setVisible(!on);
        if (tk::Image *icon = AllVoiceImage.at(s))
            icon->setVisible(on);
    }
    ShowSenIndex = on ? QStringLiteral("0") : QStringLiteral("1");
}

void Form1::KeyWordColor_Click()
{
    const std::optional<int> chosen = tk::chooseColor(Label6.backColor());
    if (!chosen || *chosen == Label6.backColor())
        return;
    // Key words in the words' own colour could no longer be told from the others.
    if (*chosen == AllWordTextLabel[0].foreColor() || *chosen == SenWordLabel[0].foreColor()) {
        tk::MsgBox(QStringLiteral("重点词的颜色不能与普通单词的颜色相同，请另选一种颜色。"),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
        return;
    }
    Label6.setBackColor(*chosen);
    // Every label that shows a key word, in the full text and in all the sentence panel's pool.
    for (auto *labels : {&AllWordTextLabel, &SenWordLabel}) {
        const int normal = (*labels)[0].foreColor();
        for (int i = 1; i <= labels->ubound(); ++i)
            if (tk::Label *l = labels->at(i); l && l->foreColor() != normal)
                l->setForeColor(*chosen);
    }
}

void Form1::SetKeyWord_Click()
{
    tk::MsgBox(QStringLiteral("按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点词，再点击则取消。"),
               tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
}

QString Form1::LessonCopyText(bool english) const
{
    // Numbers as the option says, also in the running-text layout, which shows none; the
    // Chinese as the full text's show-Chinese option says, whatever the layout.
    const bool numbers = Form2.ShowIndex.caption() == kNumbersOn;
    const bool chinese = !tk::textEqualsNumber(AllChineseCheck, 0);
    const int n = EnglishTextLabel.ubound();
    QString text;
    for (int s = 1; s <= n; ++s) {
        if (numbers)
            text += QString::number(s) + QLatin1Char('.');
        const tk::Label *e = EnglishTextLabel.at(s);
        const tk::Label *c = ChineseTextLabel.at(s);
        if (english) {
            text += (e ? e->caption() : QString()) + kLineEnd;
            if (chinese)
                text += (c ? c->caption() : QString()) + kLineEnd;
        } else {
            text += (c ? c->caption() : QString()) + kLineEnd;
        }
        text += kLineEnd;
    }
    return text;
}

void Form1::SetAllSetPos()
{
    // The full text's frame stands where the translation view's does.
    AllSetImage.setLeft(TextModeShape.left() + TextModeShape.width() - 730);
}

void Form1::CopyTo()
{
    tk::clearClipboard();
    tk::setClipboardText(LessonCopyText(true));
}

void Form1::CopyChinese()
{
    tk::clearClipboard();
    tk::setClipboardText(LessonCopyText(false));
}
