/*
 * Keeps the value in the object and lets the Qt box merely display it. A click and a call from
 * code both pass through setValue, which stores, redraws and then raises Click.
 */
#include "toolkit/checkbox.h"

#include <QCheckBox>

namespace tk {

namespace {

// The box changes only through CheckBox::setValue, so code and clicks raise Click alike.
class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

} // namespace

CheckBox::CheckBox()
{
    auto w = std::make_unique<CheckWidget>();
    box_ = w.get();
    setMarkWidget(box_);
    box_->setTristate(true);
    QObject::connect(box_, &QAbstractButton::clicked, box_, [this] { setValue(value_ == Checked ? Unchecked : Checked); });
    setWidget(std::move(w));
    show();
}

CheckBox::~CheckBox()
{
    releaseWidget();
}

void CheckBox::show()
{
    // The previous blocking state is restored afterwards, so a caller that had already blocked the
    // signals keeps them blocked.
    const bool blocked = box_->blockSignals(true);
    box_->setCheckState(value_ == Checked ? Qt::Checked : value_ == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
    box_->blockSignals(blocked);
}

void CheckBox::setValue(int v)
{
    if (v < Unchecked || v > Grayed || v == value_)
        return;
    // The value is stored before Click is raised, so a handler reads the new one, and setting it
    // again there ends at the check above.
    value_ = v;
    show();
    raiseClick();
}

void CheckBox::copyPropertiesFrom(const Control &other)
{
    CaptionedButton::copyPropertiesFrom(other);
    auto *o = dynamic_cast<const CheckBox *>(&other);
    if (!o)
        return;
    copyCaptionFrom(*o);
    value_ = o->value_; // a new element is made, not clicked
    show();
}

} // namespace tk
