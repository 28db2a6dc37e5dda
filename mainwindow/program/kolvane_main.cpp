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
    form.load();
    // The end of the desktop session closes the window as the exit button does.
    form.WatchSessionEnd();
    form.show();
    return app.exec();
}
