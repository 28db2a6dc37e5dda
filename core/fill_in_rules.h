// The rules of word fill-in, as plain functions the window's handlers call: which word of a
// sentence becomes the blank, the lesson's key words in full-text order with the counter and the
// steps from one key word to the next, and the check of the word typed into the blank.
#pragma once

#include <QString>

#include <vector>

namespace practice {

// ---- the blank of a sentence ------------------------------------------------------------------

// One token of the current sentence as the choice sees it: whether its record marks it as a key
// word, whether it is a word (by its first letter) and how wide its label is in the word font.
struct FillInToken {
    bool keyWord = false;
    bool word = false;
    double width = 0;
};

struct FillInChoice {
    // 1-based token number; 0 when the sentence has no blank.
    int number = 0;
    bool keyWord = false;
};

// The first key word of the sentence; without one, the widest word strictly wider than
// `narrowest` (the width of "w" in the same font), the first of equally wide words. A sentence of
// punctuation or of short words only has no blank.
FillInChoice ChooseFillInWord(const std::vector<FillInToken> &tokens, double narrowest);

// The first key word at or after token `from` (1-based); 0 when none follows.
int FirstKeyWordFrom(const std::vector<FillInToken> &tokens, int from);

// ---- the lesson's key words -------------------------------------------------------------------

// The full-text label numbers of the lesson's key words, ascending. Every question is a binary
// search, so the counter and the steps cost the same in a lesson of any length.
class KeyWordLabels {
public:
    void clear() { labels_.clear(); }
    // While the labels are built, in ascending order; a label out of order is put in its place.
    void append(int label);
    // A key-word mark set or taken off afterwards.
    void setKeyWord(int label, bool on);

    int count() const { return static_cast<int>(labels_.size()); }
    bool contains(int label) const;
    // How many key words stand at labels 1..label.
    int countUpTo(int label) const;
    // The first key word after `label`, the last one before it; 0 when there is none.
    int nextAfter(int label) const;
    int lastBefore(int label) const;

private:
    std::vector<int> labels_;
};

// The counter of the fill-in panel for the blank at full-text label `label` (the label before
// the sentence when it has no blank): the key words up to it of all of them, and which steps are
// open. 上一词 stays closed at an ordinal of 1 even where the blank is a widest word after the
// lesson's first key word: the button goes by the counter alone.
struct FillInCounter {
    int index = 0;
    int count = 0;
    bool next = false;
    bool back = false;
};
FillInCounter CountFillInWord(const KeyWordLabels &keyWords, int label);

// ---- the typing check -------------------------------------------------------------------------

// The box holds the word in its dictionary form or as the sentence writes it, letter case aside.
// An empty box holds no word, also where the token has no dictionary form.
bool IsFillInMatch(const QString &typed, const QString &dictWord, const QString &written);

// The box takes no more characters than the word has as written; what goes past is cut off.
QString CutToWritten(const QString &typed, const QString &written);

} // namespace practice
