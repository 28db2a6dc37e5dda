/*
 * Draws a push button and turns its clicks into the control's Click. The control holds caption,
 * picture and colours, and its setters only store a value and ask for a repaint. The face widget
 * keeps a plain pointer back to the control and reads those values afresh at each paint, so it
 * must not outlive it. A paint settles the state first, then lays down skin or shaded background,
 * focus frame, and last picture and caption. The skin function is shared by all buttons.
 */
#include "toolkit/commandbutton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace tk {

namespace {

constexpr int kDefaultFore = RGB(32, 45, 66);
const QColor kAccent(74, 132, 212);

CommandButton::Skin buttonSkin = nullptr;

// Linear blend per channel: t = 0 gives a, t = 1 gives b. Red 228 mixed with white at 0.55 becomes
// 228 + 27 * 0.55, about 243. The result is opaque, as alpha is not carried over.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

// Only stores the pointer; buttons already on screen take the new look at their next paint.
void CommandButton::setSkin(Skin skin)
{
    buttonSkin = skin;
}

// The face widget: all painting is here; input goes through the control's hooks.
class ButtonFace : public QAbstractButton {
public:
    explicit ButtonFace(CommandButton *owner) : owner_(owner)
    {
        // Hover tracking makes Qt repaint when the mouse enters or leaves, without which the hover
        // look would not follow it.
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    CommandButton *owner_;
};

void ButtonFace::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool disabled = !isEnabled();
    const bool pressed = isDown();
    const bool hover = underMouse() && !disabled;
    // The order decides: disabled wins over pressed, and pressed over hover, since a pressed
    // button is normally under the mouse too.
    const CommandButton::State state = disabled ? CommandButton::Disabled
                                       : pressed ? CommandButton::Pressed
                                       : hover   ? CommandButton::Hover
                                                 : CommandButton::Normal;
    // Needed even when a skin is drawn, because the caption takes its colour from here.
    const CommandButton::Face face = owner_->faceFor(state);

    // The half-pixel inset centres the one-pixel border on whole pixels. Low buttons get smaller
    // corners: 8 pixels high leaves 7, so the radius is 1.75 instead of 3.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(3.0, std::min(outer.width(), outer.height()) / 4);
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);

    // With the kind's own back colour the face is the programs' skin; a back colour of the
    // form's choosing shades a face of that colour instead.
    QPixmap skin;
    if (owner_->backColor_ == CommandButton::kDefaultBackColor && buttonSkin)
        skin = buttonSkin(state, size());
    if (!skin.isNull()) {
        p.drawPixmap(0, 0, skin);
    } else {
        QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
        fill.setColorAt(0, face.top);
        fill.setColorAt(1, face.bottom);
        p.fillPath(shape, fill);
        if (!pressed && !disabled && outer.height() > 6) {
            // A thin light line under the top edge gives the face its raised look.
            p.setPen(QPen(face.highlight, 1));
            p.drawLine(QPointF(outer.left() + radius, outer.top() + 1),
                       QPointF(outer.right() - radius, outer.top() + 1));
        }
        p.setPen(QPen(face.border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    if (hasFocus() && !disabled && owner_->focusFrame_) {
        p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    }

    // Picture and caption, centred as one group; pressed moves them down and right by a pixel.
    const QString text = owner_->caption_.trimmed();
    const QFontMetrics fm(font());
    // Measured with the mnemonic flag so that the "&" adds no width, matching how the caption is
    // drawn below.
    const QSize textSize = text.isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, text);
    QPixmap pic = owner_->picture_;
    const QRect inner = rect().adjusted(3, 2, -3, -2);
    if (!pic.isNull()) {
        const int maxH = std::max(1, inner.height());
        // On an 80 x 24 face the inner area is 74 x 20. A caption 30 wide leaves 40 for the
        // picture, so a 32 x 32 icon shrinks to 20 x 20. The group is then 20 + 4 + 30 = 54 wide
        // and starts at x = 13, the caption at 37. The lower limit of 1 keeps the target size
        // valid on tiny faces.
        const int maxW = std::max(1, text.isEmpty() ? inner.width() : inner.width() - textSize.width() - 4);
        if (pic.height() > maxH || pic.width() > maxW)
            pic = pic.scaled(QSize(maxW, maxH), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (disabled)
            pic = QIcon(pic).pixmap(pic.size(), QIcon::Disabled);
    }
    const int gap = (!pic.isNull() && !text.isEmpty()) ? 4 : 0;
    const int groupW = (pic.isNull() ? 0 : pic.width()) + gap + textSize.width();
    int x = inner.left() + (inner.width() - groupW) / 2;
    const int shift = pressed ? 1 : 0;
    if (!pic.isNull()) {
        const int y = inner.top() + (inner.height() - pic.height()) / 2;
        p.drawPixmap(x + shift, y + shift, pic);
        x += pic.width() + gap;
    }
    if (!text.isEmpty()) {
        p.setPen(face.text);
        // At least as wide as the caption, so a caption too long for the face is not cut off by
        // its own rectangle.
        const QRect textRect(x + shift, inner.top() + shift, std::max(textSize.width(), inner.right() - x + 1),
                             inner.height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    }
}

CommandButton::CommandButton()
{
    backColor_ = kDefaultBackColor;
    foreColor_ = kDefaultFore;
    setWidget(std::make_unique<ButtonFace>(this));
    // The face is also the connection's context object, so the connection ends with it.
    QObject::connect(static_cast<QAbstractButton *>(widget_.get()), &QAbstractButton::clicked, widget_.get(),
                     [this] { raiseClick(); });
}

CommandButton::~CommandButton()
{
    // Done here, while the caption and picture that the face reads still exist.
    releaseWidget();
}

void CommandButton::setCaption(const QString &c)
{
    caption_ = c;
    // The button's own text is only for its mnemonic (Alt+x); the face paints the caption.
    static_cast<QAbstractButton *>(widget_.get())->setText(c);
    widget_->update();
}

void CommandButton::setPicture(const QPixmap &p)
{
    picture_ = p;
    widget_->update();
}

void CommandButton::setFocusFrame(bool on)
{
    focusFrame_ = on;
    widget_->update();
}

CommandButton::Face CommandButton::faceFor(State s) const
{
    const QColor back = toQColor(backColor_);
    const QColor fore = toQColor(foreColor_);
    const QColor white(255, 255, 255);
    const QColor dark(0, 0, 0);
    Face f;
    switch (s) {
    case Normal:
        f.top = mix(back, white, 0.55);
        f.bottom = mix(back, dark, 0.04);
        f.border = mix(back, QColor(60, 80, 110), 0.45);
        f.text = fore;
        break;
    case Hover:
        f.top = mix(back, white, 0.75);
        f.bottom = mix(mix(back, kAccent, 0.12), white, 0.2);
        f.border = kAccent;
        f.text = fore;
        break;
    case Pressed:
        f.top = mix(mix(back, kAccent, 0.22), dark, 0.08);
        f.bottom = mix(back, kAccent, 0.10);
        f.border = mix(kAccent, dark, 0.25);
        f.text = fore;
        break;
    case Disabled: {
        // The back colour is reduced to its grey value and the fore colour is ignored: the default
        // back colour gives 236, and its caption about 146.
        const int grey = qGray(back.rgb());
        const QColor flat(grey, grey, grey);
        f.top = mix(flat, white, 0.6);
        f.bottom = mix(flat, white, 0.25);
        f.border = mix(flat, dark, 0.18);
        f.text = mix(flat, dark, 0.38);
        break;
    }
    }
    f.highlight = QColor(255, 255, 255, 150);
    return f;
}

void CommandButton::appearanceChanged()
{
    InputControl::appearanceChanged();
    // The check allows a call while there is no face.
    if (widget_)
        widget_->update();
}

void CommandButton::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
    // A source of another kind passes on only what the base class copies. The setters are used so
    // that the mnemonic follows the caption.
    auto *o = dynamic_cast<const CommandButton *>(&other);
    if (!o)
        return;
    setCaption(o->caption_);
    setPicture(o->picture_);
    setFocusFrame(o->focusFrame_);
}

} // namespace tk
