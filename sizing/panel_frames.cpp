// The frames of the nine mode panels in both layouts: the panels' sizes (their Lefts and Tops
// never change), the text views' viewports, pages and scroll columns, the rows along the
// panels' bottoms, the window's bottom line and the media panel's frames. The maximised layout
// ties each place to the window's or a panel's edge; the normal one writes its own numbers,
// which are not the maximised rules applied to the normal size. Each group sets an element
// after the elements its rule reads.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "sizing/pass_steps.h"

using sizing::size;
using sizing::step;

namespace {

bool maximised(WindowLayout layout)
{
    return layout == WindowLayout::Maximised;
}

} // namespace

void Form1::FrameTranslationPanel(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { TextModePicture.setHeight(size(max ? height() - 400 - TextModePicture.top() : 7110)); });
    step([&] { TextModePicture.setWidth(size(max ? width() - 120 - TextModePicture.left() : 9045)); });
    step([&] { TextPicture.setHeight(size(max ? TextModePicture.height() - 560 - TextPicture.top() : 6210)); });
}

void Form1::FrameTranslationPage(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { TextPicture.setWidth(size(max ? TextModePicture.width() - 105 : 8865)); });
    step([&] { MainPicture.setWidth(size(TextPicture.width() - 300)); });
    step([&] { MainPicture.setTop(0); });
    step([&] { TextLineWidth = static_cast<float>(MainPicture.width() - EnglishTextLabel[0].left() - 60); });

    // The scroll column on the viewport's right edge; the full text's idle pictures stand in
    // the same column of their own viewport.
    step([&] { VScrollImage.setLeft(max ? TextPicture.width() - VScrollImage.width() : 8595); });
    for (int i : {9, 10, 12, 11})
        step([&] { IconImage[i].setLeft(VScrollImage.left()); });
    step([&] { IconImage[10].setTop(max ? TextPicture.height() - IconImage[10].height() - 15 : 5430); });
    step([&] { IconImage[11].setTop(IconImage[10].top()); });
    step([&] { UpCommand.setLeft(VScrollImage.left() + 15); });
    step([&] { DownCommand.setLeft(VScrollImage.left() + 15); });
    step([&] { DownCommand.setTop(max ? TextPicture.height() - DownCommand.height() : 5940); });
    step([&] { MoveImage.setLeft(VScrollImage.left() + 15); });
    step([&] { MoveImage.setTop(255); });
}

void Form1::FrameViewOutline(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { TextModeShape.setWidth(size(max ? TextPicture.width() + 30 : 8895)); });
    step([&] { TextModeShape.setHeight(size(max ? TextPicture.height() + 30 : 6240)); });
}

// The full text always copies the translation view's geometry.
void Form1::FrameFullTextView()
{
    step([&] { AllWordModePicture.setWidth(TextModePicture.width()); });
    step([&] { AllWordModePicture.setHeight(TextModePicture.height()); });
    step([&] { AllWordModeShape.setWidth(TextModeShape.width()); });
    step([&] { AllWordModeShape.setHeight(TextModeShape.height()); });
    step([&] { AllWordTextPicture.setHeight(TextPicture.height()); });
    step([&] { AllWordTextPicture.setWidth(TextPicture.width()); });
    step([&] { MainPicture.setWidth(size(TextPicture.width() - 300)); });
    step([&] { MainPicture.setTop(0); });
    step([&] { AllWordMainPicture.setWidth(MainPicture.width()); });
    step([&] { AllWordMainPicture.setHeight(MainPicture.height()); });
    step([&] { AllWordVScrollImage.setLeft(VScrollImage.left()); });
    step([&] { AllWordUpCommand.setLeft(UpCommand.left()); });
    step([&] { AllWordDownCommand.setTop(DownCommand.top()); });
    step([&] { AllWordDownCommand.setLeft(DownCommand.left()); });
    step([&] { AllWordMoveImage.setLeft(MoveImage.left()); });
    step([&] { AllWordMoveImage.setTop(MoveImage.top()); });
}

// The full text's reading buttons, its show-Chinese switch and tip (the two panels share one
// size, so the full text's row goes by the translation panel's).
void Form1::FrameReadingRow(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { AllReadCommand.setTop(max ? TextModePicture.height() - 465 : 6660); });
    step([&] { AllReadCommand.setLeft(max ? TextModePicture.width() - 2730 : 6240); });
    step([&] { PauseReadCommand.setTop(AllReadCommand.top()); });
    step([&] { PauseReadCommand.setLeft(max ? AllReadCommand.left() + AllReadCommand.width() + 45 : 7485); });
    step([&] { AllChineseCheckLabel.setTop(max ? TextModePicture.height() - 360 : 6750); });
    step([&] { TipPicture.setTop(AllChineseCheckLabel.top() - 45); });
    step([&] { AllChineseCheckImage.setTop(AllChineseCheckLabel.top() - 15); });
}

void Form1::FrameTranslationRow(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { ResetCommand.setTop(max ? PauseReadCommand.top() : 6660); });
    step([&] { ResetCommand.setLeft(max ? PauseReadCommand.left() : 7485); });
    step([&] { Label1[Label1Index::RevealHint].setTop(max ? AllChineseCheckLabel.top() : 6780); });
    step([&] { IconImage[4].setTop(max ? Label1[Label1Index::RevealHint].top() - 45 : 6735); });
}

// The mail link stands on the window's bottom line in the maximised layout, above it in the
// normal one.
void Form1::FrameVersionLine(WindowLayout layout)
{
    step([&] { mailLabel.setTop(maximised(layout) ? height() - 275 : 8280); });
}

// Sentence study, and recall, which copies it.
void Form1::FrameSentencePanels(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { SenModePicture.setWidth(size(max ? width() - 150 - SenModePicture.left() : 8985)); });
    step([&] { SenModePicture.setHeight(size(max ? height() - 400 - SenModePicture.top() : 7110)); });
    step([&] { SenModeShape.setWidth(size(max ? SenModePicture.width() - 30 : 8925)); });
    step([&] { SenModeShape.setHeight(size(max ? SenModePicture.height() - 960 : 6165)); });
    step([&] { ClickWordModePicture.setWidth(SenModePicture.width()); });
    step([&] { ClickWordModePicture.setHeight(SenModePicture.height()); });
    step([&] { ModeShape[8].setWidth(SenModeShape.width()); });
    step([&] { ModeShape[8].setHeight(SenModeShape.height()); });
    step([&] { SenNoteText.setWidth(size(SenModePicture.width() - SenChineseLabel.left() - 300)); });
    step([&] { SenNoteText.setHeight(size(max ? SenModePicture.height() - 2800 : 2415)); });
    step([&] {
        tk::Label &counter = Label1[Label1Index::SentenceCounter];
        counter.setLeft(SenModePicture.width() - counter.width() - 270);
    });
    step([&] { Label1[Label1Index::RecallCounter].setLeft(Label1[Label1Index::SentenceCounter].left()); });
}

// Read-after, then the hint rows of every sentence-type panel.
void Form1::FrameReadAfterPanel(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { VoiceModePicture.setWidth(max ? SenModePicture.width() : 8985); });
    step([&] { VoiceModePicture.setHeight(max ? SenModePicture.height() : 7110); });
    step([&] { ModeShape[3].setWidth(max ? SenModeShape.width() : 8925); });
    step([&] { ModeShape[3].setHeight(max ? SenModeShape.height() : 6165); });
    step([&] { VoiceBegainCommand.setLeft(max ? VoiceModePicture.width() - 3670 : 5235); });
    step([&] { VoiceBackCommand1.setLeft(max ? VoiceBegainCommand.left() + 1230 : 6480); });
    step([&] { VoiceNextCommand.setLeft(max ? VoiceBackCommand1.left() + 1230 : 7725); });
    step([&] { VoiceBegainCommand.setTop(max ? VoiceModePicture.height() - 465 : 6660); });
    step([&] { VoiceBackCommand1.setTop(VoiceBegainCommand.top()); });
    step([&] { VoiceNextCommand.setTop(VoiceBegainCommand.top()); });

    step([&] { Label1[Label1Index::ReadAfterStatus].setTop(max ? VoiceModePicture.height() - 365 : 6780); });
    step([&] { IconImage[2].setTop(max ? Label1[Label1Index::ReadAfterStatus].top() - 45 : 6735); });
    step([&] { Label1[Label1Index::SentenceHint].setTop(max ? SenModePicture.height() - 370 : 6780); });
    step([&] { Label1[Label1Index::RecallHint].setTop(Label1[Label1Index::SentenceHint].top()); });
    step([&] { IconImage[1].setTop(max ? Label1[Label1Index::SentenceHint].top() - 45 : 6735); });
    step([&] { IconImage[0].setTop(IconImage[1].top()); });
    step([&] { IconImage[5].setTop(IconImage[1].top()); });
    step([&] { Label1[Label1Index::SpellingHint].setTop(Label1[Label1Index::SentenceHint].top()); });
}

void Form1::FrameSpellingPanel(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { WriteModePicture.setWidth(max ? SenModePicture.width() : 8985); });
    step([&] { WriteModePicture.setHeight(max ? SenModePicture.height() : 7110); });
    step([&] { ModeShape[1].setWidth(SenModeShape.width()); });
    step([&] { ModeShape[1].setHeight(SenModeShape.height()); });
    step([&] { WriteText.setWidth(size(max ? WriteModePicture.width() - 1888 : 7275)); });
    step([&] { Label1[Label1Index::SpellingCounter].setLeft(Label1[Label1Index::SentenceCounter].left()); });
}

void Form1::FrameLinkStrip(WindowLayout layout)
{
    step([&] { Picture1.setLeft(maximised(layout) ? width() - Picture1.width() - 90 : 9495); });
}

// Sentence study's show-Chinese switch, on the panel's bottom row.
void Form1::FrameChineseToggle(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { SenChineseCheckImage.setTop(IconImage[1].top() + 15); });
    step([&] { SenChineseCheckImage.setLeft(max ? SenModePicture.width() - 1200 : 8055); });
    step([&] { SenShowChineseLabel.setTop(SenChineseCheckImage.top()); });
    step([&] { SenShowChineseLabel.setLeft(max ? SenChineseCheckImage.left() + 310 : 8385); });
}

void Form1::FrameMediaPanel(WindowLayout layout)
{
    const bool max = maximised(layout);
    step([&] { VideoModePicture.setHeight(max ? SenModePicture.height() : 7110); });
    step([&] { VideoModePicture.setWidth(size(max ? width() - 90 - VideoModePicture.left() : 9075)); });
    step([&] { Picture8.setWidth(size(VideoModePicture.width() - 120)); });
    step([&] {
        Picture9.setLeft(static_cast<double>(tk::IntDiv(Picture8.width(), 2) - tk::IntDiv(Picture9.width(), 2)));
    });
    step([&] { Label1[Label1Index::MediaRule].setWidth(Picture8.width()); });
    step([&] { Picture2.setWidth(Picture8.width()); });
    step([&] { Picture3.setWidth(Picture2.width()); });
}
