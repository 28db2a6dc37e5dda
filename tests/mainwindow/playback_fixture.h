// The started window with its lesson recording open in one of the two engines, and a trace of
// what the listener hears: each start of play (the sentence shown and the position it starts
// from) and each stop, with its time on the virtual clock.
#pragma once

#include "form1_fixture.h"
#include "tests/harness/play_trace.h"

#include <QStringList>

namespace fixture {

enum class Engine { Backup, Default };

inline const char *engineName(Engine e)
{
    return e == Engine::Backup ? "Backup" : "Default";
}

class PlaybackTest : public Form1Test {
protected:
    // Starts the window, puts the engine in use and opens lesson 1's recording in it, with the
    // loop idle and the player paused.
    Form1 &startWith(Engine engine)
    {
        Form1 &f = start();
        if (engine == Engine::Default) {
            f.LoadVideoForm();
            f.Option4.setValue(true);
        } else {
            f.Option3.setValue(true);
        }
        EXPECT_EQ(f.Option3.value(), engine == Engine::Backup);
        f.VoiceFile = recording();
        f.VoiceSet();
        f.VoiceOpen();
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
        return f;
    }

    QString recording() const { return folder.filePath(QStringLiteral("Sound/新英语900句/1.mp3")); }

    // Sentence `sen` made current in mode `mode`, as a sentence step makes it.
    void show(Form1 &f, int mode, int sen)
    {
        f.ModeIndex = mode;
        f.SenIndex = sen;
        f.ShowSen();
    }

    media::FakeMciDevice &mci(Form1 &f) { return static_cast<media::FakeMciDevice &>(*f.MMControl2); }
    media::FakePlayer *player(Form1 &f) { return static_cast<media::FakePlayer *>(f.mainPlayer()); }

    bool playing(Form1 &f)
    {
        if (f.Option3.value())
            return mci(f).mode() == media::MciDevice::Mode::Playing;
        return player(f) && player(f)->isPlaying();
    }
    double seconds(Form1 &f)
    {
        if (f.Option3.value())
            return static_cast<double>(mci(f).position()) / 1000.0;
        return player(f) ? player(f)->currentPosition() : 0;
    }

    // Watches the player every millisecond from now on (the poll pauses a millisecond or two
    // past an end); times are ms from the start of the watch.
    class Trace : public harness::PlayTrace {
    public:
        Trace(PlaybackTest &t, Form1 &f)
            : PlayTrace(t.clock(),
                        {[&t, &f] { return t.playing(f); }, [&t, &f] { return t.seconds(f); },
                         [&f] { return QString::number(f.SenIndex); }},
                        1)
        {
        }
    };
};

// The same tests under each engine.
class EachEngine : public PlaybackTest, public ::testing::WithParamInterface<Engine> {};

} // namespace fixture
