/*
 * Builds a temporary folder, fills it from a fixture and makes it the toolkit's program folder
 * until destruction. The constructor saves the earlier folder first, and the destructor puts it
 * back before the temporary directory is deleted. The file helpers all resolve their relative path
 * through filePath(), and the text writers encode and then go through writeBytes().
 */
#include "tests/harness/program_folder.h"

#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/paths.h"
#include "core/richtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace harness {

namespace {

// Copies hidden entries too. A failure does not stop the walk: "ok" stands last in each condition,
// so the remaining entries are still copied and the result is false if one failed.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        // Both branches create missing parents, so the order in which the iterator yields folders
        // and files does not matter.
        if (info.isDir())
            ok = QDir().mkpath(target) && ok;
        else
            ok = QDir().mkpath(QFileInfo(target).path()) && QFile::copy(source, target) && ok;
    }
    return ok;
}

} // namespace

QString ProgramFolder::fixturesDir()
{
    return QStringLiteral(KOLVANE_FIXTURES_DIR);
}

ProgramFolder::ProgramFolder(const QString &fixture) : previous_(tk::programFolder())
{
    // Returning here leaves the earlier program folder in force and valid_ false.
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot create a temporary program folder: " << dir_.errorString().toStdString();
        return;
    }
    valid_ = true;
    if (!fixture.isEmpty()) {
        const QString source = fixturesDir() + u'/' + fixture;
        if (!QFileInfo(source).isDir()) {
            ADD_FAILURE() << "no fixture folder " << source.toStdString();
            valid_ = false;
        } else if (!copyTree(source, dir_.path())) {
            ADD_FAILURE() << "could not copy the fixture " << source.toStdString();
            valid_ = false;
        }
    }
    // Reached after a fixture failure as well: isValid() is then false, but the temporary folder
    // is still installed.
    tk::setProgramFolder(dir_.path());
}

ProgramFolder::~ProgramFolder()
{
    // The executable's folder is the default: give it back as "no override".
    const bool wasDefault = QCoreApplication::instance() && previous_ == QCoreApplication::applicationDirPath();
    tk::setProgramFolder(wasDefault ? QString() : previous_);
}

QString ProgramFolder::filePath(const QString &relative) const
{
    QString rel = relative;
    rel.replace(u'\\', u'/');
    // Leading slashes are dropped so that the path stays relative to the folder; "", "/" and "\"
    // all give the folder itself.
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return rel.isEmpty() ? dir_.path() : dir_.path() + u'/' + rel;
}

bool ProgramFolder::exists(const QString &relative) const
{
    return QFileInfo::exists(filePath(relative));
}

bool ProgramFolder::makeFolder(const QString &relative) const
{
    return QDir().mkpath(filePath(relative));
}

bool ProgramFolder::remove(const QString &relative) const
{
    const QString p = filePath(relative);
    const QFileInfo info(p);
    // A link to a folder is removed as a link, leaving its target's contents alone. An empty
    // relative path removes the whole program folder.
    if (info.isDir() && !info.isSymLink())
        return QDir(p).removeRecursively();
    return QFile::remove(p);
}

bool ProgramFolder::writeBytes(const QString &relative, const QByteArray &bytes) const
{
    const QString p = filePath(relative);
    return QDir().mkpath(QFileInfo(p).path()) && tk::writeFileAtomically(p, bytes);
}

bool ProgramFolder::writeGbk(const QString &relative, const QString &text) const
{
    return writeBytes(relative, tk::encodeGbk(text));
}

bool ProgramFolder::writeRtf(const QString &relative, const QString &text) const
{
    return writeBytes(relative, tk::plainTextToRtf(text));
}

QByteArray ProgramFolder::readBytes(const QString &relative) const
{
    QFile f(filePath(relative));
    // A file that cannot be opened gives the same empty result as an empty file; use exists() to
    // tell a missing one apart.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString ProgramFolder::readGbk(const QString &relative) const
{
    return tk::decodeGbk(readBytes(relative));
}

QString ProgramFolder::readText(const QString &relative) const
{
    tk::RichTextStore store;
    store.loadFile(filePath(relative));
    return store.text();
}

} // namespace harness
