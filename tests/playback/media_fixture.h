// The window started in media mode on lesson 1 of the fixture (sentence 1 from 0.5 s to 1.5 s,
// 2 from 2 s to 3 s, 3 from 3.5 s to 4.5 s) under either engine, and a watch of what the learner
// sees and hears tick by tick: the sentence shown, the play button, the player starting and
// stopping.
#pragma once

#include "tests/mainwindow/playback_fixture.h"

#include <QMap>
#include <QStringList>

namespace media_test {

using fixture::Engine;
using fixture::setDat;

class MediaModeTest : public fixture::PlaybackTest {
protected:
    // The start opens lesson 1 at sentence sen in media mode and plays on from it.
    Form1 &startInMedia(Engine engine, int sen = 1, QMap<int, QString> fields = {})
    {
        fields.insert(2, QString::number(sen));
        fields.insert(3, QStringLiteral("5"));
        fields.insert(34, engine == Engine::Default ? QStringLiteral("2") : QStringLiteral("1"));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat(fields));
        Form1 &f = start();
        EXPECT_EQ(f.Option3.value(), engine == Engine::Backup);
        EXPECT_EQ(f.ModeIndex, LearnMode::Media);
        return f;
    }

    // Every millisecond for ms: "sen 2 @1001" when another sentence is shown, "play @t" and "pause @t"
    // when the play state of the panel changes, "sound on @t" and "sound off @t" for the player
    // (t from the start of the watch).
    class Watch {
    public:
        Watch(MediaModeTest &t, Form1 &f) : t_(t), f_(f), origin_(t.clock().nowMs()) { note(); }
        void run(qint64 ms)
        {
            for (qint64 done = 0; done < ms; ++done) {
                t_.clock().advance(1);
                look();
            }
        }
        // After the test itself did something.
        void look()
        {
            const qint64 at = t_.clock().nowMs() - origin_;
            if (f_.SenIndex != sen_)
                events << QStringLiteral("sen %1 @%2").arg(f_.SenIndex).arg(at);
            if (f_.VideoPauseCommand.visible() != continuous_)
                events << QStringLiteral("%1 @%2").arg(f_.VideoPauseCommand.visible() ? "play" : "pause").arg(at);
            if (t_.playing(f_) != sound_)
                events << QStringLiteral("sound %1 @%2").arg(t_.playing(f_) ? "on" : "off").arg(at);
            note();
        }
        QStringList events;

    private:
        void note()
        {
            sen_ = f_.SenIndex;
            continuous_ = f_.VideoPauseCommand.visible();
            sound_ = t_.playing(f_);
        }
        MediaModeTest &t_;
        Form1 &f_;
        qint64 origin_;
        int sen_ = 0;
        bool continuous_ = false;
        bool sound_ = false;
    };

    // Where the lesson's recording stands, in seconds, whichever engine plays it.
    void putPlayerAt(Form1 &f, double seconds)
    {
        if (f.Option3.value())
            mci(f).setPosition(std::llround(seconds * 1000));
        else
            player(f)->setPosition(seconds);
    }
};

class EachEngineInMedia : public MediaModeTest, public ::testing::WithParamInterface<Engine> {};

} // namespace media_test
