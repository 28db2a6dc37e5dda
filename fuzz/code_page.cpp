// Code page 936 both ways, and the other ANSI code pages an RTF document may declare.
#include "core/codepage.h"
#include "fuzz/fuzz_support.h"

namespace {

// The text as code page 936 gives it back: every character it has, unchanged; every other
// one (a surrogate pair counts as one) a "?".
QString as936(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += u'?';
            ++i;
        } else {
            out += tk::gbkCanEncode(c) ? c : QChar(u'?');
        }
    }
    return out;
}

void checkEncoded(const QString &text)
{
    const QByteArray bytes = tk::encodeGbk(text);
    FUZZ_CHECK(bytes.size() <= 2 * text.size());
    FUZZ_CHECK(tk::decodeGbk(bytes) == as936(text));
}

constexpr int kCodePages[] = {936, 1252, 1250, 1251, 1253, 1254, 1255,  1256, 1257, 1258,
                              874, 932,  949,  950,  437,  850,  10000, 0,    65001};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = tk::decodeGbk(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    for (const QChar c : text)
        FUZZ_CHECK(!c.isSurrogate());
    checkEncoded(text);
    checkEncoded(fuzz::unitsOf(data, size));
    for (const QChar c : fuzz::unitsOf(data, size)) {
        const quint16 code = tk::gbkCode(char32_t(c.unicode()));
        FUZZ_CHECK(tk::gbkCanEncode(c) == (code != 0 || c == QChar(0)));
    }
    if (size > 0) {
        const int codePage = kCodePages[data[0] % std::size(kCodePages)];
        FUZZ_CHECK(tk::decodeCodePage(codePage, bytes.mid(1)).size() <= bytes.size());
    }
    return 0;
}
