#include "core/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <vector>

namespace tk {
namespace {

constexpr int kLeadFirst = 0x81, kLeadLast = 0xFE;
constexpr int kTrailFirst = 0x40, kTrailLast = 0xFE;
constexpr int kTrailCount = kTrailLast - kTrailFirst + 1;
constexpr char16_t kReplacement = 0xFFFD;

bool isLead(uchar b) { return b >= kLeadFirst && b <= kLeadLast; }
bool isTrail(uchar b) { return b >= kTrailFirst && b <= kTrailLast && b != 0x7F; }

struct GbkTables {
    // Pair (lead, trail) to UTF-16; 0 where the pair is unassigned.
    std::vector<char16_t> pairs = std::vector<char16_t>((kLeadLast - kLeadFirst + 1) * kTrailCount, 0);
    // The two high single bytes (0x80 is the euro sign; 0xFF a private-use character).
    char16_t byte80 = kReplacement, byteFF = kReplacement;
    // BMP character to its code; `encodable` tells code 0 (U+0000) from "none".
    std::vector<quint16> codes = std::vector<quint16>(0x10000, 0);
    std::vector<bool> encodable = std::vector<bool>(0x10000, false);

    char16_t pair(uchar lead, uchar trail) const
    {
        return pairs[(lead - kLeadFirst) * kTrailCount + (trail - kTrailFirst)];
    }

    GbkTables()
    {
        buildDecoding();
        buildEncoding();
    }

    // Every well-formed pair followed by a newline, decoded in one pass: a newline is never a
    // trail byte, so whatever the codec makes of a pair stays between two newlines.
    void buildDecoding()
    {
        QByteArray all;
        all.reserve((kLeadLast - kLeadFirst + 1) * kTrailCount * 3 + 4);
        for (int lead = kLeadFirst; lead <= kLeadLast; ++lead) {
            for (int trail = kTrailFirst; trail <= kTrailLast; ++trail) {
                all.append(char(lead)).append(char(trail)).append('\n');
            }
        }
        all.append('\x80').append('\n').append('\xFF').append('\n');

        QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
        const QString text = decoder.isValid() ? decoder(all) : QString();
        const QList<QStringView> parts = QStringView(text).split(u'\n');
        auto single = [](QStringView part) -> char16_t {
            return part.size() == 1 && part[0] != QChar(kReplacement) ? part[0].unicode() : 0;
        };
        qsizetype k = 0;
        for (int lead = kLeadFirst; lead <= kLeadLast; ++lead) {
            for (int trail = kTrailFirst; trail <= kTrailLast; ++trail, ++k) {
                if (k < parts.size() && isTrail(uchar(trail)))
                    pairs[(lead - kLeadFirst) * kTrailCount + (trail - kTrailFirst)] = single(parts[k]);
            }
        }
        if (k + 1 < parts.size()) {
            if (char16_t c = single(parts[k])) byte80 = c;
            if (char16_t c = single(parts[k + 1])) byteFF = c;
        }
    }

    // The inverse of the decoding table, so encoding never disagrees with decoding. Where
    // several codes decode to one character the codec's own choice is taken. (The codec's
    // encoder cannot simply be run over the whole BMP: it drops unmappable default-ignorable
    // characters such as U+00AD without a trace.)
    void buildEncoding()
    {
        for (char16_t c = 0; c < 0x80; ++c)
            add(c, c);
        add(byte80, 0x80);
        add(byteFF, 0xFF);
        for (int lead = kLeadFirst; lead <= kLeadLast; ++lead) {
            for (int trail = kTrailFirst; trail <= kTrailLast; ++trail) {
                if (const char16_t c = isTrail(uchar(trail)) ? pair(uchar(lead), uchar(trail)) : 0)
                    add(c, quint16(lead << 8 | trail));
            }
        }
        QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
        for (char16_t c : ambiguous) {
            const QByteArray b = encoder.isValid() ? encoder(QString(QChar(c))) : QByteArray();
            const quint16 code = b.size() == 2 ? quint16(uchar(b[0]) << 8 | uchar(b[1]))
                                 : b.size() == 1 ? quint16(uchar(b[0])) : 0;
            if (code && decodesTo(code, c))
                codes[c] = code;
        }
    }

    // Ignores U+FFFD: it is what a byte without a character decodes to.
    void add(char16_t c, quint16 code)
    {
        if (c == kReplacement)
            return;
        if (encodable[c]) {
            ambiguous.push_back(c);
            return;
        }
        codes[c] = code;
        encodable[c] = true;
    }

    bool decodesTo(quint16 code, char16_t c) const
    {
        if (code < 0x80)
            return code == c;
        if (code == 0x80 || code == 0xFF)
            return (code == 0x80 ? byte80 : byteFF) == c;
        const uchar lead = uchar(code >> 8), trail = uchar(code & 0xFF);
        return isLead(lead) && isTrail(trail) && pair(lead, trail) == c;
    }

    std::vector<char16_t> ambiguous;
};

const GbkTables &tables()
{
    static const GbkTables t;
    return t;
}

// Code pages an RTF document may declare, by the names ICU knows them under.
const char *codecName(int codePage)
{
    switch (codePage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

} // namespace

QString decodeGbk(const QByteArray &bytes)
{
    const GbkTables &t = tables();
    QString out;
    out.reserve(bytes.size());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            out.append(QChar(char16_t(b)));
        } else if (b == 0x80) {
            out.append(QChar(t.byte80));
        } else if (b == 0xFF) {
            out.append(QChar(t.byteFF));
        } else if (i + 1 < n && isTrail(uchar(bytes[i + 1]))) {
            const char16_t c = t.pair(b, uchar(bytes[i + 1]));
            out.append(QChar(c ? c : kReplacement));
            ++i;
        } else {
            out.append(QChar(kReplacement));
        }
    }
    return out;
}

bool gbkCanEncode(char32_t c)
{
    return c < 0x10000 && tables().encodable[c];
}

quint16 gbkCode(char32_t c)
{
    return c < 0x10000 ? tables().codes[c] : 0;
}

QByteArray encodeGbk(const QString &text)
{
    const GbkTables &t = tables();
    QByteArray out;
    out.reserve(text.size() * 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append('?');
            ++i;
        } else if (!t.encodable[c]) {
            out.append('?');
        } else if (const quint16 code = t.codes[c]; code > 0xFF) {
            out.append(char(code >> 8)).append(char(code & 0xFF));
        } else {
            out.append(char(code));
        }
    }
    return out;
}

QString decodeCodePage(int codePage, const QByteArray &bytes)
{
    if (codePage == 936)
        return decodeGbk(bytes);
    if (const char *name = codecName(codePage)) {
        QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder(bytes);
    }
    return QString::fromLatin1(bytes);
}

} // namespace tk
