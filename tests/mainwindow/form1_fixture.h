// A program folder with the 25 book lists of the catalogue, two short lessons of the first book
// and a Set.dat, and a Form1 started on it with the test doubles installed.
#pragma once

#include "core/book_catalog.h"
#include "mainwindow/form1.h"
#include "media/fakes.h"
#include "tests/harness/environment.h"
#include "tests/harness/lesson_files.h"
#include "tests/harness/program_folder.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace fixture {

// Field n (1-based) of the settings line the tests start from: node 2, sentence 2, mode 2, the
// backup engine (whose devices the tests read).
inline QString setDat(const QMap<int, QString> &changes = {})
{
    QStringList f = QStringLiteral("2/2/2/0/255/0/1/1/80/1/1000/2/2000/1/1000/1/1000/1/1000/1/1/1/0/1/0/1/1/192/"
                                   "True/True/False/True/2/1/1/")
                        .split(QLatin1Char('/'));
    f.removeLast();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(QLatin1Char('/')) + QLatin1Char('/');
}

using harness::lessonText;
using harness::record;

// The panel of each mode, by its ModeIndex (element 0 stands for no mode).
inline std::array<const tk::PictureBox *, 10> panelsByMode(const Form1 &f)
{
    return {nullptr,
            &f.AllWordModePicture,
            &f.SenModePicture,
            &f.TextModePicture,
            &f.WriteWordModePicture,
            &f.VideoModePicture,
            &f.VoiceModePicture,
            &f.WriteModePicture,
            &f.ClickWordModePicture,
            &f.CurrentWordModePicture};
}

class Form1Test : public harness::HarnessTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        harness::writeCatalogueBookLists(folder);
        folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"),
                        lessonText({record("Good morning", "早上好", 0.5, 1.5), record("How are you", "你好吗", 2, 3),
                                    record("Fine thanks", "很好，谢谢", 3.5, 4.5, "1")}));
        folder.writeGbk(QStringLiteral("Book/新英语900句/2.dat"), lessonText({record("See you", "再见", 0.5, 1.2)}));
        // Their recordings are there, so opening them tells of no missing recording; the fake
        // engines play them without reading them.
        for (const char *sound : {"Sound/新英语900句/1.mp3", "Sound/新英语900句/2.mp3"})
            folder.writeBytes(QString::fromUtf8(sound), QByteArrayLiteral("ID3"));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat());
    }

    // Builds and starts the window as the program does, before it is shown.
    Form1 &start()
    {
        form = std::make_unique<Form1>();
        form->load();
        return *form;
    }

    harness::ProgramFolder folder{QStringLiteral("minimal")};
    // The players and devices of the window, on the virtual clock; they outlive the window.
    media::FakeEngines engines;
    std::unique_ptr<Form1> form;
};

} // namespace fixture
