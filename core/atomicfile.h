// Every file the programs write goes through here, so a crash or a full disk in the middle of
// a save leaves the previous file whole instead of a truncated one.
#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// Writes data to a temporary file in the folder of path, flushes and syncs it, then renames it
// over path. On any failure (missing folder, no permission, path is a folder, disk full) the
// temporary file is removed, the old file is left as it was, and false is returned.
bool writeFileAtomically(const QString &path, const QByteArray &data);

} // namespace tk
