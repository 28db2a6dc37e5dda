#include "artwork/skin.h"
#include "mainwindow/form1.h"
#include "media/engines.h"
#include "toolkit/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The default engine's libraries open while the window is built.
    media::preloadEngines();
    tk::setUpProgram(QStringLiteral("kolvane"));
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
