// The entry of the benchmark program: the application lives on main's stack, so it is gone
// before the libraries' own statics are, and every benchmark finds it built.
#include "artwork/skin.h"
#include "bench/pinned_load.h"
#include "bench/playback/sound_server.h"
#include "core/paths.h"
#include "toolkit/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The loaded variants start this program again as their helpers.
    if (bench::runLoadRole(argc, argv))
        return 0;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Before any sound is played, so that every engine finds the server the figures come from.
    benchsound::startPrivateSoundServer();
    QApplication app(argc, argv);
    // libmpv gives no handle under any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    tk::installFontSubstitutions();
    tk::art::installSkin();
    tk::setProgramFolder(QStringLiteral(KOLVANE_APP_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsound::stopPrivateSoundServer();
    return 0;
}
