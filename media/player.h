// The default engine: a media player that plays a lesson recording, a video or a word sound.
//
// Positions are seconds (double). A seek moves the player at once; while the player is paused
// after a seek, the position reads back the seek target exactly (the decoder may stand a few
// milliseconds short of it, which would make a sentence that starts at the target look as if
// it had already begun). Rate is 1.0 or 0.5, the pitch kept at 0.5. Volume is 0..100, the share
// of the recording's amplitude that is heard: 50 plays at half the amplitude (-6 dB).
//
// With automatic start off a new file waits, paused at 0, for play(); with it on (as a new
// player comes) the file starts by itself as soon as it is set. stop() pauses and rewinds to 0. A file that cannot be opened
// gives silence: play() does nothing and the position never advances.
//
// The player shows its video in videoSurface(), a windowed control of the form layer that is
// put into a Form or PictureBox like any other; its Click, MouseDown and MouseMove events are
// the player's mouse events.
#pragma once

#include "media/videosurface.h"

#include <QString>

namespace media {

class Player {
public:
    Player() = default;
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;
    virtual ~Player();

    // The file played, as a path. Setting it replaces the current file (even with the same
    // path: the file is opened again from its start).
    virtual QString url() const = 0;
    virtual void setUrl(const QString &path) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Playing, as opposed to paused, stopped, waiting for play() or at the end of the file.
    virtual bool isPlaying() const = 0;
    // The last play ran to the end of the file and stands there; a seek, a play or a new file
    // ends that.
    virtual bool atEnd() const = 0;

    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;

    // 1.0 or 0.5; any other value is taken as 1.0.
    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;

    // Clamped into 0..100.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;

    virtual bool autoStart() const = 0;
    virtual void setAutoStart(bool on) = 0;

    virtual VideoSurface &videoSurface() = 0;
};

} // namespace media
