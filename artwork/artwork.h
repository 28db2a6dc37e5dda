// The pictures of both programs, drawn in code: the skin of kolvane's main window and its
// tiles, the title and window buttons, the mode tabs and their markers, button faces and
// icons, the text views' speaker and note icons, scroll pieces, check pictures, the lesson
// tree's icons, the media transport bar, and the bar, tabs and settings window of mini.
//
// Every picture has a stable key and a design size in pixels that matches the control that
// shows it (1 px = 15 twips). picture(name) draws it once and keeps it; pieces meant to cover
// an area of any size (window skin, title strips, button faces) can also be drawn at another
// size. Nothing is read from disk. A QGuiApplication must exist, since the pictures use fonts.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tk::art {

// Every key, in a stable order (kolvane first, then mini).
QStringList names();

// The size a picture is drawn at; invalid for an unknown key.
QSize designSize(const QString &name);

// Whether the picture is made to be drawn at sizes other than its design size.
bool isStretchable(const QString &name);

// The picture at its design size, drawn on first use and cached; null for an unknown key.
QPixmap picture(const QString &name);

// Draws the pictures named, at their design sizes and in their order, on a worker thread from
// its making on, for a program whose first window asks for many of them: picture(name) then
// takes each drawing from there, or draws it itself when the worker has not started it yet.
// The worker finishes the picture in hand when it goes, so it must go before the application
// object. One at a time.
class Preparation {
public:
    explicit Preparation(const QStringList &names);
    ~Preparation();
    Preparation(const Preparation &) = delete;
    Preparation &operator=(const Preparation &) = delete;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// Every key of kolvane's own pictures (those of mini left out), in the stable order.
QStringList kolvaneNames();

// The picture drawn at a given size: any size for stretchable pieces, otherwise only the
// design size (any other size gives a null pixmap). Sizes above 4096 in either direction
// are refused. Not cached beyond the last few requests.
QPixmap picture(const QString &name, const QSize &size);

// The same drawing as an image, at the design size when no size is given (premultiplied ARGB; pictures with rounded or free-standing
// shapes are transparent around them). For writers and tests that want pixels.
QImage image(const QString &name, const QSize &size = {});

// The picture files the programs load from the program folder's Bitmap folder, each with the
// key it is drawn from. JPEG has no transparency: these pictures are opaque edge to edge.
struct BitmapFile {
    const char *fileName;
    const char *key;
};
const std::vector<BitmapFile> &bitmapFiles();

// Writes every bitmapFiles() entry into <folder>/Bitmap/ as JPEG of quality 95, creating the
// folder when needed; each file is written to a temporary file in the same folder and then
// renamed over the old one. Returns false with a message in *error on the first failure.
bool writeBitmapFolder(const QString &folder, QString *error = nullptr);

} // namespace tk::art
