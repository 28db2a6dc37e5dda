/*
 * Loads a switch's picture by kind and state.
 */
#include "mainwindow/check_pictures.h"

#include "core/paths.h"

void loadCheckPicture(tk::Image &image, CheckPicture kind, bool on)
{
    // In the order of CheckPicture, whose value indexes it: EnglishCheck, on, gives
    // EnglishCheck_1.jpg.
    static const char *const names[] = {"check", "EnglishCheck", "ChineseCheck"};
    const QString file = QStringLiteral("\\Bitmap\\%1_%2.jpg").arg(QLatin1String(names[int(kind)])).arg(on ? 1 : 0);
    image.loadPicture(tk::appPath(file));
}
