// The word dictionary: the plain text of "\lib.dll", a run of entries "$" word "[" phonetic "]"
// meaning, each running to the next "$" or to the end of the text; text before the first "$"
// belongs to no entry.
//
// The text is indexed once, when it is read: a probe for a word is one hash look-up, whatever
// the size of the dictionary. A probe matches an entry whose word (the text between its "$"
// and its first "[") equals the candidate without regard to letter case; the earliest such
// entry wins. Everything is bounded by the entry: an entry without "[" cannot be found, one
// without "]" after its "[" has the rest of the entry as phonetics and no meaning, and nothing
// is ever read from the next entry. A damaged text gives fewer or odd entries, never a hang.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace practice {

inline constexpr QChar kEntryMark = u'$';
inline constexpr QChar kPhoneticOpen = u'[';
inline constexpr QChar kPhoneticClose = u']';

// One entry found, with its place in the text as the look-up reports it.
struct DictEntry {
    QString word; // as the dictionary writes it
    QString phonetic;
    QString meaning;          // unchanged, line breaks included
    qsizetype DictPos = 0;    // 1-based position of the entry's "$"
    qsizetype DictEndPos = 0; // 1-based position of the "$" that ends it; 0 for the last entry
    QString DictEntryText;    // from its "$" to its end
};

class Dictionary {
public:
    // No entries: every probe misses.
    Dictionary() = default;

    // The dictionary of a text; the index is built here, once.
    static Dictionary parse(const QString &DictText);

    // One probe. An empty candidate, and one that holds "$" or "[" (no word of an entry can),
    // is no probe: it misses.
    std::optional<DictEntry> LookUpEntry(const QString &candidate) const;

    // Entries that a probe can find (those with a "[").
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }

private:
    // 0-based places of one entry in text_.
    struct Place {
        qsizetype dollar = 0;
        qsizetype open = 0;   // its first "["
        qsizetype close = -1; // the first "]" after that, -1 when none
        qsizetype end = 0;    // the next "$", or the text's size
    };

    QString text_;
    std::vector<Place> entries_;
    QHash<QString, qsizetype> index_; // case-folded word → entries_ element
};

// The fall-back candidates of a word that was not found, in the order they are tried: the row
// of the word's ending ("ing", "er", "est", "s", "ed", compared exactly, letter case included),
// without the steps that would take off more characters than the word has. At most one row
// applies; a word with none of the endings has no candidates.
QStringList FallBackCandidates(const QString &FindWord);

// What the look-up found for a word: the word itself first, then its fall-backs.
struct LookUpResult {
    std::optional<DictEntry> entry; // nullopt: not found
    bool fallBack = false;          // found through a fall-back candidate
};
LookUpResult LookUp(const Dictionary &dictionary, const QString &FindWord);

// The online dictionary the pop-up's link opens, the word appended percent-encoded: the
// address a setting gives (surrounding blanks aside) when it is a valid https address with a
// host, else the built-in one.
inline constexpr char16_t kWebDictionary[] = u"https://dictionary.cambridge.org/dictionary/english-chinese-simplified/";
QString WebDictionaryPrefix(const QString &setting);

} // namespace practice
