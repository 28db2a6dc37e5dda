// Every test program starts here: a headless QApplication with the same fonts and number
// locale as the programs, so text metrics and number parsing match what the learner sees.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

#include "artwork/skin.h"
#include "toolkit/fonts.h"

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("LANG"))
        setenv("LANG", "C.UTF-8", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    tk::installFontSubstitutions();
    tk::art::installSkin();
    return RUN_ALL_TESTS();
}
