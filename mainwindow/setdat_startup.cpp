// The start's reading of Set.dat and the application of its fields, in the four places the
// start-up gives them, and the window restore that follows once the window is shown.
//
// Every statement of an application stands alone: a field that was not read leaves its
// variable, control or check mark at its start value and the rest of its application runs
// with that value; a value that a control refuses (or that would index, count or place
// outside what a control takes) leaves that control as it is, and the next statement runs.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "mainwindow/check_pictures.h"
#include "mainwindow/guarded.h"

#include <climits>
#include <cmath>

using mainwindow::guarded;
using mainwindow::SetField;

namespace {

const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

// A number taken into a whole-number variable: to the nearest whole, a half to the even
// neighbour; a number beyond the variable's range is refused.
std::optional<int> asInteger(double v)
{
    if (!std::isfinite(v) || v >= double(INT_MAX) + 0.5 || v <= double(INT_MIN) - 0.5)
        return std::nullopt;
    return int(tk::roundHalfEven(v));
}

// Field read "as number" into a whole-number variable; a field not read leaves it.
void readInteger(const SetField &field, int &variable)
{
    if (!field.isSet())
        return;
    if (const std::optional<int> v = asInteger(field.number()))
        variable = *v;
}

// Field read "as text"; a field not read leaves the variable unset (a null text).
void readText(const SetField &field, QString &variable)
{
    if (field.isSet())
        variable = field.text();
}

// The number fields whose variables start without a value: written back empty until they
// get one.
constexpr int kUnsetNumberFields[] = {1, 2, 3, 10, 12, 14, 16, 18, 21, 22, 25, 26, 27};

} // namespace

void Form1::ReadSetDat()
{
    using namespace mainwindow;
    guarded([&] { loadSetDat(SetRichTextBox); });
    SetDatRead = parseSetRecord(SetRichTextBox.text());
    SetDatUnset.reset();
    for (int k : kUnsetNumberFields)
        if (!SetDatRead.field(k).isSet())
            SetDatUnset.set(size_t(k));
    const SetRecord &r = SetDatRead;

    // Fields 10 to 19: each mode's read count, then its read interval. Only matching items
    // are ticked here: the start cleared them all before.
    const std::array<Form2::ReadFamily *, 5> families = Form2.readFamilies();
    for (size_t i = 0; i < families.size(); ++i) {
        Form2::ReadFamily &f = *families[i];
        const ReadFamily &d = kReadFamilies[i];
        guarded([&] {
            const SetField &count = r.*d.count;
            if (count.isSet())
                *f.count = count.number();
            if (const std::optional<int> k = readCountItem(*f.count))
                f.Read[size_t(*k)].setChecked(true);
        });
        guarded([&] {
            const SetField &interval = r.*d.interval;
            if (interval.isSet())
                if (const std::optional<int> ms = timerInterval(interval.wholeNumber()))
                    f.timer->setInterval(*ms);
            if (const std::optional<int> k = readIntervalItem(f.timer->interval()))
                f.Time[size_t(*k)].setChecked(true);
        });
    }

    // Fields 20 to 22: the show-Chinese switches; each caption names what the item will do.
    guarded([&] { readInteger(r.SenChineseCheck, SenChineseCheck); });
    guarded([&] { Form2.SenModeChinese.setCaption(chineseShown(SenChineseCheck) ? kHideChinese : kShowChinese); });
    guarded([&] { ApplySenChineseCheck(); });
    guarded([&] { readInteger(r.ClickChineseCheck, ClickChineseCheck); });
    guarded([&] {
        const bool shown = chineseShown(ClickChineseCheck);
        Form2.ClickSetChinese.setCaption(shown ? kHideChinese : kShowChinese);
        ClickWordChineseLabel.setVisible(shown);
    });
    guarded([&] { readInteger(r.WordChineseCheck, WordChineseCheck); });
    guarded([&] {
        const bool shown = chineseShown(WordChineseCheck);
        Form2.SenSetChinese.setCaption(shown ? kHideChinese : kShowChinese);
        WriteWordChineseLabel.setVisible(shown);
    });

    // Fields 23 and 24: the free-spelling lines follow once the lesson is loaded.
    guarded([&] { readInteger(r.WriteEnglishCheck, WriteEnglishCheck); });
    guarded([&] { readInteger(r.WriteChineseCheck, WriteChineseCheck); });

    // Field 25: the advance mode.
    guarded([&] {
        if (r.PlayMode.isSet())
            PlayMode = r.PlayMode.number();
        const int k = advanceItem(PlayMode);
        Form2.SetPlayMode1.setChecked(k == 0);
        Form2.SetPlayMode2.setChecked(k == 1);
    });

    // Fields 26 and 27: the subtitle switches and the strips' heights. No sentence is laid
    // out yet, so the English strip measures the template label.
    guarded([&] { readInteger(r.VideoEnglishCheck, VideoEnglishCheck); });
    guarded([&] { SetEnglishSubtitleStrip(); });
    guarded([&] { readInteger(r.VideoChineseCheck, VideoChineseCheck); });
    guarded([&] {
        if (chineseSubtitlesOn(VideoChineseCheck)) {
            loadCheckPicture(Image13, CheckPicture::ChineseCheck, true);
            Picture3.setHeight(VideoChineseLabel.top() + VideoChineseLabel.height() + 90);
        } else {
            loadCheckPicture(Image13, CheckPicture::ChineseCheck, false);
            Picture3.setHeight(15);
        }
    });

    // Field 28: the key-word colour.
    guarded([&] {
        if (r.Label6BackColor.isSet())
            if (const std::optional<int> c = labelColor(r.Label6BackColor.wholeNumber()))
                Label6.setBackColor(*c);
    });

    // Fields 29 to 32: the fill-in cues; the check marks are where they are kept.
    const std::pair<const SetField *, tk::Menu *> cues[] = {
        {&r.CurrentWordChinese, &Form2.CurrentWordChinese},
        {&r.CurrentWordPron, &Form2.CurrentWordPron},
        {&r.CurrentWordEnglish, &Form2.CurrentWordEnglish},
        {&r.CurrentWordRead, &Form2.CurrentWordRead},
    };
    for (const auto &[field, item] : cues)
        guarded([&] { item->setChecked(field->flag().value_or(false)); });

    // Field 34: the engine. Anything but the backup engine is tried first; VoiceEngine ends
    // up naming the engine in use, so the next save (and mini) take the same one.
    guarded([&] { WmpEnable = 0; });
    guarded([&] {
        VoiceEngine = chooseVoiceEngine(r.VoiceEngine, [this] {
            LoadVideoForm();
            return WmpEnable == 1;
        });
    });
    guarded([&] {
        if (tk::textEqualsNumber(VoiceEngine, 1) || VoiceEngine == u"1")
            Option3.setValue(true);
        else
            Option4.setValue(true);
    });
    // No speed is offered under the backup engine.
    guarded([&] {
        if (!Option4.value())
            Form2.PlayRate.setVisible(false);
    });

    // Field 35: sentence numbers in the full text.
    guarded([&] {
        readText(r.ShowSenIndex, ShowSenIndex);
        Form2.ShowIndex.setCaption(showsSentenceNumbers(r.ShowSenIndex) ? QStringLiteral("隐藏句子序号")
                                                                         : QStringLiteral("显示句子序号"));
    });

    // Fields 1 to 3: the later steps open this lesson at this sentence in this mode.
    guarded([&] {
        readInteger(r.LessonNodeIndex, LessonNodeIndex);
        if (r.LessonNodeIndex.isSet())
            LastLessonNodeIndex = LessonNodeIndex;
    });
    guarded([&] { readInteger(r.LastSenIndex, LastSenIndex); });
    guarded([&] { readInteger(r.ModeIndex, ModeIndex); });

    // Field 8: the reveal mode of the translation view.
    guarded([&] {
        readText(r.PointMode, PointMode);
        tk::Menu *items[] = {&Form2.RS1, &Form2.RS2, &Form2.RS3};
        for (tk::Menu *m : items)
            m->setChecked(false);
        if (const std::optional<int> k = revealItem(r.PointMode))
            items[*k]->setChecked(true);
    });

    // Field 9: the pass mark, used as read even when no item matches it.
    guarded([&] {
        readText(r.SetFraction, SetFraction);
        for (tk::Menu &m : Form2.WriteSetMark)
            m.setChecked(false);
        if (const std::optional<int> k = passMarkItem(r.SetFraction))
            Form2.WriteSetMark[size_t(*k)].setChecked(true);
    });
}

void Form1::ApplySetDatAllChinese()
{
    readText(SetDatRead.AllChineseCheck, AllChineseCheck);
}

// The lesson load has just put the translation page at its top; a stored offset outside the
// page's range (below its top, or a thumb above its track) leaves it there.
void Form1::ApplySetDatOffsets()
{
    guarded([&] {
        const SetField &f = SetDatRead.MainPictureTop;
        if (f.isSet())
            if (const std::optional<float> top = mainwindow::controlPosition(f.number()); top && *top <= 0)
                MainPicture.setTop(*top);
    });
    guarded([&] {
        const SetField &f = SetDatRead.MoveImageTop;
        if (f.isSet())
            if (const std::optional<float> top = mainwindow::controlPosition(f.number()); top && *top >= 255)
                MoveImage.setTop(*top);
    });
    guarded([&] { readText(SetDatRead.MaxState, MaxState); });
}

// Each kind sets the pair of marks of the menu whose panel stays reachable; the other pair
// keeps what it had.
void Form1::ApplySetDatWriteMode()
{
    readText(SetDatRead.WriteMode, WriteMode);
    const std::optional<int> kind = mainwindow::dictationKind(SetDatRead.WriteMode);
    if (kind == 1) {
        guarded([&] {
            if (ModeIndex == LearnMode::DictationTest)
                ModeIndex = LearnMode::FreeSpelling;
        });
        guarded([&] { TabImage[4].setVisible(false); });
        guarded([&] {
            Form2.PenMode1.setChecked(true);
            Form2.PenMode2.setChecked(false);
        });
    } else if (kind == 2) {
        guarded([&] {
            if (ModeIndex == LearnMode::FreeSpelling)
                ModeIndex = LearnMode::DictationTest;
        });
        guarded([&] { TabImage[7].setVisible(false); });
        guarded([&] {
            Form2.WordMode1.setChecked(false);
            Form2.WordMode2.setChecked(true);
        });
    }
}

// Field 6 as read at start, not MaxState: only the exact text "1" maximises.
void Form1::WinTimer_Timer()
{
    guarded([&] {
        if (mainwindow::maximisesAtStart(SetDatRead))
            MaxCommand_Click();
    });
    WinTimer.setEnabled(false);
}
