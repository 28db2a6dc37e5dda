// The buttons of both programs: a flat, skinned face with an optional picture beside (or,
// without a caption, in place of) the caption, painted by the control itself in every state
// (normal, hover, pressed, focused, disabled).
//
// Events: MouseDown (any button, before the face reacts), MouseUp, then Click when the left
// button is released over the button, or Space/Enter on the focused button. A caption's "&x"
// underlines x and makes Alt+x click the button.
#pragma once

#include "toolkit/inputcontrol.h"

#include <QPixmap>

namespace tk {

class CommandButton : public InputControl {
public:
    // The back colour a new button has: with it the face is the programs' skin.
    static constexpr int kDefaultBackColor = RGB(0xE4, 0xEE, 0xFA);

    CommandButton();
    ~CommandButton() override;

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    void setCaptionText(const QString &c) override { setCaption(c); }

    // The icon; a null pixmap removes it. Larger pictures are scaled down to fit the face.
    const QPixmap &picture() const { return picture_; }
    void setPicture(const QPixmap &p);

    // FocusFrame: whether the face shows that it has the focus; a button not meant for the
    // keyboard, which a press still gives the focus, can show none.
    bool focusFrame() const { return focusFrame_; }
    void setFocusFrame(bool on);

    void copyPropertiesFrom(const Control &other) override;

    // The colours the face is drawn with: the back colour shaded for the state.
    struct Face {
        QColor top, bottom, border, text, highlight;
    };
    enum State { Normal, Hover, Pressed, Disabled };
    Face faceFor(State s) const;

    // The programs' look for a face in the kind's own back colour: a picture at the face's
    // size for each state. Without a skin, or where it gives a null picture, the face is shaded
    // from the back colour. The layer draws no pictures of its own, so each program installs
    // its skin before the first button is shown.
    using Skin = QPixmap (*)(State state, const QSize &size);
    static void setSkin(Skin skin);

protected:
    void appearanceChanged() override;

private:
    friend class ButtonFace;
    QString caption_;
    QPixmap picture_;
    bool focusFrame_ = true;
};

} // namespace tk
