// The check box, over QCheckBox. Value 0 cleared, 1 ticked, 2 greyed.
//
// Every change of Value raises Click once, whether code or the learner changed it; setting the
// value it already has raises nothing. A click by the learner ticks a cleared or greyed box
// and clears a ticked one.
#pragma once

#include "toolkit/captionedbutton.h"

class QCheckBox;

namespace tk {

class CheckBox : public CaptionedButton {
public:
    enum Value { Unchecked = 0, Checked = 1, Grayed = 2 };

    CheckBox();
    ~CheckBox() override;

    int value() const { return value_; }
    void setValue(int v);

    void copyPropertiesFrom(const Control &other) override;

private:
    void show();

    QCheckBox *box_ = nullptr;
    int value_ = Unchecked;
};

} // namespace tk
