// Every file the programs write goes through here, so a crash or a full disk in the middle of
// a save leaves the previous file whole instead of a truncated one, and no save ever writes
// outside the program folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// Writes data to a temporary file next to the file that path names, flushes and syncs it, then
// renames it over that file. A link is followed (the link stays and the file it names is
// replaced), but only to a file inside the program folder, links resolved on both sides: a
// target outside it is refused. On any failure (outside the folder, missing folder, no
// permission, a folder or other non-file in the way, disk full) the temporary file is removed,
// the old file is left as it was, and false is returned.
//
// The temporary is named "<name>.<program>-save-XXXXXX", <program> being the application's
// name. A save that was killed before its rename leaves one behind; each later save of the
// same file removes those of its pattern that are more than a minute old (younger ones may
// belong to a save still under way), and nothing else.
bool writeFileAtomically(const QString &path, const QByteArray &data);

} // namespace tk
