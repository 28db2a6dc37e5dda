// The interface sounds (clicks, keys, right and wrong): play a wave file and return at once.
// A new sound cuts off the one playing; a file that cannot be played gives silence.
#pragma once

#include <QString>

namespace media {

class SoundPlayer {
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;
    virtual ~SoundPlayer();

    virtual void play(const QString &path) = 0;
};

} // namespace media
