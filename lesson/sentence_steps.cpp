// The first, previous and next sentence: three shared steps that every way of moving through a
// lesson goes through (the panels' buttons, the keys, the sentence-study repeat timer, the
// change of engine), and the other panels' buttons that hand over to them.
//
// The steps bound the index themselves, so a caller that skips the enabled test of the buttons
// is safe; the buttons' enabled state is also read back as state (is there a sentence before or
// after this one), so every step leaves it in line with the index.
#include "mainwindow/form1.h"

#include "core/values.h"

namespace {

int sentenceCount(const tk::Label &countLabel)
{
    return static_cast<int>(tk::Val(countLabel.caption()));
}

} // namespace

void Form1::SenBegainCommand_Click()
{
    SenIndex = 1;
    for (tk::CommandButton *b : nextButtons())
        b->setEnabled(true);
    for (tk::CommandButton *b : backButtons())
        b->setEnabled(false);
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
}

void Form1::SenBackCommand_Click()
{
    if (--SenIndex < 1)
        SenIndex = 1;
    if (SenIndex == 1)
        for (tk::CommandButton *b : backButtons())
            b->setEnabled(false);
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
    // After the display, which has just set them from the index too: a step back always leaves
    // a sentence after this one, except in a lesson of one sentence, where Next must stay off.
    const bool nextExists = SenIndex < sentenceCount(SenCountLabel);
    for (tk::CommandButton *b : nextButtons())
        b->setEnabled(nextExists);
}

void Form1::SenNextCommand_Click()
{
    const int count = sentenceCount(SenCountLabel);
    if (++SenIndex > count)
        SenIndex = count;
    if (SenIndex == count)
        for (tk::CommandButton *b : nextButtons())
            b->setEnabled(false);
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
}

// ---- read-after and recall: only where the sentence panel's button would step -----------------

void Form1::VoiceBegainCommand_Click()
{
    if (SenBegainCommand.enabled())
        SenBegainCommand_Click();
}

void Form1::VoiceBackCommand1_Click()
{
    if (SenBackCommand.enabled())
        SenBackCommand_Click();
}

void Form1::VoiceNextCommand_Click()
{
    if (SenNextCommand.enabled())
        SenNextCommand_Click();
}

void Form1::WordBegainCommand_Click()
{
    if (SenBegainCommand.enabled())
        SenBegainCommand_Click();
}

void Form1::WordBackCommand_Click()
{
    if (SenBackCommand.enabled())
        SenBackCommand_Click();
}

void Form1::WordNextCommand_Click()
{
    if (SenNextCommand.enabled())
        SenNextCommand_Click();
}

// ---- free spelling: the learner goes on typing in the box ---------------------------------------

void Form1::WriteSenBegainCommand_Click()
{
    if (SenBegainCommand.enabled())
        SenBegainCommand_Click();
    WriteText.setFocus();
}

void Form1::WriteSenBackCommand_Click()
{
    if (SenBackCommand.enabled())
        SenBackCommand_Click();
    WriteText.setFocus();
}

// The box is emptied even on the last sentence, where there is no step: what was typed belongs
// to the sentence already checked.
void Form1::WriteSenNextCommand_Click()
{
    if (SenNextCommand.enabled())
        SenNextCommand_Click();
    WriteText.setText(QString());
    WriteText.setFocus();
}

// ---- dictation test: the box goes back to the learner when it is there --------------------------

namespace {

void focusDictationBox(Form1 &f)
{
    if (f.ModeIndex == LearnMode::DictationTest && f.WriteWordText.visible())
        f.WriteWordText.setFocus();
}

} // namespace

void Form1::WriteBegainCommand_Click()
{
    SenBegainCommand_Click();
    focusDictationBox(*this);
}

void Form1::WriteBackCommand_Click()
{
    if (SenBackCommand.enabled())
        SenBackCommand_Click();
    focusDictationBox(*this);
}

void Form1::WriteNextCommand_Click()
{
    if (SenNextCommand.enabled())
        SenNextCommand_Click();
    focusDictationBox(*this);
}

// ---- media: continuous play gives way to the sentence the learner asked for ---------------------

namespace {

// Continuous play and the running reading stop first; the step then plays the new sentence on
// its own, so the pause button stands for the reading it starts.
void stopMediaPlay(Form1 &f)
{
    f.ReadTimer.setEnabled(false);
    f.AllReadTimer.setEnabled(false);
    f.VoicePause();
    f.VideoReadCommand.setVisible(false);
    f.VideoPauseCommand.setVisible(true);
}

} // namespace

void Form1::VideoBegainCommand_Click()
{
    stopMediaPlay(*this);
    SenBegainCommand_Click();
}

void Form1::VideoBackCommand_Click()
{
    stopMediaPlay(*this);
    if (SenBackCommand.enabled())
        SenBackCommand_Click();
}

void Form1::VideoNextCommand_Click()
{
    stopMediaPlay(*this);
    if (SenNextCommand.enabled())
        SenNextCommand_Click();
}
