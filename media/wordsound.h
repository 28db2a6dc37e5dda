// The sound file of a dictionary word: \Word\<first character>\<word>.wav under the program
// folder, the first character as written (a capital looks in the capital's folder).
#pragma once

#include <QString>

namespace media {

// "" when the word cannot name a file there: empty, or holding "/", "\", "..", or a control
// character. A word comes from the dictionary text, which the learner may have edited.
QString wordSoundPath(const QString &word);

} // namespace media
