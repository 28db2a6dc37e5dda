// The drawn pictures: every key draws something real at the size of its control, pictures
// that stand for two states differ, skin tiles are cuts of the one window skin (so tiles laid
// side by side join), and the shipped check pictures come back from disk as readable JPEGs.
#include "artwork/artwork.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using tk::art::designSize;
using tk::art::image;
using tk::art::names;
using tk::art::picture;

int distinctColours(const QImage &img)
{
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

double coveredFraction(const QImage &img)
{
    int covered = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            covered += qAlpha(img.pixel(x, y)) > 0;
    return double(covered) / (img.width() * img.height());
}

// Equal up to the rounding a gradient takes at another offset (one or two levels a channel).
bool sameRegion(const QImage &a, const QRect &ra, const QImage &b, const QPoint &at, int tolerance = 0)
{
    for (int y = 0; y < ra.height(); ++y)
        for (int x = 0; x < ra.width(); ++x) {
            const QRgb pa = a.pixel(ra.x() + x, ra.y() + y), pb = b.pixel(at.x() + x, at.y() + y);
            if (std::abs(qRed(pa) - qRed(pb)) > tolerance || std::abs(qGreen(pa) - qGreen(pb)) > tolerance ||
                std::abs(qBlue(pa) - qBlue(pb)) > tolerance || std::abs(qAlpha(pa) - qAlpha(pb)) > tolerance)
                return false;
        }
    return true;
}

TEST(Artwork, EveryNameDrawsARealPictureOfItsDesignSize)
{
    const QStringList all = names();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << "keys must be unique";
    for (const QString &name : all) {
        SCOPED_TRACE(name.toStdString());
        const QSize size = designSize(name);
        ASSERT_TRUE(size.isValid() && !size.isEmpty());
        const QPixmap pm = picture(name);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.size(), size);
        const QImage img = pm.toImage();
        EXPECT_GE(distinctColours(img), 3) << "a single flat colour is no picture";
        EXPECT_GT(coveredFraction(img), 0.12) << "almost nothing drawn";
    }
}

// A picture drawn ahead on the worker is the very picture drawn on the spot, whether the
// worker drew it or it was asked for before the worker got to it; a preparation that goes
// before anything is taken stops its worker and leaves picture() drawing as ever.
TEST(Artwork, PicturesDrawnAheadAreThePicturesDrawnOnTheSpot)
{
    const QStringList kolvane = tk::art::kolvaneNames();
    ASSERT_GT(kolvane.size(), 10);
    for (const QString &name : kolvane)
        EXPECT_FALSE(name.startsWith(QLatin1String("mini."))) << name.toStdString();
    {
        const tk::art::Preparation early(kolvane);
    }
    {
        const tk::art::Preparation ahead(kolvane + QStringList{QStringLiteral("no.such.picture")});
        // From the end: the first few the worker has not reached yet, the last ones it has.
        for (auto it = kolvane.crbegin(); it != kolvane.crend(); ++it) {
            SCOPED_TRACE(it->toStdString());
            const QImage taken = picture(*it).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(taken, image(*it));
        }
        EXPECT_TRUE(picture(QStringLiteral("no.such.picture")).isNull());
    }
}

TEST(Artwork, OffersEveryPictureTheProgramsShow)
{
    QStringList wanted = {
        "window.background", "title.bar", "skin.face", "skin.strip", "skin.left", "skin.right",
        "skin.bottom", "skin.corner.bl", "skin.corner.br", "skin.corner.tr", "button.min",
        "button.max", "button.restore", "button.close", "tab.marker", "tab.hover", "icon.horn",
        "icon.note", "icon.play", "icon.pause", "icon.record", "icon.next", "icon.back",
        "icon.first", "thumb", "check.0", "check.1", "englishcheck.0", "englishcheck.1",
        "chinesecheck.0", "chinesecheck.1", "tree.book", "tree.lesson", "mini.title", "mini.icon",
        "mini.min", "mini.close", "mini.settings", "cursor.hand",
    };
    for (int i = 1; i <= 9; ++i)
        wanted << QStringLiteral("tab.%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        wanted << QStringLiteral("mini.tab.%1").arg(i);
    const QStringList all = names();
    for (const QString &name : wanted)
        EXPECT_TRUE(all.contains(name)) << name.toStdString();
}

// Sizes in pixels of the controls that show them (15 twips a pixel).
TEST(Artwork, PicturesFitTheirControls)
{
    const struct {
        const char *name;
        int twipsWide, twipsHigh;
    } cases[] = {
        {"tab.1", 870, 915},        {"tab.marker", 915, 915},     {"button.min", 300, 300},
        {"button.max", 255, 270},   {"button.close", 300, 300},   {"skin.face", 1170, 1560},
        {"skin.left", 105, 705},    {"skin.bottom", 990, 450},    {"skin.corner.bl", 2535, 750},
        {"skin.corner.br", 1515, 465}, {"skin.corner.tr", 375, 1560}, {"skin.strip", 330, 1035},
        {"check.0", 195, 195},      {"englishcheck.1", 225, 240}, {"thumb", 240, 555},
        {"icon.note", 420, 315},    {"media.play", 660, 735},     {"media.back", 750, 480},
        {"mini.close", 285, 285},   {"mini.icon", 240, 240},      {"tree.book", 240, 240},
        {"window.background", 12120, 9075},
    };
    for (const auto &c : cases)
        EXPECT_EQ(designSize(QString::fromLatin1(c.name)), QSize(c.twipsWide / 15, c.twipsHigh / 15)) << c.name;
}

TEST(Artwork, PicturesOfTwoStatesDiffer)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"check.0", "check.1"},       {"englishcheck.0", "englishcheck.1"},
        {"chinesecheck.0", "chinesecheck.1"}, {"button.max", "button.restore"},
        {"media.play", "media.pause"}, {"tab.marker", "tab.hover"},
        {"mini.speed.0", "mini.speed.1"}, {"tree.book", "tree.lesson"},
        {"button.normal", "button.pressed"}, {"icon.back", "icon.next"},
    };
    for (const auto &[a, b] : pairs)
        EXPECT_NE(image(QString::fromLatin1(a)), image(QString::fromLatin1(b))) << a << " / " << b;

    // Every mode tab has its own icon, tabs 4 and 7 included although they share a caption.
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j)
            EXPECT_NE(image(QStringLiteral("tab.%1").arg(i)), image(QStringLiteral("tab.%1").arg(j))) << i << "/" << j;
}

TEST(Artwork, ChecksAreOpaqueAndTellTheirStateByColour)
{
    for (const auto &f : tk::art::bitmapFiles()) {
        const QImage img = image(QString::fromLatin1(f.key));
        SCOPED_TRACE(f.key);
        EXPECT_EQ(coveredFraction(img), 1.0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
    }
    // The ticked box is blue inside, the empty one light.
    const QColor on = image("check.1").pixelColor(3, 10);
    const QColor off = image("check.0").pixelColor(3, 10);
    EXPECT_GT(on.blue(), on.red() + 60);
    EXPECT_GT(off.lightness(), 200);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window buttons of both programs' title strips, laid on bars of every kind of colour:
// inside its rim each button looks the same whatever the bar, and its glyph (its lightest
// pixel) stands out at least 4.5:1 from every pixel of the face around it.
TEST(Artwork, TitleButtonGlyphsStandOutOnEveryBarColour)
{
    const QRgb bars[] = {0x000000, 0xffffff, 0x8080c0 /* mini's own */,
                         0xd4d0c8, 0xffff80, 0x1e5db3 /* the strip */,
                         0xff0000, 0x00c000, 0x808080};
    for (const char *name : {"button.min", "button.max", "button.restore", "mini.min"}) {
        SCOPED_TRACE(name);
        const QImage button = image(QString::fromLatin1(name));
        const QRect inner = button.rect().adjusted(2, 2, -3, -3);
        QImage first;
        for (const QRgb bar : bars) {
            SCOPED_TRACE(QString::number(bar, 16).toStdString());
            QImage onBar(button.size(), QImage::Format_RGB32);
            onBar.fill(bar);
            QPainter(&onBar).drawImage(0, 0, button);
            const QImage face = onBar.copy(inner);
            if (first.isNull())
                first = face;
            EXPECT_EQ(face, first) << "the bar shows through the face";

            QRgb glyph = face.pixel(0, 0);
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (luminance(face.pixel(x, y)) > luminance(glyph))
                        glyph = face.pixel(x, y);
            // The face around the glyph: the ring just inside the rim, which no glyph reaches,
            // holds every shade of the face's gradient.
            double worst = 100;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (x == 0 || y == 0 || x == face.width() - 1 || y == face.height() - 1)
                        worst = std::min(worst, contrast(glyph, face.pixel(x, y)));
            EXPECT_GE(worst, 4.5);
        }
    }
}

TEST(Artwork, StretchablePiecesDrawAtAnySizeOthersOnlyAtTheirOwn)
{
    const QSize big(1280, 720);
    EXPECT_TRUE(tk::art::isStretchable("window.background"));
    EXPECT_EQ(picture("window.background", big).size(), big);
    EXPECT_EQ(picture("button.normal", QSize(103, 29)).size(), QSize(103, 29));
    EXPECT_EQ(picture("mini.title", QSize(300, 23)).size(), QSize(300, 23));
    // Asking twice gives the same drawing (the recent-sizes cache must not mix sizes up).
    EXPECT_EQ(picture("button.normal", QSize(103, 29)).toImage(), image("button.normal", QSize(103, 29)));
    EXPECT_EQ(picture("button.normal", QSize(60, 20)).size(), QSize(60, 20));

    EXPECT_FALSE(tk::art::isStretchable("check.1"));
    EXPECT_TRUE(picture("check.1", QSize(26, 26)).isNull());
    EXPECT_EQ(picture("check.1", designSize("check.1")).size(), designSize("check.1"));

    EXPECT_TRUE(picture("window.background", QSize(5000, 100)).isNull());
    EXPECT_TRUE(picture("window.background", QSize(0, 100)).isNull());
    EXPECT_TRUE(picture("no.such.picture").isNull());
    EXPECT_TRUE(picture("no.such.picture", QSize(10, 10)).isNull());
    EXPECT_TRUE(image("no.such.picture").isNull());
    EXPECT_FALSE(designSize("no.such.picture").isValid());
    EXPECT_FALSE(tk::art::isStretchable("no.such.picture"));
}

// The maximised window repeats its tiles along the edges with an overlap: a tile can only
// join its neighbour if it does not change along the row, and it must match the window
// background it continues.
TEST(Artwork, SkinTilesAreCutsOfTheWindowSkin)
{
    const QImage face = image("skin.face");
    const QImage left = image("skin.left");
    const QImage right = image("skin.right");
    const QImage bottom = image("skin.bottom");
    for (int x = 1; x < face.width(); ++x)
        ASSERT_TRUE(sameRegion(face, QRect(x, 0, 1, face.height()), face, QPoint(0, 0))) << "face column " << x;
    for (int y = 1; y < left.height(); ++y) {
        ASSERT_TRUE(sameRegion(left, QRect(0, y, left.width(), 1), left, QPoint(0, 0))) << "left row " << y;
        ASSERT_TRUE(sameRegion(right, QRect(0, y, right.width(), 1), right, QPoint(0, 0))) << "right row " << y;
    }
    for (int x = 1; x < bottom.width(); ++x)
        ASSERT_TRUE(sameRegion(bottom, QRect(x, 0, 1, bottom.height()), bottom, QPoint(0, 0))) << "bottom column " << x;

    const QSize win(1100, 800);
    const QImage bg = image("window.background", win);
    const struct {
        const char *name;
        QPoint at; // where the tile lies on the window
    } places[] = {
        {"skin.face", {900, 0}},
        {"skin.corner.tr", {win.width() - 25, 0}},
        {"skin.left", {0, 400}},
        {"skin.right", {win.width() - 7, 400}},
        {"skin.bottom", {600, win.height() - 30}},
        {"skin.corner.bl", {0, win.height() - 50}},
        {"skin.corner.br", {win.width() - 101, win.height() - 31}},
    };
    for (const auto &p : places) {
        const QImage tile = image(QString::fromLatin1(p.name));
        EXPECT_TRUE(sameRegion(tile, tile.rect(), bg, p.at, 2)) << p.name;
    }
}

TEST(Artwork, WritesTheShippedPicturesAsReadableJpegs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(tk::art::writeBitmapFolder(dir.path(), &error)) << error.toStdString();
    // A second run replaces the files in place.
    ASSERT_TRUE(tk::art::writeBitmapFolder(dir.path(), &error)) << error.toStdString();

    const QDir bitmap(dir.filePath("Bitmap"));
    const QStringList expected = {"ChineseCheck_0.jpg", "ChineseCheck_1.jpg", "EnglishCheck_0.jpg",
                                  "EnglishCheck_1.jpg", "check_0.jpg",        "check_1.jpg",
                                  "0.jpg",              "1.jpg",              "f.jpg",
                                  "t.jpg"};
    QStringList present = bitmap.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList sortedExpected = expected;
    sortedExpected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(present, sortedExpected) << "no temporary or extra files are left";

    for (const auto &f : tk::art::bitmapFiles()) {
        SCOPED_TRACE(f.fileName);
        const QString path = bitmap.filePath(QString::fromLatin1(f.fileName));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage loaded = reader.read();
        ASSERT_FALSE(loaded.isNull()) << reader.errorString().toStdString();
        const QImage drawn = image(QString::fromLatin1(f.key));
        ASSERT_EQ(loaded.size(), drawn.size());
        // JPEG is lossy; the picture must still be the one drawn, pixel by pixel within a margin.
        long diff = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = loaded.pixelColor(x, y);
                diff += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        EXPECT_LT(double(diff) / (3.0 * drawn.width() * drawn.height()), 12.0);
    }
}

TEST(Artwork, WritingIntoAnUnusableFolderFailsWithAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the Bitmap folder should be.
    QFile blocker(dir.filePath("Bitmap"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(tk::art::writeBitmapFolder(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(tk::art::writeBitmapFolder(dir.path())); // no message wanted: still no crash
}

TEST(Artwork, AFolderThatRefusesWritingLeavesNoFileBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Bitmap"));
    const QString bitmap = dir.filePath("Bitmap");
    QFile::setPermissions(bitmap, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(bitmap).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    QString error;
    EXPECT_FALSE(tk::art::writeBitmapFolder(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(bitmap).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(bitmap, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
