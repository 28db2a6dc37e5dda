#include "mini/form1.h"

#include "artwork/skin.h"
#include "core/paths.h"
#include "media/engines.h"
#include "toolkit/instance_guard.h"
#include "toolkit/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // One mini on a program folder: starting it again brings the running one forward.
    tk::InstanceGuard guard(QStringLiteral("mini"), tk::programFolder());
    if (!guard.holds())
        return 0;
    // The default engine's libraries open while the bar is built.
    media::preloadEngines();
    tk::setUpProgram(QStringLiteral("mini"));
    tk::art::installSkin();

    mini::Form1 form;
    guard.setOnCalled([&form] { form.bringToFront(); });
    // The start shows the bar itself, before it loads the saved lesson; an end of the session
    // that came during the start has closed it again by now.
    form.load();
    if (form.exited())
        return 0;
    return app.exec();
}
