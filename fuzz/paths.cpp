// The path guards on any text: a path the system writes (\Book\x\1.dat, with or without the
// program folder in front) and the sound file of a dictionary word. In a real program folder
// with files, case variants and links, every result is a path inside the folder or none: it
// keeps the text's parts (letter case aside), never goes up out of the folder, reaches outside
// only through a link the folder itself holds, names the same file when resolved again, and
// holds no NUL (where a library that reads it as a C string would stop).
#include "core/paths.h"

#include "fuzz/fuzz_support.h"
#include "media/wordsound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <unistd.h>

namespace {

// The one link of the folder that leads outside it (to the folder's parent).
const QString kOuterLink = QStringLiteral("outer");

void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly));
}

void makeLink(const QString &target, const QString &link)
{
    FUZZ_CHECK(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0);
}

// A program folder whose own name holds a blank, a backslash and a Chinese character, made
// once and removed at exit. Both "SETTING" and "setting" exist, so a case variant has a choice.
struct Folder {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kolvane 程序\\XXXXXX")};
    QString base;
    QString canonical;

    Folder()
    {
        FUZZ_CHECK(dir.isValid());
        base = QDir::cleanPath(dir.path());
        makeFile(base + QStringLiteral("/Book/新英语900句/1.dat"));
        makeFile(base + QStringLiteral("/SETTING/Set.dat"));
        makeFile(base + QStringLiteral("/SETTING/BookList/走遍美国.dat"));
        QDir().mkpath(base + QStringLiteral("/setting"));
        makeFile(base + QStringLiteral("/Word/a/apple.wav"));
        makeFile(base + QStringLiteral("/Word/A/Apple.wav"));
        makeFile(base + QStringLiteral("/Sound/Mixed Case/1.MP3"));
        makeLink(QStringLiteral("Book"), base + QStringLiteral("/inner"));
        makeLink(QStringLiteral(".."), base + u'/' + kOuterLink);
        makeLink(QStringLiteral("nowhere"), base + QStringLiteral("/dead"));
        makeLink(QStringLiteral("loop"), base + QStringLiteral("/loop"));
        tk::setProgramFolder(base);
        FUZZ_CHECK(tk::programFolder() == base);
        canonical = QFileInfo(base).canonicalFilePath();
    }
};

const Folder &folder()
{
    static const Folder f;
    return f;
}

bool inside(const QString &path, const QString &base)
{
    return path == base || path.startsWith(base + u'/');
}

// The parts of a relative text as the guard's rule reads them: "\" and "/" both separate,
// empty parts and "." are dropped, ".." takes the part before it back; none when a ".." would
// leave the folder or the text holds a NUL.
std::optional<QStringList> lexicalParts(const QString &relative)
{
    if (relative.contains(QChar(u'\0')))
        return std::nullopt;
    QString t = relative;
    t.replace(u'\\', u'/');
    QStringList parts;
    for (const QString &part : t.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        if (part == QStringLiteral("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts;
}

// What holds for every result of the guard.
void checkResolved(const QString &resolved)
{
    const Folder &f = folder();
    if (resolved.isEmpty())
        return;
    FUZZ_CHECK(inside(resolved, f.base));
    FUZZ_CHECK(QDir::cleanPath(resolved) == resolved);
    FUZZ_CHECK(tk::resolvePath(resolved) == resolved);
    FUZZ_CHECK(!resolved.contains(QChar(u'\0')));

    // On disk: the deepest part that exists lies inside the folder, unless the path goes
    // through the link that leads out.
    const QStringList parts = resolved.mid(f.base.size()).split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front() == kOuterLink)
        return;
    QString existing = f.base;
    for (const QString &part : parts) {
        if (!QFileInfo::exists(existing + u'/' + part))
            break;
        existing += u'/' + part;
    }
    FUZZ_CHECK(inside(QFileInfo(existing).canonicalFilePath(), f.canonical));
}

// A relative text resolved: its parts by the rule above, each either as written or, letter
// case aside, the name of an entry that exists.
void checkRelative(const QString &relative, const QString &resolved)
{
    checkResolved(resolved);
    const std::optional<QStringList> expected = lexicalParts(relative);
    FUZZ_CHECK(resolved.isEmpty() == !expected.has_value());
    if (!expected)
        return;
    const Folder &f = folder();
    const QStringList parts = resolved.mid(f.base.size()).split(u'/', Qt::SkipEmptyParts);
    FUZZ_CHECK(parts.size() == expected->size());
    QString at = f.base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        FUZZ_CHECK(parts[i].compare((*expected)[i], Qt::CaseInsensitive) == 0);
        at += u'/' + parts[i];
        if (parts[i] != (*expected)[i])
            FUZZ_CHECK(QFileInfo(at).exists() || QFileInfo(at).isSymLink());
    }
}

// A word's sound lies in its first letter's folder under \Word, named after the word; a word
// that could name nothing else gets one.
void checkWordSound(const QString &word)
{
    const Folder &f = folder();
    const QString path = media::wordSoundPath(word);
    checkResolved(path);
    bool plain =
        !word.isEmpty() && !word.contains(u'/') && !word.contains(u'\\') && !word.contains(QStringLiteral(".."));
    for (const QChar c : word)
        plain = plain && c.category() != QChar::Other_Control;
    FUZZ_CHECK(path.isEmpty() == !plain);
    if (path.isEmpty())
        return;
    const auto at = [&](qsizetype letter) {
        return QDir::cleanPath(f.base + QStringLiteral("/Word/") + word.left(letter) + u'/' + word +
                               QStringLiteral(".wav"));
    };
    FUZZ_CHECK(path.compare(at(1), Qt::CaseInsensitive) == 0 || path.compare(at(2), Qt::CaseInsensitive) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Folder &f = folder();
    // The text as UTF-8 (what the fuzzer's mutations find paths in) and as any UTF-16 units.
    for (const QString &text : {QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)),
                                fuzz::unitsOf(data, size)}) {
        checkRelative(text, tk::appPath(u'\\' + text));
        checkRelative(text, tk::resolvePath(f.base + u'/' + text));
        if (!text.startsWith(f.base))
            checkRelative(text, tk::resolvePath(text));
        checkResolved(tk::appPath(text));
        checkWordSound(text);
    }
    return 0;
}
