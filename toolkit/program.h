// What both programs do first, once their QApplication exists and before their first widget.
#pragma once

#include <QString>

namespace tk {

// Names the program, gives message boxes that name no title the programs' title, sets the
// numeric locale libmpv needs ("C": it gives no handle under any other) and installs the font
// substitutions, so every font name resolves the same way in every locale.
void setUpProgram(const QString &name);

} // namespace tk
