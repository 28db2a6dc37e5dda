#include "core/set_record.h"

#include "core/paths.h"
#include "core/timer_interval.h"
#include "core/values.h"

#include <QLatin1StringView>

#include <cmath>

namespace mainwindow {

namespace {

// The Set.dat the programs fall back to. The sample program folder ships the same text: its
// assembly takes it from here through library/tools/catalog.cpp.
constexpr char kDefaultSetDat[] =
    "2/1/2/"                 // the default book's lesson 1, sentence 1, sentence study
    "0/255/0/"               // translation page at its top, thumb at its top, normal window
    "1/1/80/"                // full text with Chinese, Chinese covered, pass mark 80
    "1/1000/2/2000/"         // sentence study once, 1 s; dictation test twice, 2 s
    "1/1000/1/1000/1/1000/"  // full text, recall, free spelling once, 1 s
    "1/1/1/"                 // sentence study, recall and dictation test show the Chinese
    "0/1/"                   // free spelling masks the English, shows the Chinese
    "0/1/1/"                 // manual advance, both subtitle strips on
    "192/"                   // key words in dark red
    "True/True/False/True/"  // fill-in cues: meaning, phonetics, not the word, the sound
    "2/2/1/";                // dictation test, default engine, sentence numbers shown

// Twips per pixel, and the largest pixel coordinate a window's geometry holds: a position
// beyond it would overflow the conversion to pixels.
constexpr double kTwipsPerPixel = 15;
constexpr double kMaxPixelCoordinate = 16777215;

constexpr std::array<SetField SetRecord::*, kSetFieldCount> kFields{
    &SetRecord::LessonNodeIndex,   &SetRecord::LastSenIndex,       &SetRecord::ModeIndex,
    &SetRecord::MainPictureTop,    &SetRecord::MoveImageTop,       &SetRecord::MaxState,
    &SetRecord::AllChineseCheck,   &SetRecord::PointMode,          &SetRecord::SetFraction,
    &SetRecord::SenReadCount,      &SetRecord::Timer3Interval,     &SetRecord::WriteReadCount,
    &SetRecord::Timer4Interval,    &SetRecord::AllReadCount,       &SetRecord::Timer5Interval,
    &SetRecord::ClickReadCount,    &SetRecord::Timer6Interval,     &SetRecord::PenReadCount,
    &SetRecord::Timer7Interval,    &SetRecord::SenChineseCheck,    &SetRecord::ClickChineseCheck,
    &SetRecord::WordChineseCheck,  &SetRecord::WriteEnglishCheck,  &SetRecord::WriteChineseCheck,
    &SetRecord::PlayMode,          &SetRecord::VideoEnglishCheck,  &SetRecord::VideoChineseCheck,
    &SetRecord::Label6BackColor,   &SetRecord::CurrentWordChinese, &SetRecord::CurrentWordPron,
    &SetRecord::CurrentWordEnglish, &SetRecord::CurrentWordRead,   &SetRecord::WriteMode,
    &SetRecord::VoiceEngine,       &SetRecord::ShowSenIndex,
};

template <size_t N>
std::optional<int> itemWithValue(const std::array<OptionItem, N> &items, double value)
{
    for (size_t k = 0; k < N; ++k)
        if (items[k].value == value)
            return int(k);
    return std::nullopt;
}

template <size_t N>
std::optional<int> itemEqualTo(const std::array<NamedOptionItem, N> &items, const SetField &value)
{
    for (size_t k = 0; k < N; ++k)
        if (value.equalsNumber(items[k].value))
            return int(k);
    return std::nullopt;
}

} // namespace

// ---- one field -------------------------------------------------------------------------------

SetField SetField::fromNumber(double value)
{
    return SetField(tk::Str(value));
}

SetField SetField::fromSingle(float value)
{
    return SetField(tk::Str(value));
}

SetField SetField::fromWhole(long long value)
{
    return SetField(tk::Str(value));
}

SetField SetField::fromFlag(bool checked)
{
    return SetField(checked ? QStringLiteral("True") : QStringLiteral("False"));
}

double SetField::number() const
{
    return text_ ? tk::Val(*text_) : 0.0;
}

long long SetField::wholeNumber() const
{
    return tk::roundHalfEven(number());
}

std::optional<bool> SetField::flag() const
{
    if (!text_)
        return std::nullopt;
    if (text_->compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text_->compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> n = tk::textAsNumber(*text_))
        return *n != 0;
    return std::nullopt;
}

bool SetField::equalsNumber(double n) const
{
    return text_ ? tk::textEqualsNumber(*text_, n) : n == 0;
}

// ---- the record ------------------------------------------------------------------------------

SetField &SetRecord::field(int k)
{
    Q_ASSERT(k >= 1 && k <= kSetFieldCount);
    if (k < 1 || k > kSetFieldCount) {
        static SetField nowhere;
        nowhere = SetField();
        return nowhere;
    }
    return this->*kFields[size_t(k - 1)];
}

const SetField &SetRecord::field(int k) const
{
    return const_cast<SetRecord *>(this)->field(k);
}

int SetRecord::setCount() const
{
    int n = 0;
    for (SetField SetRecord::*f : kFields)
        n += (this->*f).isSet() ? 1 : 0;
    return n;
}

SetRecord parseSetRecord(QStringView text)
{
    SetRecord record;
    qsizetype from = 0;
    for (int k = 1; k <= kSetFieldCount; ++k) {
        const qsizetype mark = text.indexOf(kSetFieldMark, from);
        if (mark < 0)
            break; // this field's "/" and every later one are missing
        record.field(k) = SetField(text.sliced(from, mark - from).toString());
        from = mark + 1;
    }
    return record;
}

QString setRecordText(const SetRecord &record)
{
    QString out;
    for (int k = 1; k <= kSetFieldCount; ++k) {
        QString text = record.field(k).text();
        text.remove(kSetFieldMark);
        out += text;
        out += kSetFieldMark;
    }
    return out;
}

// ---- the shipped default --------------------------------------------------------------------

QString defaultSetDatText()
{
    return QLatin1StringView(kDefaultSetDat);
}

SetRecord defaultSetRecord()
{
    return parseSetRecord(defaultSetDatText());
}

// ---- the file --------------------------------------------------------------------------------

QString setDatPath()
{
    return tk::appPath(QStringLiteral("\\SETTING\\Set.dat"));
}

bool loadSetDat(tk::RichTextStore &SetRichTextBox)
{
    // A file without a single "/" (empty, white space, or damaged into other bytes) holds no
    // field at all: reading it field by field would leave every option unset and a start with
    // nothing to show, which the next save would then write back.
    if (SetRichTextBox.loadFile(setDatPath()) && SetRichTextBox.text().contains(u'/'))
        return true;
    SetRichTextBox.setText(defaultSetDatText());
    return false;
}

bool saveSetDat(tk::RichTextStore &SetRichTextBox, const SetRecord &record)
{
    SetRichTextBox.setText(setRecordText(record));
    return SetRichTextBox.saveFile(setDatPath());
}

// ---- range checks ----------------------------------------------------------------------------

std::optional<int> readCountItem(double count)
{
    return itemWithValue(kReadCountItems, count);
}

std::optional<int> readIntervalItem(long long intervalMs)
{
    return itemWithValue(kReadIntervalItems, double(intervalMs));
}

std::optional<int> passMarkItem(const SetField &SetFraction)
{
    return itemEqualTo(kPassMarkItems, SetFraction);
}

std::optional<int> revealItem(const SetField &PointMode)
{
    return itemEqualTo(kRevealItems, PointMode);
}

int advanceItem(double PlayMode)
{
    return PlayMode == 0 ? 0 : 1;
}

std::optional<int> timerInterval(long long wholeNumber)
{
    if (wholeNumber < 0 || wholeNumber > tk::kMaxTimerInterval)
        return std::nullopt;
    return int(wholeNumber);
}

std::optional<int> labelColor(long long wholeNumber)
{
    if (wholeNumber < 0 || wholeNumber > 0xFFFFFF)
        return std::nullopt;
    return int(wholeNumber);
}

std::optional<float> controlPosition(double twips)
{
    if (!std::isfinite(twips) || std::fabs(twips) > kMaxPixelCoordinate * kTwipsPerPixel)
        return std::nullopt;
    return float(twips);
}

std::optional<int> elementIndex(double value, int first, int last)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const long long k = tk::roundHalfEven(value);
    if (k < first || k > last)
        return std::nullopt;
    return int(k);
}

// ---- two-way choices -------------------------------------------------------------------------

bool maximisesAtStart(const SetRecord &readAtStart)
{
    return readAtStart.MaxState.isSet() && readAtStart.MaxState.text() == u"1";
}

std::optional<int> dictationKind(const SetField &WriteMode)
{
    if (WriteMode.equalsNumber(1))
        return 1;
    if (WriteMode.equalsNumber(2))
        return 2;
    return std::nullopt;
}

QString chooseVoiceEngine(const SetField &VoiceEngine, const std::function<bool()> &createDefaultEngine)
{
    const QString backup = QStringLiteral("1");
    if (VoiceEngine.equalsText(backup) || VoiceEngine.equalsNumber(1))
        return backup;
    return createDefaultEngine && createDefaultEngine() ? QStringLiteral("2") : backup;
}

bool showsSentenceNumbers(const SetField &ShowSenIndex)
{
    return !ShowSenIndex.equalsNumber(0);
}

} // namespace mainwindow
