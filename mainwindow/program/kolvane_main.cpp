#include "artwork/skin.h"
#include "mainwindow/form1.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolvane"));
    // The program's title, shown on message boxes that name no title of their own.
    QApplication::setApplicationDisplayName(QStringLiteral("Oravanta"));
    // libmpv refuses to create a handle under any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    // Before the first widget, so every font name resolves the same way in every locale.
    tk::installFontSubstitutions();
    tk::art::installSkin();

    Form1 form;
    // The start watches for the end of the desktop session from its first step; an end that
    // came during the start has run the exit sequence by now, and the window never shows.
    form.load();
    if (form.exited())
        return 0;
    form.show();
    return app.exec();
}
