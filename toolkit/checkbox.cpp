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
    const bool blocked = box_->blockSignals(true);
    box_->setCheckState(value_ == Checked ? Qt::Checked : value_ == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
    box_->blockSignals(blocked);
}

void CheckBox::setValue(int v)
{
    if (v < Unchecked || v > Grayed || v == value_)
        return;
    value_ = v;
    show();
    raiseClick();
}

void CheckBox::setCaption(const QString &c)
{
    caption_ = c;
    box_->setText(c);
}

void CheckBox::setAlignment(int a)
{
    alignment_ = a == 1 ? 1 : 0;
    box_->setLayoutDirection(alignment_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::setBackColor(int c)
{
    backColorSet_ = true;
    InputControl::setBackColor(c);
    appearanceChanged();
}

void CheckBox::appearanceChanged()
{
    InputControl::appearanceChanged();
    applyPaletteColors(backColorSet_);
}

void CheckBox::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
    auto *o = dynamic_cast<const CheckBox *>(&other);
    if (!o)
        return;
    backColorSet_ = o->backColorSet_;
    appearanceChanged();
    setCaption(o->caption_);
    setAlignment(o->alignment_);
    value_ = o->value_; // a new element is made, not clicked
    show();
}

} // namespace tk
