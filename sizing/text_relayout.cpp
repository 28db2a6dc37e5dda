// The texts laid out again after a change of size or font: every text wrapped at a width taken
// from the panels is wrapped anew and everything stacked under it moves. The layout passes run
// it between the panel frames and the panel contents; the font steps run Command13_Click, which
// covers the full text and the translation view only. Every label is measured afresh from its
// one-line size, so laying out twice gives the same layout.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "lesson/wrap_label.h"
#include "mainwindow/check_pictures.h"
#include "sizing/pass_steps.h"

#include <algorithm>

using sizing::size;
using sizing::step;

namespace {

double bottom(const tk::Control &c)
{
    return c.top() + c.height();
}

} // namespace

// Sentence under sentence, each English line 60 below the Chinese line before it (sentence 1
// below the hidden template) and its Chinese line 60 below it, each wrapped at TextLineWidth.
// An element that is not loaded is passed over and the rest still moves.
void Form1::RestackTranslationView()
{
    const tk::PaintBatch batch(MainPicture);
    // Past the last element loaded there is nothing to move, whatever the count says.
    const int loaded = std::max({EnglishTextLabel.ubound(), ChineseTextLabel.ubound(), ChinesePointLabel.ubound(),
                                 SenLine.ubound(), HornImage.ubound()});
    const int n = static_cast<int>(std::clamp(tk::Val(SenCountLabel.caption()), 0.0, double(loaded)));
    const tk::Label &englishProbe = EnglishTextLabel[0];
    const tk::Label &chineseProbe = ChineseTextLabel[0];
    const tk::Label *lastChinese = nullptr;
    for (int i = 1; i <= n; ++i) {
        tk::Label *e = EnglishTextLabel.at(i);
        tk::Label *c = ChineseTextLabel.at(i);
        const tk::Label *above = ChineseTextLabel.at(i - 1);
        if (e) {
            e->setBackStyle(0);
            if (above)
                e->setTop(bottom(*above) + 60);
            if (WrapLabel(*e, TextLineWidth, englishProbe))
                e->zOrder(0);
            if (tk::Line *line = SenLine.at(i))
                line->setPoints(e->left(), bottom(*e), e->left() + e->width(), bottom(*e));
        }
        if (c) {
            if (e)
                c->setTop(bottom(*e) + 60);
            if (WrapLabel(*c, TextLineWidth, chineseProbe))
                c->zOrder(0);
            if (tk::Label *cover = ChinesePointLabel.at(i)) {
                cover->move(cover->left(), c->top() - 45, c->width(), c->height() + 90);
                cover->setVisible(true);
            }
            lastChinese = c;
        }
        // The icon is centred on one English line, 15 higher.
        if (tk::Image *horn = HornImage.at(i); horn && e)
            horn->setTop(e->top() + englishProbe.height() / 2 - horn->height() / 2 - 15);
    }
    // The page ends 90 below the last Chinese line; without sentences it keeps its height.
    if (lastChinese)
        step([&] { MainPicture.setHeight(bottom(*lastChinese) + 90); });
}

// The English lines of the one-sentence panels, wrapped for the new widths, and the Chinese
// line of sentence study under the word labels MoveSenWord has just flowed.
void Form1::RelaySentenceLines()
{
    step([&] {
        SenLineWidth = static_cast<float>(TextPicture.width() - 800);
        WrapLabel(SenEnglishTextLabel, SenLineWidth, Label1[Label1Index::EnglishLineProbe]);
    });
    step([&] { VoiceEnglishTextLabel.setWidth(SenEnglishTextLabel.width()); });
    step([&] { VoiceEnglishTextLabel.setHeight(SenEnglishTextLabel.height()); });
    step([&] {
        WriteLineWidth = static_cast<float>(TextPicture.width() - 1500);
        WrapLabel(WriteSenEnglishLabel, WriteLineWidth, Label1[Label1Index::EnglishLineProbe]);
    });
    step([&] { SenChineseLabel.setTop(bottom(SenWordLabel[WordLabelIndex]) + 135); });
}

// Everything stacked under the Chinese lines of the one-sentence panels.
void Form1::RelayChineseLines()
{
    step([&] { WrapLabel(SenChineseLabel, SenLineWidth, Label1[Label1Index::ChineseLineProbe]); });
    step([&] { VoiceChineseTextLabel.setHeight(SenChineseLabel.height()); });
    step([&] { PlaceNoteRow(); });
    step([&] { VoiceChineseTextLabel.setTop(bottom(VoiceEnglishTextLabel) + 110); });
    step([&] { VoiceChineseTextLabel.setWidth(SenLineWidth); });
    step([&] { WriteSenChineseLabel.setTop(bottom(WriteSenEnglishLabel) + 180); });
    step([&] { SenNoteText.setHeight(size(SenModePicture.height() - SenNoteText.top() - 690)); });
    step([&] { CopySenChineseLine(); });
    step([&] { PlaceSpellingRows(); });
}

void Form1::Command13_Click()
{
    step([&] {
        loadCheckPicture(AllChineseCheckImage, CheckPicture::Check, !tk::textEqualsNumber(AllChineseCheck, 0));
    });
    step([&] { ApplyFullTextLayout(); });
    step([&] { RestackTranslationView(); });
    // After the re-stack, so that the translation view's column goes by its new height.
    step([&] { UpdateScrollBars(); });
    step([&] { ResetCommand_Click(); });
    step([&] { SetModeFocus(); });
}
