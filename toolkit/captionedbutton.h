// What the check box and the option button share: a caption beside their mark, the side the
// mark stands on, and a back colour that lets the container show through until one is set.
#pragma once

#include "toolkit/inputcontrol.h"

class QAbstractButton;

namespace tk {

class CaptionedButton : public InputControl {
public:
    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    void setCaptionText(const QString &c) override { setCaption(c); }

    // 0: the mark on the left of the caption, 1: on the right.
    int alignment() const { return alignment_; }
    void setAlignment(int a);

    // Until a back colour is set the button lets its container show through, as a button
    // placed on a panel of any colour should.
    void setBackColor(int c) override;

protected:
    // The widget showing the mark and the caption; set once by the derived constructor.
    void setMarkWidget(QAbstractButton *w) { mark_ = w; }
    void appearanceChanged() override;
    // Caption, side and colour of another button of the same kind, for control arrays.
    void copyCaptionFrom(const CaptionedButton &other);

private:
    QAbstractButton *mark_ = nullptr;
    QString caption_;
    int alignment_ = 0;
    bool backColorSet_ = false;
};

} // namespace tk
