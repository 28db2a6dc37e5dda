#include "mini/form1.h"

#include "artwork/skin.h"
#include "media/engines.h"
#include "toolkit/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The default engine's libraries open while the bar is built.
    media::preloadEngines();
    tk::setUpProgram(QStringLiteral("mini"));
    tk::art::installSkin();

    mini::Form1 form;
    // The start shows the bar itself, before it loads the saved lesson; an end of the session
    // that came during the start has closed it again by now.
    form.load();
    if (form.exited())
        return 0;
    return app.exec();
}
