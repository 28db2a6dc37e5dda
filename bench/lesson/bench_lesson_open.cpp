// Opening and leaving lessons of growing size, and stepping through long sentences, on the
// whole main window, shown, with the fake engines (the players' own costs do not grow with a
// lesson): from the handler to the window painted.
//
// The lessons are made of the sample lesson's sentences repeated, so every size has the
// sample's tokens, Chinese lines and times. They live in a temporary copy of the sample
// program folder (its recordings linked, not copied).
#include "mainwindow/form1.h"

#include "core/book_catalog.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "media/fakes.h"
#include "toolkit/modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

const QString kBook = QStringLiteral("常用英语会话");
// A sample lesson of the book, and free lesson numbers that share its first recording.
constexpr int kSampleLesson = 1;
constexpr int kSmallLesson = 19;
constexpr int kGeneratedLesson = 4;
constexpr int kLongSentenceLesson = 5;

// Any box would wait for a click that never comes: answer it and let the benchmark say so.
class AnsweringModalHost : public tk::ModalHost {
public:
    int msgBox(const QString &prompt, int, const QString &) override
    {
        shown = prompt;
        return tk::vbOK;
    }
    std::optional<int> chooseColor(int) override { return std::nullopt; }
    QString shown;

protected:
    tk::Menu *choose(tk::Menu &, std::optional<QPoint>) override { return nullptr; }
};

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(target) && ok;
        else
            ok = QFile::copy(source, target) && ok;
    }
    return ok;
}

// The sample program folder, copied, with the big media folders linked; the program folder
// for as long as it lives.
class BenchFolder {
public:
    BenchFolder() : previous_(tk::programFolder())
    {
        const QString app = QStringLiteral(KOLVANE_APP_DIR);
        const QDir source(app);
        for (const QFileInfo &e : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = dir_.filePath(e.fileName());
            if (e.fileName() == QStringLiteral("Sound") || e.fileName() == QStringLiteral("Word"))
                ok_ = QFile::link(e.absoluteFilePath(), target) && ok_;
            else if (e.isDir())
                ok_ = QDir().mkpath(target) && copyFolder(e.absoluteFilePath(), target) && ok_;
            else if (!e.isExecutable())
                ok_ = QFile::copy(e.absoluteFilePath(), target) && ok_;
        }
        ok_ = ok_ && dir_.isValid();
        tk::setProgramFolder(dir_.path());
    }
    ~BenchFolder() { tk::setProgramFolder(previous_); }

    bool ok() const { return ok_; }

    QString lessonPath(int lesson) const
    {
        return tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(kBook).arg(lesson));
    }

    QStringList sampleRecords() const
    {
        tk::RichTextStore store;
        store.loadFile(lessonPath(kSampleLesson));
        return lesson::SplitLessonText(store.text());
    }

    bool writeLesson(int lesson, const QStringList &records) const
    {
        tk::RichTextStore store;
        store.setText(lesson::JoinLessonText(records));
        return store.saveFile(lessonPath(lesson));
    }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = true;
};

// The sample's sentences, repeated to n.
QStringList sampleKindRecords(const QStringList &sample, int n)
{
    QStringList records;
    records.reserve(n);
    for (int i = 0; i < n; ++i)
        records.append(sample[i % sample.size()]);
    return records;
}

// Four tokens a sentence, the sample's Chinese and times: a lesson of 5,000 of the sample's own
// sentences would pass the full text's label limit.
QStringList shortRecords(const QStringList &sample, int n)
{
    QStringList records;
    records.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString &r = sample[i % sample.size()];
        records.append(QStringLiteral("^Good$good$^ ^morning$morning$^") + r.mid(r.indexOf(u'#')));
    }
    return records;
}

// One sentence of 150 tokens (75 words and the spaces between them), the sample's Chinese.
QString longRecord(int i)
{
    QString english = QStringLiteral("^");
    for (int w = 0; w < 75; ++w) {
        const QString word = QStringLiteral("word%1").arg((i * 75 + w) % 997);
        english += word + u'$' + word + QStringLiteral("$^ ^");
    }
    return english + QStringLiteral("#这是一个很长的句子，用来测试显示的速度。#%1#%2###").arg(i * 10).arg(i * 10 + 9);
}

int nodeOf(int lesson)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == kBook)
            return b.root + lesson;
    return -1;
}

// What the learner waits for: the handler's work and the paint it asked for.
void paintNow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The main window started on the bench folder, shown, with nothing modal in the way.
struct Window {
    AnsweringModalHost modal;
    tk::ModalHost *previousModal = &tk::modalHost();
    media::FakeEngines engines;
    std::unique_ptr<Form1> form;

    Window()
    {
        tk::setModalHost(&modal);
        form = std::make_unique<Form1>();
        form->load();
        form->show();
        paintNow();
    }
    ~Window()
    {
        form.reset();
        tk::setModalHost(previousModal);
    }

    void open(int lesson)
    {
        tk::Node *node = form->TreeView1.nodes().item(nodeOf(lesson));
        form->TreeView1.setSelectedItem(node->index());
        form->TreeView1_NodeClick(*node);
        paintNow();
    }
};

// The sample's sentences with every word made new: each open then measures and shapes words
// it has never seen, as a learner's first open of a lesson does.
QStringList unseenWordRecords(const QStringList &sample, int n, int round)
{
    QStringList records = sampleKindRecords(sample, n);
    int k = 0;
    for (QString &r : records) {
        const qsizetype hash = r.indexOf(u'#');
        QString english;
        for (const QString &token : lesson::SplitTokens(r.left(hash))) {
            const QString show = lesson::ShowText(token);
            english += u'^';
            english += lesson::IsWord(show) ? QStringLiteral("%1x%2r%3").arg(show).arg(++k).arg(round) : token;
        }
        r = english + u'^' + r.mid(hash);
    }
    return records;
}

enum Kind { SampleKind = 0, ShortKind = 1, UnseenWordsKind = 2 };

QStringList recordsOf(const BenchFolder &folder, int kind, int n, int round = 0)
{
    switch (kind) {
    case ShortKind:
        return shortRecords(folder.sampleRecords(), n);
    case UnseenWordsKind:
        return unseenWordRecords(folder.sampleRecords(), n, round);
    default:
        return sampleKindRecords(folder.sampleRecords(), n);
    }
}

// Writes a lesson into the folder; false, the benchmark skipped, when it cannot.
bool writeOrSkip(benchmark::State &state, const BenchFolder &folder, int lesson, const QStringList &records)
{
    if (folder.ok() && folder.writeLesson(lesson, records))
        return true;
    state.SkipWithError("cannot make the bench folder");
    return false;
}

void skipIfBoxShown(benchmark::State &state, const Window &w)
{
    if (!w.modal.shown.isEmpty())
        state.SkipWithError(("a box was shown: " + w.modal.shown).toStdString().c_str());
}

// Mode 2 is the sample's start mode (sentence study); 1 shows the full text, 3 the translation
// view, whose sentences are laid out while it is on the screen. Kinds: 0 the
// sample's sentences, 1 four-token sentences, 2 the sample's with words never seen before.
void BM_OpenLesson(benchmark::State &state)
{
    const int sentences = static_cast<int>(state.range(1));
    BenchFolder folder;
    if (!writeOrSkip(state, folder, kGeneratedLesson, recordsOf(folder, static_cast<int>(state.range(0)), sentences)))
        return;
    Window w;
    w.form->ModeIndex = static_cast<int>(state.range(2));
    w.form->ApplyMode();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == UnseenWordsKind)
            folder.writeLesson(kGeneratedLesson, recordsOf(folder, UnseenWordsKind, sentences, ++round));
        w.open(kSmallLesson);
        state.ResumeTiming();
        w.open(kGeneratedLesson);
    }
    skipIfBoxShown(state, w);
    if (w.form->SenCountLabel.caption().toInt() != sentences)
        state.SkipWithError("the lesson did not open");
    state.counters["sentences"] = sentences;
}
BENCHMARK(BM_OpenLesson)
    ->ArgNames({"kind", "sentences", "mode"})
    ->ArgsProduct({{SampleKind}, {150, 1000}, {2, 1, 3}})
    ->ArgsProduct({{UnseenWordsKind}, {1000}, {2, 1}})
    ->ArgsProduct({{ShortKind}, {1000, 5000}, {2, 1, 3}})
    ->Unit(benchmark::kMillisecond);

// Leaving a lesson is opening the next one: the old lesson's elements go first.
void BM_LeaveLesson(benchmark::State &state)
{
    const int sentences = static_cast<int>(state.range(1));
    BenchFolder folder;
    if (!writeOrSkip(state, folder, kGeneratedLesson, recordsOf(folder, static_cast<int>(state.range(0)), sentences)))
        return;
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        w.open(kGeneratedLesson);
        state.ResumeTiming();
        w.open(kSmallLesson);
    }
    skipIfBoxShown(state, w);
    state.counters["sentences"] = sentences;
}
BENCHMARK(BM_LeaveLesson)
    ->ArgNames({"kind", "sentences"})
    ->Args({SampleKind, 150})
    ->Args({SampleKind, 1000})
    ->Args({ShortKind, 5000})
    ->Unit(benchmark::kMillisecond);

// The full text's page painted again (a scroll, a window uncovered), a 1,000-sentence lesson
// of the sample's kind open in full-text mode.
void BM_PaintFullTextPage(benchmark::State &state)
{
    BenchFolder folder;
    if (!writeOrSkip(state, folder, kGeneratedLesson, recordsOf(folder, SampleKind, 1000)))
        return;
    Window w;
    w.form->ModeIndex = LearnMode::FullText;
    w.form->ApplyMode();
    w.open(kGeneratedLesson);
    QWidget *page = w.form->AllWordTextPicture.widget();
    if (!page || !page->isVisible()) {
        state.SkipWithError("the full text is not shown");
        return;
    }
    for (auto _ : state)
        page->repaint();
    state.counters["labels"] = w.form->AllWordTextLabel.count();
}
BENCHMARK(BM_PaintFullTextPage)->Unit(benchmark::kMillisecond);

// Steps to the next sentence, back to the first at the end, each step painted.
void stepThrough(benchmark::State &state, Window &w, qsizetype sentences)
{
    for (auto _ : state) {
        if (w.form->SenIndex >= sentences) {
            state.PauseTiming();
            w.form->SenBegainCommand_Click();
            paintNow();
            state.ResumeTiming();
        }
        w.form->SenNextCommand_Click();
        paintNow();
    }
}

// The next-sentence step in sentence study, 150 tokens in every sentence.
void BM_SentenceStep(benchmark::State &state)
{
    BenchFolder folder;
    QStringList records;
    for (int i = 0; i < 40; ++i)
        records.append(longRecord(i));
    if (!writeOrSkip(state, folder, kLongSentenceLesson, records))
        return;
    Window w;
    w.form->ModeIndex = LearnMode::SentenceStudy;
    w.form->ApplyMode();
    w.open(kLongSentenceLesson);
    stepThrough(state, w, records.size());
    state.counters["tokens"] = 150;
}
BENCHMARK(BM_SentenceStep)->Unit(benchmark::kMillisecond);

// The same step in a lesson of 5,000 sentences: it costs what the sentence costs, not what
// the lesson does, in sentence study, the translation view and word fill-in.
void BM_SentenceStepInLongLesson(benchmark::State &state)
{
    BenchFolder folder;
    if (!writeOrSkip(state, folder, kGeneratedLesson, recordsOf(folder, ShortKind, 5000)))
        return;
    Window w;
    w.form->ModeIndex = static_cast<int>(state.range(0));
    w.form->ApplyMode();
    w.open(kGeneratedLesson);
    stepThrough(state, w, 5000);
}
BENCHMARK(BM_SentenceStepInLongLesson)->ArgName("mode")->Arg(2)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

// Word fill-in's 下一词 in lessons of four-token sentences whose second word is a key word:
// every step goes to the next sentence, shows it and leaves the recording paused there.
void BM_FillInKeyWordStep(benchmark::State &state)
{
    const int sentences = static_cast<int>(state.range(0));
    BenchFolder folder;
    QStringList records = recordsOf(folder, ShortKind, sentences);
    for (QString &r : records)
        r.replace(QStringLiteral("morning$morning$"), QStringLiteral("morning$morning$") + lesson::kKeyWordMark);
    if (!writeOrSkip(state, folder, kGeneratedLesson, records))
        return;
    Window w;
    w.form->ModeIndex = LearnMode::WordFillIn;
    w.form->ApplyMode();
    w.open(kGeneratedLesson);
    w.form->Command6_Click();
    for (auto _ : state) {
        if (!w.form->Command1.enabled()) {
            state.PauseTiming();
            w.form->Command6_Click();
            paintNow();
            state.ResumeTiming();
        }
        w.form->Command1_Click();
        paintNow();
    }
    skipIfBoxShown(state, w);
    if (w.form->WordCountLabel.caption().toInt() != sentences)
        state.SkipWithError("the key words were not counted");
    state.counters["sentences"] = sentences;
}
BENCHMARK(BM_FillInKeyWordStep)->ArgName("sentences")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
