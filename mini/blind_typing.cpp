// Blind typing: the sentence typed from memory or by ear into the box below the bar and checked
// on Enter by its letters alone; the hint shows the English line the learner has switched off.
#include "mini/form1.h"

#include "core/dictation_rules.h"
#include "core/paths.h"
#include "media/engines.h"
#include "toolkit/modal.h"

namespace mini {

void Form1::playSound(const QString &fileName)
{
    if (!InterfaceSound)
        InterfaceSound = media::createSoundPlayer();
    InterfaceSound->play(tk::appPath(QStringLiteral("\\SETTING\\Sound\\") + fileName));
}

void Form1::Text2_KeyPress(int &KeyAscii)
{
    if (KeyAscii != 13) {
        playSound(QStringLiteral("type.wav"));
        return;
    }
    KeyAscii = 0;
    const practice::SpellingCheck check = practice::CheckSpelling(Label1.caption(), Text2.text());
    // The first wrong letter is selected, so the next key typed replaces it.
    Text2.setSelStart(check.selStart);
    Text2.setSelLength(check.selLength);
    if (!check.right) {
        playSound(QStringLiteral("wrong.wav"));
        return;
    }
    if (Command1.enabled())
        Command1_Click();
    else
        tk::MsgBox(QStringLiteral("已完成！"), tk::vbOKOnly, QStringLiteral("Oravanta"));
}

void Form1::Command5_Click()
{
    if (Check1.value() == tk::CheckBox::Checked)
        tk::MsgBox(QStringLiteral("请在“显示英文句子”处于未选中状态时使用此功能（快捷键F9）。"),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("Oravanta"));
    // Only until the next sentence is shown: the switch stays as it is.
    Label1.setVisible(true);
    Text2.setFocus();
}

} // namespace mini
