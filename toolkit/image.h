// A windowless picture. Without Stretch it takes the size of its picture (one pixel of the
// picture per pixel of the screen); with Stretch the picture fills the size it is given.
#pragma once

#include "toolkit/control.h"

#include <QPixmap>

namespace tk {

// A picture read from a file (JPEG, PNG, BMP; the kind is found from the content). Null when
// the file is missing or is no picture Qt can read.
QPixmap loadPictureFile(const QString &path);

// The LoadPicture rule of every control with a Picture: an empty path clears the picture; a
// file that cannot be read leaves the picture as it was and answers false.
template <class C>
bool loadPictureInto(C &control, const QString &path)
{
    if (path.isEmpty()) {
        control.setPicture(QPixmap());
        return true;
    }
    const QPixmap p = loadPictureFile(path);
    if (p.isNull())
        return false;
    control.setPicture(p);
    return true;
}

class Image : public Control {
public:
    Image();
    bool isWindowless() const override { return true; }

    const QPixmap &picture() const { return picture_; }
    void setPicture(const QPixmap &p);
    // Reads the picture from a file. An empty path clears it; a missing or unreadable file
    // leaves the picture as it was and answers false.
    bool loadPicture(const QString &path);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    // 0 none, 1 a single line round the picture.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    void copyPropertiesFrom(const Control &other) override;
    void paint(QPainter &p) const override;

private:
    void fitToPicture();

    QPixmap picture_;
    bool stretch_ = false;
    unsigned char borderStyle_ = 0;
};

} // namespace tk
