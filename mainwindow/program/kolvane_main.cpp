#include "artwork/artwork.h"
#include "artwork/skin.h"
#include "core/codepage.h"
#include "core/paths.h"
#include "mainwindow/form1.h"
#include "media/engines.h"
#include "toolkit/instance_guard.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QImageReader>

#include <thread>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // One kolvane on a program folder: starting it again brings the running one forward.
    tk::InstanceGuard guard(QStringLiteral("kolvane"), tk::programFolder());
    if (!guard.holds())
        return 0;
    // The window's first frame needs no sound: the engines' libraries open once it has been
    // painted, and the start's commands to the players wait for them.
    media::holdEngines();
    tk::setUpProgram(QStringLiteral("kolvane"));
    tk::art::installSkin();
    // Most of the window's pictures show in its first frame: they are drawn while it is built.
    const tk::art::Preparation pictures(tk::art::kolvaneNames());
    // Made once for the whole run on first use, and wanted by the start's first files: the
    // code page's tables, and the picture formats that reading a picture by its content opens.
    const std::jthread warmUp([] {
        tk::decodeGbk(QByteArrayLiteral("\xb0\xa1"));
        QImageReader::supportedImageFormats();
    });

    Form1 form;
    guard.setOnCalled([&form] { form.bringToFront(); });
    // The start watches for the end of the desktop session from its first step; an end that
    // came during the start has run the exit sequence by now, and the window never shows.
    form.load();
    if (form.exited())
        return 0;
    form.show();
    media::releaseEnginesAfterFirstFrame(form.widget());
    return app.exec();
}
