/*
 * Puts screen, clipboard, shell and program starting behind replaceable services. The free
 * functions reach a service through its accessor, which returns the installed object or else a
 * real one built on Qt. They add what the real services leave out: conversion from pixels to
 * twips, and checks on addresses and program paths. Calling a service directly skips those checks.
 */
#include "toolkit/system.h"

#include "toolkit/control.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <cmath>

namespace tk {

ScreenService::~ScreenService() = default;
ClipboardService::~ClipboardService() = default;
ShellService::~ShellService() = default;
ProcessService::~ProcessService() = default;

// ---- real services ----

namespace {
// Without a screen (no display at all) the programs still lay out for a plain 96-dpi desktop.
const QSize kFallbackScreen(1024, 768);
} // namespace

QSize RealScreen::sizePixels() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : kFallbackScreen;
}

int RealScreen::logicalDpiX() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
}

PixelRect RealScreen::workAreaPixels() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(QPoint(0, 0), kFallbackScreen);
    // right and bottom lie one past the last pixel, unlike QRect::right(): a 1920 wide area at 0
    // ends at 1920, not 1919. workAreaTwips relies on this when it subtracts.
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QPoint RealScreen::cursorPixels() const
{
    return QCursor::pos();
}

void RealClipboard::clear()
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->clear(QClipboard::Clipboard);
}

void RealClipboard::setText(const QString &text)
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text, QClipboard::Clipboard);
}

QString RealClipboard::text() const
{
    const QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text(QClipboard::Clipboard) : QString();
}

bool RealShell::open(const QUrl &url, WindowStyle)
{
    return QDesktopServices::openUrl(url);
}

bool RealProcessStarter::start(const QString &absolutePath, WindowStyle)
{
    // Detached, so the program can outlive this one and its end is not awaited. The path is passed
    // as the program itself, not as a command line, so spaces in it need no quotes.
    return QProcess::startDetached(absolutePath, QStringList());
}

// ---- installation ----

namespace {
// Not owned: whoever installs a service keeps it alive until it is replaced or nullptr brings the
// real one back.
ScreenService *installedScreen = nullptr;
ClipboardService *installedClipboard = nullptr;
ShellService *installedShell = nullptr;
ProcessService *installedProcess = nullptr;
} // namespace

ScreenService &screenService()
{
    static RealScreen real;
    return installedScreen ? *installedScreen : real;
}

void setScreenService(ScreenService *s)
{
    installedScreen = s;
}

ClipboardService &clipboardService()
{
    static RealClipboard real;
    return installedClipboard ? *installedClipboard : real;
}

void setClipboardService(ClipboardService *c)
{
    installedClipboard = c;
}

ShellService &shellService()
{
    static RealShell real;
    return installedShell ? *installedShell : real;
}

void setShellService(ShellService *s)
{
    installedShell = s;
}

ProcessService &processService()
{
    static RealProcessStarter real;
    return installedProcess ? *installedProcess : real;
}

void setProcessService(ProcessService *p)
{
    installedProcess = p;
}

// ---- screen ----

int screenDpiX()
{
    return screenService().logicalDpiX();
}

double screenWidth()
{
    return toTwips(screenService().sizePixels().width());
}

double screenHeight()
{
    return toTwips(screenService().sizePixels().height());
}

double screenTwipsPerPixelX()
{
    return kTwipsPerPixel;
}

PixelRect workAreaPixels()
{
    return screenService().workAreaPixels();
}

QRectF workAreaTwips()
{
    const PixelRect r = workAreaPixels();
    return QRectF(toTwips(r.left), toTwips(r.top), toTwips(r.right - r.left), toTwips(r.bottom - r.top));
}

QPoint cursorPos()
{
    return screenService().cursorPixels();
}

QPointF cursorPosTwips()
{
    const QPoint p = cursorPos();
    return QPointF(toTwips(p.x()), toTwips(p.y()));
}

// ---- clipboard ----

void clearClipboard()
{
    clipboardService().clear();
}

void setClipboardText(const QString &text)
{
    clipboardService().setText(text);
}

QString clipboardText()
{
    return clipboardService().text();
}

// ---- addresses and the shell ----

QUrl webUrl(const QString &fixedPrefix, const QString &word)
{
    // "." and ".." need no escaping yet would still climb the prefix's path.
    if (!QUrl(fixedPrefix, QUrl::StrictMode).isValid() || word == QLatin1String(".") || word == QLatin1String(".."))
        return QUrl();
    // Encoding the word keeps it one piece of the address: a/b?c becomes a%2Fb%3Fc and adds
    // neither a path step nor a query.
    return QUrl(fixedPrefix + QString::fromLatin1(word.toUtf8().toPercentEncoding()), QUrl::StrictMode);
}

QUrl mailtoUrl(const QString &address)
{
    // Exactly one @ with text on both sides is accepted. A missing one gives -1 and a leading one
    // 0, both caught by at <= 0.
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return QUrl();
    // Each half is encoded by itself so that the @ between them stays plain, while a ? in the
    // address does not begin mail headers.
    const QByteArray local = address.left(at).toUtf8().toPercentEncoding();
    const QByteArray domain = address.mid(at + 1).toUtf8().toPercentEncoding();
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(local) + QLatin1Char('@') + QString::fromLatin1(domain),
                QUrl::StrictMode);
}

// Accepts web addresses with a host and mailto with a recipient; other schemes, such as file, are
// refused. The empty QUrl that webUrl and mailtoUrl return for bad input is invalid, so openUrl
// answers false for it.
bool isOpenableUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool openUrl(const QUrl &url, WindowStyle style)
{
    if (!isOpenableUrl(url))
        return false;
    return shellService().open(url, style);
}

// ---- programs ----

bool startProgram(const QString &absolutePath, WindowStyle style)
{
    if (absolutePath.isEmpty())
        return false;
    // A bare name would be looked up in the PATH, so only the absolute path of an existing file
    // goes on; a folder is refused. Whether the file can be executed is not checked here.
    const QFileInfo info(absolutePath);
    if (!info.isAbsolute() || !info.isFile())
        return false;
    return processService().start(absolutePath, style);
}

} // namespace tk
