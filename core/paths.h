// Paths into the program folder. The system writes every path as the program folder plus a
// fixed relative part with "\" separators (\Book\<name>\1.dat) and expects the case of a name
// not to matter; here such a path becomes a real path under the folder, and never one outside
// it, whatever a book or lesson name read from a file holds.
#pragma once

#include <QString>

namespace tk {

// The folder of the running executable, unless setProgramFolder gave another one.
QString programFolder();
// Makes folder the program folder (tests point it at a fixture); an empty folder restores
// the executable's folder.
void setProgramFolder(const QString &folder);

// A path as the system writes it, either programFolder() + "\Book\x\1.dat" or just
// "\Book\x\1.dat" (any other path counts as relative to the program folder), resolved under
// the program folder: "\" becomes "/", empty and "." parts are dropped, ".." goes up one part,
// and each part takes the name of an existing entry (an exact match first, else the first
// case-insensitive match in name order). A part that does not exist is kept as written, and so
// are all after it, so that a file can be created there. A ".." that would leave the program
// folder makes the whole result "" (which every open and save then refuses), and so does a
// NUL anywhere: no file name holds one, and a library that reads the path as a C string would
// stop there (a part "..\0" would name the folder above).
QString resolvePath(const QString &platformPath);

// resolvePath(programFolder() + relative), for relative parts such as "\SETTING\Set.dat".
QString appPath(const QString &relative);

} // namespace tk
