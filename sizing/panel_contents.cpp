// The tail of both layout passes: what stands inside the dictation, media and fill-in panels,
// the settings icons, counters and hint rows of the sentence-type panels, then the closing
// calls: the font buttons, both views' scroll columns and their centring on the current
// sentence, the focus, the media markers, the floating video box, the engine panel and the
// default engine's player windows. The maximised layout ties each place to a panel's edge; the
// normal one writes a few numbers of its own.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "lesson/wrap_label.h"
#include "sizing/pass_steps.h"

using sizing::size;
using sizing::step;

namespace {

// Half of a size as the layouts halve: taken to whole twips first, the remainder dropped.
double half(double twips)
{
    return static_cast<double>(tk::IntDiv(twips, 2));
}

} // namespace

void Form1::LayPanelContents(WindowLayout layout)
{
    const bool max = layout == WindowLayout::Maximised;

    // The dictation test: the panel and its rows.
    step([&] { WriteWordModePicture.setWidth(SenModePicture.width()); });
    step([&] { WriteWordModePicture.setHeight(SenModePicture.height()); });
    step([&] { WriteWordModeShape.setWidth(SenModeShape.width()); });
    step([&] { WriteWordModeShape.setHeight(SenModeShape.height()); });
    step([&] { IconImage[3].setTop(IconImage[0].top()); });
    step([&] { Label1[Label1Index::DictationHint].setTop(Label1[Label1Index::RecallHint].top()); });
    step([&] { WriteDoneCuePicture.setTop(max ? WriteWordModePicture.height() - 1100 : 6060); });
    step([&] { ShowResultsPicture.setTop(max ? WriteWordModePicture.height() - 510 : 6615); });
    step([&] { SetProgressPos(); });
    step([&] { WriteSetLabel.setLeft(max ? WriteWordModePicture.width() - 820 : 8265); });
    // The words have just been flowed for the new width: the box goes with the blank the
    // learner has reached, keeping what was typed and the width that text gave it.
    step([&] {
        if (const tk::Label *blank = WriteWordIndex > 0 ? WriteWordLabel.at(WriteWordIndex) : nullptr)
            WriteWordText.move(blank->left(), blank->top(), WriteWordText.width(), blank->height());
    });

    // The media panel: the subtitles, the strips under the video area, the transport bar.
    step([&] { WrapLabel(VideoChineseLabel, SenLineWidth, Label1[Label1Index::SubtitleLineProbe]); });
    step([&] { SetEnglishSubtitleStrip(); });
    step([&] { SetChineseSubtitleStrip(); });
    step([&] { StackMediaPanel(); });
    step([&] { Picture4.setTop(VideoModePicture.height() - Picture4.height() - (max ? 30 : 15)); });
    step([&] { Picture4.setLeft(half(VideoModePicture.width()) - half(Picture4.width())); });

    // The settings icons at the panels' top right, the counters and hint rows along their
    // bottoms.
    step([&] { SenModeSetImage.setLeft(max ? SenModePicture.width() - 625 : 8355); });
    for (tk::Image *icon : {&WriteSetImage, &PrintSetImage, &ClickWordSetImage})
        step([&] { icon->setLeft(SenModeSetImage.left()); });
    step([&] { SetAllSetPos(); });
    step([&] { Label1[Label1Index::RecallCounter].setTop(max ? ClickWordModePicture.height() - 360 : 6735); });
    for (int counter : {Label1Index::SentenceCounter, Label1Index::SpellingCounter})
        step([&] { Label1[counter].setTop(Label1[Label1Index::RecallCounter].top()); });

    // Word fill-in.
    step([&] { CurrentWordModePicture.setWidth(SenModePicture.width()); });
    step([&] { CurrentWordModePicture.setHeight(SenModePicture.height()); });
    step([&] { ModeShape[0].setWidth(SenModeShape.width()); });
    step([&] { ModeShape[0].setHeight(SenModeShape.height()); });
    step([&] {
        tk::Label &counter = Label1[Label1Index::FillInCounter];
        counter.setTop(Label1[Label1Index::RecallCounter].top());
        counter.setLeft(CurrentWordModePicture.width() - counter.width() - 270);
    });
    step([&] { Image3.setLeft(SenModeSetImage.left()); });
    step([&] { IconImage[6].setTop(IconImage[1].top()); });
    step([&] { Label1[Label1Index::FillInHint].setTop(Label1[Label1Index::SentenceHint].top()); });
    step([&] { SetCue(); });
    PlaceFillInWord();

    // The closing calls.
    step([&] { Command10.setLeft(max ? VideoModePicture.width() - 850 : 8225); });
    step([&] { Command11.setLeft(max ? Command10.left() + Command10.width() : 8585); });
    step([&] { UpdateScrollBars(); });
    step([&] { OptionCommand.setLeft(AllReadCommand.left()); });
    step([&] { OptionCommand.setTop(AllReadCommand.top()); });
    step([&] { TextScrollToSen(); });
    step([&] { AllWordScrollToWord(); });
    step([&] { SetModeFocus(); });
    step([&] { SetPos(); });
    // The floating video box comes back to its place even when its close box has slid it out
    // of the window.
    step([&] { Picture13.setLeft(width() - Picture13.width() - 700); });
    step([&] { Picture13.setTop(1800); });
    step([&] { Picture14.setLeft(width() - Picture14.width() - 600); });
    // An open results panel left where the other layout centred it would stand partly outside
    // the window, its close buttons with it.
    step([&] {
        if (ResultsPicture.visible())
            CentreResults();
    });
    step([&] { PlaceEnglishSwitch(); });
    step([&] { Label1[Label1Index::TreeBacking].setHeight(AllWordModePicture.height() + 15); });
    if (!max)
        step([&] { Image8[1].setVisible(false); });
    // The default engine's player windows lie over the window, shown or not.
    step([&] {
        if (!Option3.value())
            placePlayerWindows();
    });
}

// The success box under the cue row, and the input box with its underline over the fill-in
// word; without a fill-in word the box goes to the Chinese line and the input box and the
// underline stay where they are.
void Form1::PlaceFillInWord()
{
    if (CurrentWordNum < 1 || CurrentWordNum > SenWordCount) {
        step([&] { Picture7.setTop(SenChineseLabel.top()); });
        return;
    }
    const int k = CurrentWordNum;
    step([&] {
        const tk::Label &meaning = CurrentWordTextLabel[1];
        Picture7.setTop(meaning.top() + meaning.height() + 165);
    });
    // The fill-in panel's word labels stand where the sentence panel's do.
    tk::TextBox &box = CurrentWordWriteText;
    step([&] {
        const tk::Label &word = SenWordLabel[k];
        box.move(word.left(), word.top(), word.width(), box.height());
    });
    step([&] {
        const double narrowest = Label1[Label1Index::WordBoxProbe].width();
        if (box.width() < narrowest)
            box.setWidth(narrowest);
    });
    step([&] { box.setHeight(SenWordLabel[k].height()); });
    step([&] {
        const tk::Line &under = WriteWordLine[k];
        CurrentWordSenLine[k].setPoints(under.x1(), under.y1(), under.x2(), under.y2());
    });
}
