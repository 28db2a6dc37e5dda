#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace tk {

namespace {

const QString kSerifCjk = QStringLiteral("Noto Serif CJK SC");
const QString kSansCjk = QStringLiteral("Noto Sans CJK SC");
const QString kMonoCjk = QStringLiteral("Noto Sans Mono CJK SC");

struct Substitution {
    const char *name; // as the forms write it (UTF-8)
    QStringList families;
    // The original's line in ems, where it differs from the substitute's; 0 keeps the
    // substitute's own metrics.
    double emAscent = 0;
    double emDescent = 0;
};

const std::vector<Substitution> &table()
{
    // Latin fonts carry a CJK font behind them: the forms put Chinese in "Arial" labels too.
    static const std::vector<Substitution> t = {
        {"Times New Roman", {"Liberation Serif", kSerifCjk}},
        {"Arial", {"Liberation Sans", kSansCjk}},
        {"Tahoma", {"DejaVu Sans", kSansCjk}},
        {"Verdana", {"DejaVu Sans", kSansCjk}},
        {"MS Sans Serif", {"Liberation Sans", kSansCjk}},
        {"Microsoft Sans Serif", {"Liberation Sans", kSansCjk}},
        {"Courier New", {"Liberation Mono", kMonoCjk}},
        {"新宋体", {kMonoCjk}, 0.86, 0.14},
        {"NSimSun", {kMonoCjk}, 0.86, 0.14},
        {"宋体", {kSerifCjk}, 0.86, 0.14},
        {"SimSun", {kSerifCjk}, 0.86, 0.14},
        {"黑体", {kSansCjk}, 0.86, 0.14},
        {"SimHei", {kSansCjk}, 0.86, 0.14},
        {"楷体", {kSerifCjk}, 0.86, 0.14},
        {"楷体_GB2312", {kSerifCjk}, 0.86, 0.14},
        {"KaiTi", {kSerifCjk}, 0.86, 0.14},
        {"微软雅黑", {kSansCjk}, 1.06, 0.26},
        {"Microsoft YaHei", {kSansCjk}, 1.06, 0.26},
        // The phonetic font: IPA symbols as Unicode, which DejaVu Sans covers.
        {"pron", {"DejaVu Sans", kSansCjk}},
    };
    return t;
}

// A name the table does not know falls back like a missing font: to the system's default,
// which for these forms was 宋体.
const Substitution &fallback()
{
    static const Substitution s = {"宋体", {kSerifCjk}, 0.86, 0.14};
    return s;
}

const Substitution &substitutionFor(const QString &name)
{
    static const QHash<QString, const Substitution *> h = [] {
        QHash<QString, const Substitution *> m;
        for (const Substitution &s : table())
            m.insert(QString::fromUtf8(s.name).toCaseFolded(), &s);
        return m;
    }();
    const Substitution *s = h.value(name.trimmed().toCaseFolded(), nullptr);
    return s ? *s : fallback();
}

// Two specs that resolve to the same pixel size are the same font.
struct FontKey {
    QString name;
    int pixels = 0;
    int style = 0;
    bool operator==(const FontKey &) const = default;
};

size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.pixels, k.style);
}

FontKey keyOf(const FontSpec &spec)
{
    return {spec.name, pixelSizeForPoints(spec.size),
            (spec.bold ? 1 : 0) | (spec.italic ? 2 : 0) | (spec.underline ? 4 : 0)};
}

// Everything measured of one font. A lesson uses a handful of fonts; the tables are emptied
// when an unusual run of sizes or texts would let them grow without end.
struct FontEntry {
    QFont font;
    std::optional<LineMetrics> metrics;
    std::optional<QFontMetricsF> fm;
    QHash<QString, double> advances;
};
constexpr qsizetype kMaxFonts = 256;
constexpr qsizetype kMaxAdvances = 50000;

QFont makeFont(const FontSpec &spec)
{
    QFont f;
    f.setFamilies(familiesFor(spec.name));
    f.setPixelSize(pixelSizeForPoints(spec.size));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Hinting follows the display's settings unless chosen; unhinted advances are the same
    // offscreen and on every display, and layout code compares measured widths.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The entry stays valid until the next call.
FontEntry &entryFor(const FontSpec &spec)
{
    static QHash<FontKey, std::shared_ptr<FontEntry>> fonts;
    const FontKey key = keyOf(spec);
    auto it = fonts.constFind(key);
    if (it != fonts.constEnd())
        return **it;
    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    auto entry = std::make_shared<FontEntry>();
    entry->font = makeFont(spec);
    fonts.insert(key, entry);
    return *entry;
}

} // namespace

QStringList familiesFor(const QString &formFontName)
{
    return substitutionFor(formFontName).families;
}

QStringList knownFontNames()
{
    QStringList r;
    for (const Substitution &s : table())
        r << QString::fromUtf8(s.name);
    return r;
}

void installFontSubstitutions()
{
    for (const Substitution &s : table())
        QFont::insertSubstitutions(QString::fromUtf8(s.name), s.families);
}

int pixelSizeForPoints(double points)
{
    if (!(points > 0) || !std::isfinite(points))
        points = 9;
    points = std::min(points, 2048.0);
    const int px = static_cast<int>(std::lround(points * 96.0 / 72.0));
    return px < 1 ? 1 : px;
}

QFont qfontFor(const FontSpec &spec)
{
    return entryFor(spec).font;
}

LineMetrics lineMetricsFor(const FontSpec &spec)
{
    FontEntry &e = entryFor(spec);
    if (e.metrics)
        return *e.metrics;
    const Substitution &s = substitutionFor(spec.name);
    const int px = pixelSizeForPoints(spec.size);
    LineMetrics m;
    if (s.emAscent > 0) {
        m.ascent = static_cast<int>(std::lround(px * s.emAscent));
        m.descent = static_cast<int>(std::lround(px * (s.emAscent + s.emDescent))) - m.ascent;
    } else {
        const QFontMetricsF fm(e.font);
        m.ascent = static_cast<int>(std::lround(fm.ascent()));
        m.descent = static_cast<int>(std::lround(fm.descent()));
    }
    if (m.height() < 1)
        m.descent = 1 - m.ascent;
    e.metrics = m;
    return m;
}

double textAdvance(const FontSpec &spec, const QString &text)
{
    FontEntry &e = entryFor(spec);
    auto it = e.advances.constFind(text);
    if (it != e.advances.constEnd())
        return *it;
    if (!e.fm)
        e.fm.emplace(e.font);
    const double advance = e.fm->horizontalAdvance(text);
    if (e.advances.size() >= kMaxAdvances)
        e.advances.clear();
    e.advances.insert(text, advance);
    return advance;
}

} // namespace tk
