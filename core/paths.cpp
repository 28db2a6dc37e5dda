/*
 * Turns backslash-separated paths into real ones below a base folder, matching names without
 * regard to case. resolvePath strips the base, reduces the remaining parts as text, then walks
 * them down the disk through matchEntry. The base is asked for on each call, so a folder change
 * affects later results but not paths already returned.
 */
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tk {
namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

// The entry of folder that name denotes, or name itself when there is none.
QString matchEntry(const QString &folder, const QString &name, bool *found)
{
    if (QFileInfo::exists(folder + u'/' + name)) {
        *found = true;
        return name;
    }
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            *found = true;
            return entry;
        }
    }
    *found = false;
    return name;
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString &folder)
{
    // Made absolute here, so a later change of the working directory does not move the folder.
    programFolderOverride() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString resolvePath(const QString &platformPath)
{
    if (platformPath.contains(QChar(u'\0')))
        return QString();
    // The folder prefix is taken off before "\" is converted: the folder's own name on this
    // system may hold a backslash.
    const QString folder = programFolder();
    const QString base = QDir::cleanPath(folder);
    QString relative = platformPath;
    for (const QString &prefix : {folder, base}) {
        const qsizetype n = prefix.size();
        // The prefix must end at a separator: with folder "/app", "/app\x" loses it, but
        // "/apple\x" stays whole and counts as relative.
        if (n > 0 && relative.startsWith(prefix)
            && (relative.size() == n || relative[n] == u'\\' || relative[n] == u'/' || prefix.endsWith(u'/'))) {
            relative = relative.mid(n);
            break;
        }
    }
    relative.replace(u'\\', u'/');

    QStringList parts;
    for (QStringView part : QStringView(relative).split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // Parts are counted before the disk is consulted: "\Book\..\..\x" adds Book, removes
            // it, then fails at the second "..".
            if (parts.isEmpty())
                return QString();
            parts.removeLast();
            continue;
        }
        parts.append(part.toString());
    }

    QString resolved = base;
    bool exists = true;
    for (const QString &part : std::as_const(parts)) {
        // Once a part is missing, exists stays false and later parts skip the lookup, since a
        // missing folder has no entries to match.
        const QString name = exists ? matchEntry(resolved, part, &exists) : part;
        // A base that is a root such as "/" already ends in the separator.
        if (!resolved.endsWith(u'/'))
            resolved += u'/';
        resolved += name;
    }
    return resolved;
}

QString appPath(const QString &relative)
{
    return resolvePath(programFolder() + relative);
}

} // namespace tk
