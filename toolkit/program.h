// What both programs do first, once their QApplication exists and before their first widget.
#pragma once

#include <QString>

class QTranslator;

namespace tk {

// Qt's own Chinese texts (the colour dialog's rows and buttons, the text boxes' right-click
// menu), so that nothing Qt draws in the programs is left in English. Returns the translator
// now installed in the application, or nullptr when Debian's translation is not there.
QTranslator *installQtTranslations();

// Names the program, gives message boxes that name no title the programs' title (and every
// other window exactly its own), sets the
// numeric locale libmpv needs ("C": it gives no handle under any other), installs the font
// substitutions, so every font name resolves the same way in every locale, and Qt's own
// Chinese texts.
void setUpProgram(const QString &name);

} // namespace tk
