// The option button, over QRadioButton. The option buttons of one container form one group:
// selecting one clears the others.
//
// Setting Value to true by code, and every click by the learner, selects the button, clears
// the others of its container (they raise nothing) and raises Click once. Setting Value to
// false clears it and raises nothing. A click's MouseUp comes after its Click, so a MouseUp
// handler finds the button already selected.
#pragma once

#include "toolkit/inputcontrol.h"

class QRadioButton;
class QMouseEvent;

namespace tk {

class OptionButton : public InputControl {
public:
    OptionButton();
    ~OptionButton() override;

    bool value() const { return value_; }
    void setValue(bool v);

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    bool hasCaption() const override { return true; }
    QString captionText() const override { return caption_; }
    void setCaptionText(const QString &c) override { setCaption(c); }

    // 0: button on the left of the caption, 1: on the right.
    int alignment() const { return alignment_; }
    void setAlignment(int a);

    // Until a back colour is set the button lets its container show through, as a button
    // placed on a panel of any colour should.
    void setBackColor(int c) override;

    void copyPropertiesFrom(const Control &other) override;

    // The widget's release, after it has raised its Click (see the .cpp).
    void releasedInWidget(QMouseEvent *e);

protected:
    void appearanceChanged() override;
    bool raisesMouseUpItself() const override { return true; }

private:
    void show();

    QRadioButton *button_ = nullptr;
    bool value_ = false;
    QString caption_;
    int alignment_ = 0;
    bool backColorSet_ = false;
};

} // namespace tk
