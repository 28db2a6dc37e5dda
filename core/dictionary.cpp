/*
 * Stores the dictionary text once, notes where each usable entry's marks stand, and maps the
 * case-folded word to that place. A probe hashes the candidate, picks up the place and cuts the
 * strings out of the stored text at that moment. LookUp tries the word as given and goes on to the
 * derived candidates only after a miss. Places count from 0 inside and turn into 1-based positions
 * in the entry handed out. They fit only the text they were measured on, so text, places and index
 * are filled together in parse.
 */
#include "core/dictionary.h"

#include "core/web_address.h"

namespace practice {

Dictionary Dictionary::parse(const QString &DictText)
{
    Dictionary d;
    d.text_ = DictText;
    // The reference is to d's own copy, so text_ must stay untouched while the loop runs: n and
    // the stored places are measured on it.
    const QString &t = d.text_;
    const qsizetype n = t.size();
    qsizetype dollar = t.indexOf(kEntryMark);
    while (dollar >= 0) {
        qsizetype end = t.indexOf(kEntryMark, dollar + 1);
        if (end < 0)
            end = n;
        // Only inside the entry: a "[" or "]" of the next entry is none of this one's.
        qsizetype open = -1;
        qsizetype close = -1;
        // In "$cat[kat]n.$" the marks fall at dollar 0, open 4, close 8 and end 11. A "]" that
        // comes before the "[" is passed over, because the closing mark is looked for only once
        // open is set.
        for (qsizetype i = dollar + 1; i < end; ++i) {
            if (open < 0) {
                if (t[i] == kPhoneticOpen)
                    open = i;
            } else if (t[i] == kPhoneticClose) {
                close = i;
                break;
            }
        }
        if (open >= 0) {
            const QString key = QStringView(t).mid(dollar + 1, open - dollar - 1).toString().toCaseFolded();
            // The earlier entry of a word wins.
            if (!d.index_.contains(key)) {
                // The size is read before the push_back below and so equals the number the new
                // place will get; with the steps swapped each key would point one past its place.
                d.index_.insert(key, static_cast<qsizetype>(d.entries_.size()));
            }
            d.entries_.push_back({dollar, open, close, end});
        }
        // The "$" that ends this entry also starts the next, so the scan resumes on it and not
        // behind it.
        dollar = end < n ? end : -1;
    }
    return d;
}

std::optional<DictEntry> Dictionary::LookUpEntry(const QString &candidate) const
{
    // "$[x]" is indexed under an empty key, so the empty test is what keeps an empty candidate
    // from finding it.
    if (candidate.isEmpty() || candidate.contains(kEntryMark) || candidate.contains(kPhoneticOpen))
        return std::nullopt;
    const auto it = index_.constFind(candidate.toCaseFolded());
    if (it == index_.constEnd())
        return std::nullopt;
    const Place &p = entries_[static_cast<size_t>(it.value())];
    const QStringView t(text_);
    DictEntry e;
    e.word = t.mid(p.dollar + 1, p.open - p.dollar - 1).toString();
    if (p.close < 0) {
        e.phonetic = t.mid(p.open + 1, p.end - p.open - 1).toString();
    } else {
        e.phonetic = t.mid(p.open + 1, p.close - p.open - 1).toString();
        e.meaning = t.mid(p.close + 1, p.end - p.close - 1).toString();
    }
    e.DictPos = p.dollar + 1;
    // An end of 11 in a text of 12 characters is reported as 12; an end equal to the size means no
    // "$" follows and gives 0.
    e.DictEndPos = p.end < t.size() ? p.end + 1 : 0;
    e.DictEntryText = t.mid(p.dollar, p.end - p.dollar).toString();
    return e;
}

// "running" gives "runn", "runne" and "run", in that order. The order of the steps matters because
// LookUp takes the first hit.
QStringList FallBackCandidates(const QString &FindWord)
{
    // One step of a row: so many characters off the end, then a text added.
    struct Step {
        int cut;
        const char16_t *add;
    };
    struct Row {
        const char16_t *ending;
        std::initializer_list<Step> steps;
    };
    static const Row rows[] = {
        {u"ing", {{3, u""}, {3, u"e"}, {4, u""}}},           {u"er", {{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}},
        {u"est", {{3, u""}, {2, u""}, {4, u"y"}}},           {u"s", {{1, u""}, {2, u""}, {3, u"y"}}},
        {u"ed", {{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}},
    };
    QStringList candidates;
    for (const Row &row : rows) {
        if (!FindWord.endsWith(QStringView(row.ending), Qt::CaseSensitive))
            continue;
        // A cut as long as the word leaves an empty candidate, as "ing" does at its first step,
        // and LookUpEntry turns that down.
        for (const Step &s : row.steps)
            if (s.cut <= FindWord.size())
                candidates << FindWord.left(FindWord.size() - s.cut) + QString::fromUtf16(s.add);
        break;
    }
    return candidates;
}

LookUpResult LookUp(const Dictionary &dictionary, const QString &FindWord)
{
    if (auto e = dictionary.LookUpEntry(FindWord))
        return {std::move(e), false};
    for (const QString &c : FallBackCandidates(FindWord))
        if (auto e = dictionary.LookUpEntry(c))
            return {std::move(e), true};
    return {};
}

QString WebDictionaryPrefix(const QString &setting)
{
    return lesson::HttpsAddressOr(setting, QString::fromUtf16(kWebDictionary));
}

} // namespace practice
