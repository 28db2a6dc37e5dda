/*
 * Converts between RTF bytes and plain text, in both directions, and wraps that in a store that
 * loads and saves files. Reading is one forward pass: RtfReader keeps nested groups on a stack,
 * gathers raw bytes in pending_ and decodes them as a run with the code page in force. A change of
 * current font, group or document code page therefore flushes first. Writing starts from the text
 * alone and uses one fixed font, so the formatting of a loaded file does not survive a save.
 * Contents that do not open as RTF are decoded as GBK.
 */
#include "core/richtext.h"

#include "core/atomicfile.h"
#include "core/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tk {
namespace {

constexpr int kMaxDepth = 1000;
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr int kDefaultCodePage = 936;
constexpr size_t kMaxControlWordLength = 32;

// What a control word does to the reader.
enum class Action {
    Ignore,
    SkipDestination, // the group holds no text
    FontTable,
    Bin,
    Font,
    FontCharset,
    FontCodePage,
    DefaultFont,
    Plain,
    AnsiCodePage,
    MacCodePage,
    PcCodePage,
    PcaCodePage,
    UnicodeSkip,
    Unicode,
    Text, // emits `text`
};

// text is set only for Action::Text and points to a string literal, so copies of a WordInfo stay
// valid.
struct WordInfo {
    Action action;
    const char16_t *text = nullptr;
};

const std::unordered_map<std::string_view, WordInfo> &controlWords()
{
    // The keys are views of string literals and own nothing; a name built at run time would leave
    // a dangling key here.
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w;
        // Destinations whose content is not part of the document's text.
        for (std::string_view name :
             {"colortbl", "stylesheet", "info", "pict", "object", "objdata", "objclass", "result",
              "shp", "shppict", "nonshppict", "header", "headerl", "headerr", "headerf", "footer",
              "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
              "fldinst", "datafield", "listtable", "listoverridetable", "listtext", "pntext",
              "pntxta", "pntxtb", "revtbl", "rsidtbl", "filetbl", "generator", "xmlnstbl",
              "themedata", "colorschememapping", "datastore", "latentstyles", "pgdsctbl",
              "template", "bkmkstart", "bkmkend", "author", "operator", "title", "subject",
              "keywords", "comment", "doccomm", "company", "creatim", "revtim", "printim",
              "buptim", "userprops", "private", "xe", "tc", "txe", "rxe", "ftnsep", "ftnsepc",
              "ftncn", "aftnsep", "aftnsepc", "aftncn", "mmathPr", "passwordhash", "protusertbl",
              "fchars", "lchars"})
            w.emplace(name, WordInfo{Action::SkipDestination});
        w.emplace("fonttbl", WordInfo{Action::FontTable});
        w.emplace("bin", WordInfo{Action::Bin});
        w.emplace("f", WordInfo{Action::Font});
        w.emplace("fcharset", WordInfo{Action::FontCharset});
        w.emplace("cpg", WordInfo{Action::FontCodePage});
        w.emplace("deff", WordInfo{Action::DefaultFont});
        w.emplace("plain", WordInfo{Action::Plain});
        w.emplace("ansicpg", WordInfo{Action::AnsiCodePage});
        w.emplace("mac", WordInfo{Action::MacCodePage});
        w.emplace("pc", WordInfo{Action::PcCodePage});
        w.emplace("pca", WordInfo{Action::PcaCodePage});
        w.emplace("uc", WordInfo{Action::UnicodeSkip});
        w.emplace("u", WordInfo{Action::Unicode});
        // With cell as a tab and row as a line end, a table reads as lines of cells, each cell
        // followed by a tab, the last one included.
        for (std::string_view name : {"par", "line", "sect", "page", "row"})
            w.emplace(name, WordInfo{Action::Text, u"\r\n"});
        w.emplace("tab", WordInfo{Action::Text, u"\t"});
        w.emplace("cell", WordInfo{Action::Text, u"\t"});
        w.emplace("emdash", WordInfo{Action::Text, u"\u2014"});
        w.emplace("endash", WordInfo{Action::Text, u"\u2013"});
        w.emplace("emspace", WordInfo{Action::Text, u"\u2003"});
        w.emplace("enspace", WordInfo{Action::Text, u"\u2002"});
        w.emplace("qmspace", WordInfo{Action::Text, u"\u2005"});
        w.emplace("bullet", WordInfo{Action::Text, u"\u2022"});
        w.emplace("lquote", WordInfo{Action::Text, u"\u2018"});
        w.emplace("rquote", WordInfo{Action::Text, u"\u2019"});
        w.emplace("ldblquote", WordInfo{Action::Text, u"\u201C"});
        w.emplace("rdblquote", WordInfo{Action::Text, u"\u201D"});
        w.emplace("zwj", WordInfo{Action::Text, u"\u200D"});
        w.emplace("zwnj", WordInfo{Action::Text, u"\u200C"});
        w.emplace("ltrmark", WordInfo{Action::Text, u"\u200E"});
        w.emplace("rtlmark", WordInfo{Action::Text, u"\u200F"});
        return w;
    }();
    return words;
}

// The code page of a font's \fcharsetN; 0 means "the document's".
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: case 2: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads RTF held in the caller's array, which must outlive the reader because only pointers into
// it are kept. read moves those pointers forward and fills out_, so one reader serves one call.
class RtfReader {
public:
    explicit RtfReader(const QByteArray &rtf) : p_(rtf.constData()), end_(rtf.constData() + rtf.size())
    {
        out_.reserve(rtf.size() / 2);
    }

    QString read()
    {
        while (p_ < end_ && *p_ != '{')
            ++p_;
        if (p_ == end_)
            return QString();
        ++p_;
        // The outer group is pushed here, so openGroup has a parent to copy. Closing it empties
        // the stack and ends the loop, and bytes after it are not read.
        stack_.push_back(Group{});
        while (p_ < end_ && !stack_.empty()) {
            const char c = *p_++;
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': controlSequence(); break;
            case '\t': textUnit(u"\t"); break;
            default:
                if (uchar(c) >= 0x20)
                    byte(uchar(c));
                // CR, LF and other control bytes of the source carry no text
                break;
            }
        }
        // Gives out the text of a file cut off before its last brace. After a proper end pending_
        // is already empty, so flush returns before codePage would look at the empty stack.
        flush();
        return out_;
    }

private:
    enum class Dest : quint8 { Text, Skip, FontTable };
    // The state a nested group inherits from its parent and that returns to the parent's values
    // when the group closes.
    struct Group {
        Dest dest = Dest::Text;
        int unicodeSkip = 1; // \ucN: fallback units after each \uN
        int font = -1;       // -1: the default font
    };

    Group &group() { return stack_.back(); }
    // Beyond the depth cap, or in a destination without text, content is dropped.
    bool dropping() const { return overflow_ > 0 || stack_.back().dest != Dest::Text; }

    int codePage() const
    {
        const int font = stack_.back().font >= 0 ? stack_.back().font : defaultFont_;
        const auto it = fontCodePages_.constFind(font);
        // A font missing from the table, or stored with 0, falls back to the document's code page.
        return it != fontCodePages_.constEnd() && it.value() > 0 ? it.value() : docCodePage_;
    }

    // Bytes are decoded as a run because a double-byte character arrives as two escapes: \'cb\'ce
    // adds CB and CE in two calls, and only together do they make 宋.
    void flush()
    {
        if (pending_.isEmpty())
            return;
        const bool ascii = std::all_of(pending_.cbegin(), pending_.cend(), [](char b) { return uchar(b) < 0x80; });
        out_.append(ascii ? QString::fromLatin1(pending_) : decodeCodePage(codePage(), pending_));
        pending_.clear();
    }

    // The \uN fallback: the next units after \uN (a character, a \'hh, a control word) are
    // the ones to skip; a group boundary ends the skipping.
    bool skippedAsFallback()
    {
        if (fallback_ <= 0)
            return false;
        --fallback_;
        return true;
    }

    void openGroup()
    {
        flush();
        fallback_ = 0;
        // Groups past the cap are counted, not stored. With 1000 on the stack, two more "{" bring
        // overflow_ to 2, and two "}" bring it back to 0 before a stored group is popped, so
        // braces stay matched.
        if (overflow_ > 0 || stack_.size() >= size_t(kMaxDepth))
            ++overflow_;
        else
            stack_.push_back(stack_.back());
    }

    void closeGroup()
    {
        // Must come before the pop: the pending bytes belong to the closing group's font, which
        // codePage reads from the top of the stack.
        flush();
        fallback_ = 0;
        if (overflow_ > 0)
            --overflow_;
        else
            stack_.pop_back();
    }

    void byte(uchar b)
    {
        if (skippedAsFallback() || dropping())
            return;
        pending_.append(char(b));
    }

    void textUnit(const char16_t *text)
    {
        if (skippedAsFallback() || dropping())
            return;
        // Bytes read earlier have to reach out_ before this text, or the order would change.
        flush();
        out_.append(QString::fromUtf16(text));
    }

    void controlSequence()
    {
        if (p_ == end_)
            return;
        if (isAsciiLetter(*p_)) {
            controlWord();
            return;
        }
        const char c = *p_++;
        switch (c) {
        case '\'': hexByte(); break;
        case '\\': case '{': case '}': byte(uchar(c)); break;
        case '~': textUnit(u"\u00A0"); break;
        case '_': textUnit(u"\u2011"); break;
        // A backslash before CR LF gives one line end: the CR is used here and the main loop drops
        // the LF.
        case '\r': case '\n': textUnit(u"\r\n"); break;
        case '*':
            // The rest of the group is dropped without asking whether the next word is known, so
            // {\*\foo abc} leaves no text, and nested groups inherit this.
            if (!skippedAsFallback() && overflow_ == 0)
                group().dest = Dest::Skip;
            break;
        default: skippedAsFallback(); break; // \- and other symbols: no text
        }
    }

    void hexByte()
    {
        int value = 0, digits = 0;
        while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
            value = value * 16 + hexValue(*p_++);
            ++digits;
        }
        // A lone digit is consumed and yields nothing: after \'4z only the "z" is read as text.
        if (digits == 2)
            byte(uchar(value));
    }

    void controlWord()
    {
        const char *start = p_;
        while (p_ < end_ && isAsciiLetter(*p_))
            ++p_;
        const size_t length = size_t(p_ - start);
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // A "-" belongs to the word only when a digit follows; in "\par-" it stays in the text.
        if (p_ + 1 < end_ && *p_ == '-' && isAsciiDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isAsciiDigit(*p_)) {
            hasParam = true;
            // Once past INT_MAX the value stops growing, so it cannot overflow, yet the remaining
            // digits are still consumed and do not turn into text. The clamp below also keeps the
            // negated value within int.
            if (value <= INT_MAX)
                value = value * 10 + (*p_ - '0');
            ++p_;
        }
        // One space ends the word and is swallowed; a second one is text.
        if (p_ < end_ && *p_ == ' ')
            ++p_;
        value = std::min<long long>(value, INT_MAX);
        const int param = int(negative ? -value : value);
        if (length > kMaxControlWordLength)
            return;
        const auto &words = controlWords();
        const auto it = words.find(std::string_view(start, length));
        // An unknown word does nothing by itself, so the text of its group is still read unless \*
        // came first.
        apply(it == words.end() ? WordInfo{Action::Ignore} : it->second, hasParam, param);
    }

    void apply(const WordInfo &word, bool hasParam, int param)
    {
        // Handled before the fallback, depth and destination checks, because the bytes must be
        // stepped over even where content is dropped. The count is limited to the bytes that are
        // left.
        if (word.action == Action::Bin) {
            // Binary data is never text, and may hold braces and backslashes.
            const qint64 n = hasParam ? std::clamp<qint64>(param, 0, end_ - p_) : 0;
            p_ += n;
            skippedAsFallback();
            return;
        }
        if (skippedAsFallback())
            return;
        if (overflow_ > 0)
            return;
        Group &g = group();
        // Destination words act before the test for Dest::Text below, so \fonttbl still opens the
        // font table after a \* has marked the group as skipped.
        switch (word.action) {
        case Action::SkipDestination: g.dest = Dest::Skip; return;
        case Action::FontTable: g.dest = Dest::FontTable; return;
        default: break;
        }
        // \fN names the entry that the following words describe. \cpg overwrites and \fcharset
        // only fills a gap, so \cpg wins in either order: \f1\fcharset0\cpg936 stores 1252 and
        // then 936, and with the two swapped 936 stays.
        if (g.dest == Dest::FontTable) {
            if (word.action == Action::Font)
                tableFont_ = param;
            else if (word.action == Action::FontCharset && !fontCodePages_.contains(tableFont_))
                fontCodePages_.insert(tableFont_, codePageOfCharset(param));
            else if (word.action == Action::FontCodePage)
                fontCodePages_.insert(tableFont_, param);
            return;
        }
        if (g.dest != Dest::Text)
            return;
        switch (word.action) {
        case Action::Font: flush(); g.font = hasParam ? param : -1; break;
        case Action::Plain: flush(); g.font = -1; break;
        case Action::DefaultFont: flush(); defaultFont_ = param; break;
        // A missing or zero number keeps the code page already set.
        case Action::AnsiCodePage: flush(); if (param > 0) docCodePage_ = param; break;
        case Action::MacCodePage: flush(); docCodePage_ = 10000; break;
        case Action::PcCodePage: flush(); docCodePage_ = 437; break;
        case Action::PcaCodePage: flush(); docCodePage_ = 850; break;
        case Action::UnicodeSkip: g.unicodeSkip = std::max(param, 0); break;
        case Action::Unicode:
            if (!hasParam)
                break;
            if (const int code = param < 0 ? param + 65536 : param; code >= 0 && code <= 0xFFFF) {
                flush();
                out_.append(QChar(char16_t(code)));
            }
            fallback_ = g.unicodeSkip;
            break;
        // textUnit asks about the fallback again, but the count is 0 by now, so nothing is skipped
        // twice.
        case Action::Text: textUnit(word.text); break;
        default: break;
        }
    }

    const char *p_;
    const char *end_;
    std::vector<Group> stack_;
    // Open groups beyond kMaxDepth, which have no entry in stack_.
    int overflow_ = 0;
    int fallback_ = 0;
    int docCodePage_ = kDefaultCodePage;
    int defaultFont_ = -1;
    // The font whose entry in the font table is being read.
    int tableFont_ = -1;
    QHash<int, int> fontCodePages_;
    QByteArray pending_;
    QString out_;
};

void appendHexByte(QByteArray &out, uchar b)
{
    static const char digits[] = "0123456789abcdef";
    out.append("\\'").append(digits[b >> 4]).append(digits[b & 0xF]);
}

void appendUnicode(QByteArray &out, char16_t unit)
{
    // Written in place: a text of characters 936 lacks has one of these for every unit.
    char digits[8];
    const int value = qint16(unit);
    const bool negative = value < 0;
    int n = 0;
    unsigned magnitude = negative ? unsigned(-value) : unsigned(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    out.append("\\u");
    if (negative)
        out.append('-');
    while (n)
        out.append(digits[--n]);
    out.append('?');
}

QByteArray rtfHeader()
{
    QByteArray header = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 ";
    for (char b : encodeGbk(QStringLiteral(u"宋体")))
        appendHexByte(header, uchar(b));
    // The closing space ends \fs18. Without it a text starting with "5" would be read as \fs185.
    header.append(";}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs18 ");
    return header;
}

} // namespace

QString rtfToPlainText(const QByteArray &rtf)
{
    return RtfReader(rtf).read();
}

QByteArray plainTextToRtf(const QString &text)
{
    static const QByteArray header = rtfHeader();
    QByteArray out = header;
    out.reserve(header.size() + text.size() * 4 + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // CR LF, a lone CR and a lone LF each become one \par, so a text with bare LFs comes back
        // with CR LF.
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            out.append("\\par\r\n");
        } else if (c == u'\t') {
            out.append("\\tab ");
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out.append('\\').append(char(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.append(char(c));
        } else if (c < 0x80) {
            // Control characters need the escape, since the reader drops them as raw bytes but
            // keeps them from \'hh.
            appendHexByte(out, uchar(c));
        } else if (!QChar::isSurrogate(c) && gbkCanEncode(char32_t(c))) {
            const quint16 code = gbkCode(char32_t(c));
            // A two-byte code takes two escapes, high byte first: 宋 is 0xCBCE and becomes
            // \'cb\'ce.
            if (code > 0xFF)
                appendHexByte(out, uchar(code >> 8));
            appendHexByte(out, uchar(code & 0xFF));
        } else {
            appendUnicode(out, c);
        }
    }
    out.append('}');
    return out;
}

QString dataFileText(const QByteArray &contents)
{
    // The signature must stand at the very first byte; with anything before it, even a blank, the
    // contents are decoded as GBK.
    return contents.startsWith("{\\rtf") ? rtfToPlainText(contents) : decodeGbk(contents);
}

bool RichTextStore::loadFile(const QString &path)
{
    // Cleared before any check, so a failed load leaves an empty text and not that of the file
    // loaded before.
    text_.clear();
    const QFileInfo info(path);
    // Only regular files: a FIFO or device would block or never end.
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxFileSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read by the file's size: a read of the limit would allocate the limit's bytes first. A
    // file that has grown since is read on, up to the limit.
    QByteArray data = file.read(info.size() + 1);
    // The first read asks for one byte more than the size; getting that byte shows that the file
    // has grown. This read again asks for one byte beyond the limit, so that the test below can
    // tell a file at the limit from a larger one.
    if (data.size() > info.size() && file.error() == QFileDevice::NoError)
        data += file.read(kMaxFileSize + 1 - data.size());
    if (file.error() != QFileDevice::NoError || data.size() > kMaxFileSize)
        return false;
    text_ = dataFileText(data);
    return true;
}

bool RichTextStore::saveFile(const QString &path) const
{
    // The file is written as RTF even when it was loaded as plain GBK text.
    return writeFileAtomically(path, plainTextToRtf(text_));
}

} // namespace tk
