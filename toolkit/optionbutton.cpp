#include "toolkit/optionbutton.h"

#include "toolkit/container.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace tk {

namespace {

// The selection changes only through OptionButton::setValue, and the group is the container,
// not Qt's sibling widgets.
class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(OptionButton *owner) : owner_(owner) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QRadioButton::mouseReleaseEvent(e); // raises clicked, which selects
        owner_->releasedInWidget(e);
    }

private:
    OptionButton *owner_;
};

} // namespace

OptionButton::OptionButton()
{
    auto w = std::make_unique<OptionWidget>(this);
    button_ = w.get();
    setMarkWidget(button_);
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { setValue(true); });
    setWidget(std::move(w));
    show();
}

OptionButton::~OptionButton()
{
    releaseWidget();
}

void OptionButton::show()
{
    const bool blocked = button_->blockSignals(true);
    button_->setChecked(value_);
    button_->blockSignals(blocked);
}

void OptionButton::setValue(bool v)
{
    if (!v) {
        value_ = false;
        show();
        return;
    }
    if (container_)
        for (Control *c : container_->children())
            if (auto *o = dynamic_cast<OptionButton *>(c); o && o != this && o->value_) {
                o->value_ = false;
                o->show();
            }
    value_ = true;
    show();
    raiseClick();
}

void OptionButton::releasedInWidget(QMouseEvent *e)
{
    if (enabled_)
        raiseMouseUpFrom(widget_.get(), e);
}

void OptionButton::copyPropertiesFrom(const Control &other)
{
    CaptionedButton::copyPropertiesFrom(other);
    auto *o = dynamic_cast<const OptionButton *>(&other);
    if (!o)
        return;
    copyCaptionFrom(*o);
    // A new element joins its group unselected: two selected buttons would break the group.
    value_ = false;
    show();
}

} // namespace tk
