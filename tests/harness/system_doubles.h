// Stand-ins for the desktop services: a screen the test describes, a clipboard that is a
// string, and recorders for opened addresses and started programs.
#pragma once

#include "toolkit/system.h"

#include <vector>

namespace harness {

// A 1024 x 768 screen at 96 dpi with a 40-pixel task bar at the bottom, until a test says
// otherwise.
class FakeScreen : public tk::ScreenService {
public:
    QSize size{1024, 768};
    int dpi = 96;
    tk::PixelRect workArea{0, 0, 1024, 728};
    QPoint cursor{0, 0};

    // Sets the screen size and a work area that leaves taskbarHeight pixels at the bottom.
    void setScreen(int width, int height, int taskbarHeight = 0)
    {
        size = QSize(width, height);
        workArea = tk::PixelRect{0, 0, width, height - taskbarHeight};
    }

    QSize sizePixels() const override { return size; }
    int logicalDpiX() const override { return dpi; }
    tk::PixelRect workAreaPixels() const override { return workArea; }
    QPoint cursorPixels() const override { return cursor; }
};

class FakeClipboard : public tk::ClipboardService {
public:
    QString contents;
    int writes = 0; // clear() and setText() calls

    void clear() override
    {
        contents.clear();
        ++writes;
    }
    void setText(const QString &text) override
    {
        contents = text;
        ++writes;
    }
    QString text() const override { return contents; }
};

class RecordingShell : public tk::ShellService {
public:
    struct Call {
        QUrl url;
        tk::WindowStyle style;
    };
    std::vector<Call> calls;
    bool result = true; // what the desktop answers

    bool open(const QUrl &url, tk::WindowStyle style) override
    {
        calls.push_back(Call{url, style});
        return result;
    }
};

class RecordingProcessStarter : public tk::ProcessService {
public:
    struct Call {
        QString path;
        tk::WindowStyle style;
    };
    std::vector<Call> calls;
    bool result = true; // whether the start succeeds

    bool start(const QString &absolutePath, tk::WindowStyle style) override
    {
        calls.push_back(Call{absolutePath, style});
        return result;
    }
};

} // namespace harness
