// The learner's files as links, as a lesson pack or a copied folder can carry them: a link to a
// file of the program folder is followed by every save; through one that leaves the folder
// nothing is written, the lesson and the results saves are told of as any failed save, and
// Set.dat is left as it is.
#include "core/codepage.h"
#include "practice_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using practice_test::PracticeTest;
using practice_test::sentence;

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeOutside(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList boxes(const harness::ScriptedModalHost &host, const QString &title)
{
    QStringList prompts;
    for (const auto &s : host.shown())
        if (s.kind == harness::ScriptedModalHost::Kind::MessageBox && s.title == title)
            prompts << s.prompt;
    return prompts;
}

TEST_F(PracticeTest, SavesFollowLinksIntoTheProgramFolderAndNeverOutOfIt)
{
    const QStringList records = {
        sentence(QStringLiteral("Hello."), QStringLiteral("你好。"), 0.5, 1, QString(), QStringLiteral("1")),
        sentence(QStringLiteral("How are you?"), QStringLiteral("你好吗？"), 1.5, 2),
    };
    const struct {
        QString file; // in the program folder
        QString name; // of the file the link names
        QString text;
    } files[] = {
        {kLesson, QStringLiteral("1.dat"), fixture::lessonText(records)},
        {kResults, QStringLiteral("results.dat"), QStringLiteral("^☆第1课^☆第2课^")},
        {QStringLiteral("SETTING/Set.dat"), QStringLiteral("Set.dat"),
         fixture::setDat({{1, QStringLiteral("2")}, {2, QStringLiteral("2")}, {3, QStringLiteral("4")}})},
    };
    for (bool out : {true, false}) {
        SCOPED_TRACE(out ? "links out of the folder" : "links inside the folder");
        QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        const QString real = out ? elsewhere.path() : folder.filePath(QStringLiteral("Pack"));
        ASSERT_TRUE(QDir().mkpath(real));
        for (const auto &file : files) {
            const QString target = real + u'/' + file.name;
            ASSERT_TRUE(writeOutside(target, tk::encodeGbk(file.text)));
            folder.remove(file.file);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(file.file)).path()));
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                                QFile::encodeName(folder.filePath(file.file)).constData()),
                      0);
        }
        modal().clearRecord();

        // The last open sentence passed: its lesson saved, then its book's results; then exit.
        Form1 &f = startWith(fixture::Engine::Backup);
        ASSERT_TRUE(f.LessonLoaded);
        f.SenNoteText.setText(QStringLiteral("笔记"));
        type(f, QStringLiteral("how are you?"));
        f.ExitCommand_Click();

        for (const auto &file : files) {
            SCOPED_TRACE(file.file.toStdString());
            EXPECT_TRUE(QFileInfo(folder.filePath(file.file)).isSymLink());
            const QByteArray now = bytesOf(real + u'/' + file.name);
            if (out)
                EXPECT_EQ(now, tk::encodeGbk(file.text));
            else
                EXPECT_TRUE(now.startsWith("{\\rtf"));
        }
        const QStringList told = boxes(modal(), QStringLiteral("提示")).filter(QStringLiteral("无法保存"));
        if (out) {
            ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("本课无法保存")));
            EXPECT_TRUE(told[1].startsWith(QStringLiteral("本册成绩无法保存")));
            EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
        } else {
            EXPECT_EQ(told, QStringList());
            EXPECT_EQ(doneFlagOnDisk(2), QStringLiteral("1"));
            EXPECT_TRUE(recordsOnDisk().value(1).contains(QStringLiteral("#笔记#")));
            EXPECT_EQ(folder.readText(kResults), QStringLiteral("^★第1课^☆第2课^"));
            EXPECT_EQ(folder.readText(QStringLiteral("SETTING/Set.dat")).section(u'/', 2, 2), QStringLiteral("4"));
        }
        form.reset();
        folder.remove(QStringLiteral("Pack"));
    }
}

} // namespace
