// The check box, over QCheckBox. Value 0 cleared, 1 ticked, 2 greyed.
//
// Every change of Value raises Click once, whether code or the learner changed it; setting the
// value it already has raises nothing. A click by the learner ticks a cleared or greyed box
// and clears a ticked one.
#pragma once

#include "toolkit/inputcontrol.h"

class QCheckBox;

namespace tk {

class CheckBox : public InputControl {
public:
    enum Value { Unchecked = 0, Checked = 1, Grayed = 2 };

    CheckBox();
    ~CheckBox() override;

    int value() const { return value_; }
    void setValue(int v);

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    bool hasCaption() const override { return true; }
    QString captionText() const override { return caption_; }
    void setCaptionText(const QString &c) override { setCaption(c); }

    // 0: box on the left of the caption, 1: on the right.
    int alignment() const { return alignment_; }
    void setAlignment(int a);

    // Until a back colour is set the button lets its container show through, as a button
    // placed on a panel of any colour should.
    void setBackColor(int c) override;

    void copyPropertiesFrom(const Control &other) override;

protected:
    void appearanceChanged() override;

private:
    void show();

    QCheckBox *box_ = nullptr;
    int value_ = Unchecked;
    QString caption_;
    int alignment_ = 0;
    bool backColorSet_ = false;
};

} // namespace tk
