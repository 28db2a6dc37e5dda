/*
 * Decides how the reading loop goes on: the engine, the pause length, then whether to repeat,
 * advance or change lesson.
 */
#include "core/mini_loop.h"

#include "core/set_record.h"
#include "core/values.h"

namespace mini {

QString voiceEngineField(QStringView setDatText)
{
    return mainwindow::parseSetRecord(setDatText).VoiceEngine.text();
}

bool isMediaPlayerEngine(const QString &VoiceEngine)
{
    return VoiceEngine.trimmed() == QLatin1String("2");
}

int pauseInterval(const QString &pauseText)
{
    return tk::CInt(tk::Val(pauseText) * 1000 + 10);
}

RepeatStep repeatStep(int readingsDone, int readCount, bool nextSentenceExists)
{
    // With a read count of 3, two finished readings give another and the third moves on.
    if (readingsDone < readCount)
        return RepeatStep::ReadAgain;
    return nextSentenceExists ? RepeatStep::NextSentence : RepeatStep::NextLesson;
}

int clampToList(int index, int count)
{
    if (count <= 0)
        return -1;
    return index >= 0 && index < count ? index : 0;
}

int nextLessonIndex(int current, int count, bool currentIsEndLesson, int startIndex)
{
    if (count <= 0)
        return -1;
    const int start = clampToList(startIndex, count);
    if (currentIsEndLesson)
        return start;
    const int next = current + 1;
    // In a list of 5 with start index 2, lesson 4 would lead to 5, so the loop returns to 2.
    return next >= 0 && next < count ? next : start;
}

} // namespace mini
