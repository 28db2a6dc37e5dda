/*
 * Picks the blank of a sentence, keeps the lesson's key-word labels as a sorted vector, and
 * compares typed answers. Tokens and labels are numbered from 1, which leaves 0 free to mean
 * "none" in the results. The label queries are binary searches, so they rely on append and
 * setKeyWord keeping the vector ascending and without duplicates.
 */
#include "core/fill_in_rules.h"

#include <algorithm>

namespace practice {

FillInChoice ChooseFillInWord(const std::vector<FillInToken> &tokens, double narrowest)
{
    // A key word wins whatever its width, and its `word` flag is not looked at.
    if (const int key = FirstKeyWordFrom(tokens, 1))
        return {key, true};
    FillInChoice choice;
    // Starting from `narrowest` with a strict comparison settles both the minimum and ties: widths
    // 5, 9, 9 with a narrowest of 6 choose token 2.
    double best = narrowest;
    for (int i = 1; i <= static_cast<int>(tokens.size()); ++i) {
        const FillInToken &t = tokens[i - 1];
        if (t.word && t.width > best) {
            best = t.width;
            choice.number = i;
        }
    }
    return choice;
}

int FirstKeyWordFrom(const std::vector<FillInToken> &tokens, int from)
{
    // A `from` below 1 is raised to 1 so that the index i - 1 cannot go negative; one past the
    // last token gives 0.
    for (int i = std::max(from, 1); i <= static_cast<int>(tokens.size()); ++i)
        if (tokens[i - 1].keyWord)
            return i;
    return 0;
}

void KeyWordLabels::append(int label)
{
    // A label above the last goes straight on the end; any other takes the search in setKeyWord,
    // which also drops a duplicate.
    if (labels_.empty() || labels_.back() < label)
        labels_.push_back(label);
    else
        setKeyWord(label, true);
}

void KeyWordLabels::setKeyWord(int label, bool on)
{
    // lower_bound gives the label itself or the spot where it belongs, so one search serves both
    // inserting and erasing.
    const auto it = std::lower_bound(labels_.begin(), labels_.end(), label);
    const bool there = it != labels_.end() && *it == label;
    if (on && !there)
        labels_.insert(it, label);
    else if (!on && there)
        labels_.erase(it);
}

bool KeyWordLabels::contains(int label) const
{
    return std::binary_search(labels_.begin(), labels_.end(), label);
}

int KeyWordLabels::countUpTo(int label) const
{
    // With labels 3, 8 and 12, a label of 8 counts 2 and a label of 7 counts 1.
    return static_cast<int>(std::upper_bound(labels_.begin(), labels_.end(), label) - labels_.begin());
}

int KeyWordLabels::nextAfter(int label) const
{
    const auto it = std::upper_bound(labels_.begin(), labels_.end(), label);
    return it == labels_.end() ? 0 : *it;
}

int KeyWordLabels::lastBefore(int label) const
{
    // lower_bound stops at `label` itself or the first one above it, so the element before is
    // strictly smaller: with 3, 8 and 12, 8 gives 3 and 3 gives 0.
    const auto it = std::lower_bound(labels_.begin(), labels_.end(), label);
    return it == labels_.begin() ? 0 : *(it - 1);
}

FillInCounter CountFillInWord(const KeyWordLabels &keyWords, int label)
{
    FillInCounter c;
    c.index = keyWords.countUpTo(label);
    c.count = keyWords.count();
    // Equal numbers mean no key word lies past the label, which also closes the step when the
    // lesson has none at all.
    c.next = c.index != c.count;
    c.back = c.index != 1 && c.index != 0;
    return c;
}

bool IsFillInMatch(const QString &typed, const QString &dictWord, const QString &written)
{
    if (typed.isEmpty())
        return false;
    // Both sides lower-cased, as every typed answer is compared.
    const QString t = typed.toLower();
    return t == dictWord.toLower() || t == written.toLower();
}

QString CutToWritten(const QString &typed, const QString &written)
{
    return typed.size() > written.size() ? typed.left(written.size()) : typed;
}

} // namespace practice
