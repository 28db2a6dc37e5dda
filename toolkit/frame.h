// A windowed container drawn as a group box: an etched border with its caption set into the
// top edge. Children are placed from the frame's top left corner, caption band included.
#pragma once

#include "toolkit/container.h"

#include <memory>

namespace tk {

class Frame : public Container {
public:
    Frame();
    ~Frame() override;

    QWidget *widget() const override;
    QWidget *containerWidget() const override;

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    void setCaptionText(const QString &c) override { setCaption(c); }
    // 0 none, 1 the etched border.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    void copyPropertiesFrom(const Control &other) override;

protected:
    void paintBackground(QPainter &p, const QRect &dirty) const override;
    void geometryChanged() override;
    void appearanceChanged() override;

private:
    std::unique_ptr<Surface> surface_;
    QString caption_;
    int borderStyle_ = 1;
};

} // namespace tk
