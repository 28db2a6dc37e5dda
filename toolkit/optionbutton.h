// The option button, over QRadioButton. The option buttons of one container form one group:
// selecting one clears the others.
//
// Setting Value to true by code, and every click by the learner, selects the button, clears
// the others of its container (they raise nothing) and raises Click once. Setting Value to
// false clears it and raises nothing. A click's MouseUp comes after its Click, so a MouseUp
// handler finds the button already selected.
#pragma once

#include "toolkit/captionedbutton.h"

class QRadioButton;
class QMouseEvent;

namespace tk {

class OptionButton : public CaptionedButton {
public:
    OptionButton();
    ~OptionButton() override;

    bool value() const { return value_; }
    void setValue(bool v);

    void copyPropertiesFrom(const Control &other) override;

    // The widget's release, after it has raised its Click (see the .cpp).
    void releasedInWidget(QMouseEvent *e);

    bool raisesMouseUpItself() const override { return true; }

private:
    void show();

    QRadioButton *button_ = nullptr;
    bool value_ = false;
};

} // namespace tk
