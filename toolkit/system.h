// Thin services over the desktop: the screen (size, dpi, work area, mouse cursor), the
// clipboard, opening a web page or a mail address, and starting a program. Each is an
// interface with the real implementation installed by default; tests install recorders.
//
// Twips here are the toolkit's: 15 per logical pixel whatever the screen's dpi, the scale every
// form is laid out in. The dpi is only reported (the programs warn when it is not 96).
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QUrl>

namespace tk {

// How a started program or an opened page shows its window, by the platform's numbers.
enum class WindowStyle : int {
    Hide = 0,
    NormalFocus = 1,
    MinimizedFocus = 2,
    MaximizedFocus = 3,
    NormalNoFocus = 4,
    MinimizedNoFocus = 6,
};

// A desktop rectangle in pixels with exclusive right and bottom edges, as the platform's work
// area reports it (right - left is the width).
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect &) const = default;
};

// ---- services ----

class ScreenService {
public:
    virtual ~ScreenService();
    virtual QSize sizePixels() const = 0;
    virtual int logicalDpiX() const = 0;
    virtual PixelRect workAreaPixels() const = 0; // the screen less the task bar
    virtual QPoint cursorPixels() const = 0;      // the mouse pointer, screen coordinates
};

class ClipboardService {
public:
    virtual ~ClipboardService();
    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

class ShellService {
public:
    virtual ~ShellService();
    // Asks the desktop to open url (only ever an http, https or mailto address). The window
    // style is a wish the desktop may ignore. Returns whether the desktop took the request.
    virtual bool open(const QUrl &url, WindowStyle style) = 0;
};

class ProcessService {
public:
    virtual ~ProcessService();
    // Starts an existing program given by absolute path, detached, with no arguments and no
    // shell. Returns whether it started.
    virtual bool start(const QString &absolutePath, WindowStyle style) = 0;
};

// The real ones: the primary QScreen and QCursor, QGuiApplication::clipboard(),
// QDesktopServices::openUrl, QProcess::startDetached.
class RealScreen : public ScreenService {
public:
    QSize sizePixels() const override;
    int logicalDpiX() const override;
    PixelRect workAreaPixels() const override;
    QPoint cursorPixels() const override;
};

class RealClipboard : public ClipboardService {
public:
    void clear() override;
    void setText(const QString &text) override;
    QString text() const override;
};

class RealShell : public ShellService {
public:
    bool open(const QUrl &url, WindowStyle style) override;
};

// X11 and Wayland offer no way to start another program's window minimised; the style is
// accepted and the program's window manager decides.
class RealProcessStarter : public ProcessService {
public:
    bool start(const QString &absolutePath, WindowStyle style) override;
};

// The installed services; each setter takes a service it does not own, or nullptr to install
// the real one again.
ScreenService &screenService();
void setScreenService(ScreenService *s);
ClipboardService &clipboardService();
void setClipboardService(ClipboardService *c);
ShellService &shellService();
void setShellService(ShellService *s);
ProcessService &processService();
void setProcessService(ProcessService *p);

// ---- call sites ----

// The screen's logical horizontal resolution (GetDeviceCaps LOGPIXELSX).
int screenDpiX();
// Screen size in twips.
double screenWidth();
double screenHeight();
// Twips per pixel of the toolkit: always 15.
double screenTwipsPerPixelX();
// The work area (SystemParametersInfo SPI_GETWORKAREA), in pixels and in twips.
PixelRect workAreaPixels();
QRectF workAreaTwips();
// The mouse pointer (GetCursorPos), in pixels and in twips, screen coordinates.
QPoint cursorPos();
QPointF cursorPosTwips();

// The clipboard, as plain text.
void clearClipboard();
void setClipboardText(const QString &text);
QString clipboardText();

// Web addresses are only ever a fixed prefix (written in the program, ending where the word
// goes) plus a word percent-encoded whole: UTF-8, every byte but the RFC 3986 unreserved
// characters A-Z a-z 0-9 - . _ ~ escaped, so a word can never add a path, a query or a scheme.
// An invalid prefix, and a word that is "." or "..", give an invalid QUrl, which openUrl
// refuses.
QUrl webUrl(const QString &fixedPrefix, const QString &word);
// mailto: plus the address, encoded like a word except its "@"; an address without exactly one
// "@" or with an empty part around it gives an invalid QUrl.
QUrl mailtoUrl(const QString &address);
// Whether openUrl would pass url on: valid, and http or https with a host, or mailto.
bool isOpenableUrl(const QUrl &url);
// Opens url through the installed shell service, or refuses it (false) unless isOpenableUrl.
bool openUrl(const QUrl &url, WindowStyle style = WindowStyle::NormalFocus);

// Starts a program by absolute path through the installed process service; refuses (false) an
// empty or relative path and a path that is not an existing file.
bool startProgram(const QString &absolutePath, WindowStyle style = WindowStyle::MinimizedFocus);

} // namespace tk
