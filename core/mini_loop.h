// The reading loop's rules as plain functions: which engine the bar plays with, how long the
// pause after a reading lasts, what the repeat step does at the end of a pause and which
// lesson follows the last sentence of a lesson.
#pragma once

#include <QString>
#include <QStringView>

namespace mini {

// The two play rates of the speed menu (the default engine only).
inline constexpr double kNormalRate = 1.0;
inline constexpr double kSlowRate = 0.5;

// kolvane's Set.dat names the engine in its field 34, the text between the 33rd and the 34th
// "/" (empty when the file has fewer).
QString voiceEngineField(QStringView setDatText);
// The default engine (the media player) only when the field, blanks around it aside, is "2".
// Any other value, a missing field and an unreadable file give the backup engine.
bool isMediaPlayerEngine(const QString &VoiceEngine);

// The pause timer's interval for the pause in force: its leading number of seconds x 1000 +
// 10 ms, so a pause of 0 is 10 ms.
int pauseInterval(const QString &pauseText);

// What the end of a pause leads to.
enum class RepeatStep {
    ReadAgain,    // fewer readings than the read count so far
    NextSentence, // a next sentence exists
    NextLesson,   // the lesson's last sentence was read
};
RepeatStep repeatStep(int readingsDone, int readCount, bool nextSentenceExists);

// The list index of the lesson read after the last sentence of lesson `current` of a list of
// `count` lessons: the start lesson after the end lesson, else the next one; past the end of
// the list the start lesson again. A start index outside the list stands for the first lesson.
// -1 for an empty list.
int nextLessonIndex(int current, int count, bool currentIsEndLesson, int startIndex);

// A list index taken from the settings: one outside the list gives the first item (-1 for an
// empty list).
int clampToList(int index, int count);

} // namespace mini
