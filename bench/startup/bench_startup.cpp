// kolvane's start-up to its first painted frame against a bare Qt window with the same tree
// (startup_reference), in the same run, on an X server of the benchmark's own: each program is
// started, and the time until its window is mapped and shows something other than the black
// of the empty screen is taken from outside, by reading the window's pixels every millisecond.
// The two are started by turns, so that the machine's load falls on both alike.
//
// Counters (ms): kolvane_median, reference_median, their ratio (goal: 2 at most), and the
// fastest and slowest start of each.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// An X server for the benchmark alone, on the first free display number it finds.
struct XServer {
    std::unique_ptr<QProcess> process;
    QString display;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return false;
        process = std::make_unique<QProcess>();
        // -displayfd: the server picks a free number and writes it to its output.
        process->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-br"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!process->waitForReadyRead(10000))
            return false;
        display = QStringLiteral(":") + QString::fromLatin1(process->readAllStandardOutput()).trimmed();
        connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        return true;
    }

    ~XServer()
    {
        if (connection)
            xcb_disconnect(connection);
        if (process) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(1000);
        }
    }

    // A mapped top-level window of at least 100 x 100 whose pixels are not all black.
    bool somethingPainted()
    {
        auto *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return false;
        bool painted = false;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !painted; ++i) {
            auto *attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!mapped)
                continue;
            auto *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
            if (!geometry)
                continue;
            const int w = geometry->width, h = geometry->height;
            free(geometry);
            if (w < 100 || h < 100)
                continue;
            // A band across the middle of the window is enough to see it drawn.
            auto *image = xcb_get_image_reply(
                connection,
                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, children[i], 0, h / 2 - 8, w, 16, ~0u),
                nullptr);
            if (!image)
                continue;
            const uint8_t *data = xcb_get_image_data(image);
            const int length = xcb_get_image_data_length(image);
            int lit = 0;
            for (int k = 0; k + 3 < length; k += 4)
                lit += (data[k] | data[k + 1] | data[k + 2]) != 0;
            free(image);
            painted = lit > length / 4 / 20;
        }
        free(tree);
        return painted;
    }
};

// Milliseconds from starting program until its first painted frame; -1 when none comes.
double timeToFirstFrame(XServer &x, const QString &program)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QFileInfo(program).absolutePath());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    double ms = -1;
    while (clock.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
        if (x.somethingPainted()) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    // Killed, not closed: the program's exit would write its settings into the sample folder.
    p.kill();
    p.waitForFinished(5000);
    // The next start finds an empty screen.
    for (int i = 0; i < 200 && x.somethingPainted(); ++i)
        QThread::msleep(5);
    return ms;
}

void BM_StartupToFirstFrame(benchmark::State &state)
{
    const QString kolvane = QStringLiteral(KOLVANE_APP_DIR "/kolvane");
    const QString reference = QStringLiteral(KOLVANE_STARTUP_REFERENCE);
    XServer x;
    if (!x.start()) {
        state.SkipWithError("no X server could be started (Xvfb)");
        return;
    }
    std::vector<double> k, r;
    for (auto _ : state) {
        const double a = timeToFirstFrame(x, reference);
        const double b = timeToFirstFrame(x, kolvane);
        if (a < 0 || b < 0) {
            state.SkipWithError("a program showed no window");
            return;
        }
        r.push_back(a);
        k.push_back(b);
    }
    std::sort(k.begin(), k.end());
    std::sort(r.begin(), r.end());
    state.counters["kolvane_median_ms"] = k[k.size() / 2];
    state.counters["kolvane_min_ms"] = k.front();
    state.counters["kolvane_max_ms"] = k.back();
    state.counters["reference_median_ms"] = r[r.size() / 2];
    state.counters["reference_min_ms"] = r.front();
    state.counters["reference_max_ms"] = r.back();
    state.counters["ratio"] = k[k.size() / 2] / r[r.size() / 2];
}

BENCHMARK(BM_StartupToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
