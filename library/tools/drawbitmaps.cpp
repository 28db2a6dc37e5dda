// kolvane_drawbitmaps <outdir>: writes the check pictures the programs load from the program
// folder into <outdir>/Bitmap/. The pictures are drawn in code (artwork/), so the
// folder can be assembled on a machine without a display.
#include "artwork/artwork.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: kolvane_drawbitmaps <outdir>\n");
        return 2;
    }
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !hasDisplay)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    const QString outdir = QString::fromLocal8Bit(argv[1]);
    QString error;
    if (!tk::art::writeBitmapFolder(outdir, &error)) {
        std::fprintf(stderr, "kolvane_drawbitmaps: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
