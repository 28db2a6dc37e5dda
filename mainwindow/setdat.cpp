// SetDat: every value that outlives a run, taken live at the moment of the call, written to
// Set.dat as one record. It runs on exit, on a change of engine and before mini is started.
#include "mainwindow/form1.h"

using mainwindow::SetField;

namespace {

// A text option that has not been given a value yet is a null text: an empty field.
SetField textField(const QString &value)
{
    return value.isNull() ? SetField() : SetField::fromText(value);
}

} // namespace

void Form1::SetDat()
{
    using namespace mainwindow;
    // A number variable that started unset and has not been given a value writes an empty
    // field, as long as it still holds the 0 an unset value counts as.
    auto number = [this](int field, double value) {
        return SetDatUnset.test(size_t(field)) && value == 0 ? SetField() : SetField::fromNumber(value);
    };
    SetRecord r;
    r.LessonNodeIndex = number(1, LessonNodeIndex);
    r.LastSenIndex = number(2, LastSenIndex);
    r.ModeIndex = number(3, ModeIndex);
    r.MainPictureTop = SetField::fromSingle(float(MainPicture.top()));
    r.MoveImageTop = SetField::fromSingle(float(MoveImage.top()));
    r.MaxState = textField(MaxState);
    r.AllChineseCheck = textField(AllChineseCheck);
    r.PointMode = textField(PointMode);
    r.SetFraction = textField(SetFraction);
    const std::array<Form2::ReadFamily *, 5> families = Form2.readFamilies();
    for (size_t i = 0; i < families.size(); ++i) {
        const Form2::ReadFamily &f = *families[i];
        const ReadFamily &d = kReadFamilies[i];
        r.*d.count = number(d.countField, f.count ? *f.count : 0);
        r.*d.interval = SetField::fromWhole(f.timer ? f.timer->interval() : kStartReadInterval);
    }
    r.SenChineseCheck = SetField::fromWhole(SenChineseCheck);
    r.ClickChineseCheck = number(21, ClickChineseCheck);
    r.WordChineseCheck = number(22, WordChineseCheck);
    r.WriteEnglishCheck = SetField::fromWhole(WriteEnglishCheck);
    r.WriteChineseCheck = SetField::fromWhole(WriteChineseCheck);
    r.PlayMode = number(25, PlayMode);
    r.VideoEnglishCheck = number(26, VideoEnglishCheck);
    r.VideoChineseCheck = number(27, VideoChineseCheck);
    r.Label6BackColor = SetField::fromWhole(Label6.backColor());
    r.CurrentWordChinese = SetField::fromFlag(Form2.CurrentWordChinese.checked());
    r.CurrentWordPron = SetField::fromFlag(Form2.CurrentWordPron.checked());
    r.CurrentWordEnglish = SetField::fromFlag(Form2.CurrentWordEnglish.checked());
    r.CurrentWordRead = SetField::fromFlag(Form2.CurrentWordRead.checked());
    r.WriteMode = textField(WriteMode);
    r.VoiceEngine = textField(VoiceEngine);
    r.ShowSenIndex = textField(ShowSenIndex);
    // A file that cannot be written stays as it was; the caller goes on either way.
    saveSetDat(SetRichTextBox, r);
}
