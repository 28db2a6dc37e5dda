#include "toolkit/vscrollbar.h"

#include <QScrollBar>

#include <algorithm>

namespace tk {

namespace {

bool fitsInt16(int v)
{
    return v >= -32768 && v <= 32767;
}

} // namespace

VScrollBar::VScrollBar()
{
    width_ = 255;
    height_ = 1215;
    auto w = std::make_unique<QScrollBar>(Qt::Vertical);
    bar_ = w.get();
    // The platform's bar takes the focus when clicked; handlers rely on its GotFocus.
    bar_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int v) { valueChangedInWidget(v); });
    QObject::connect(bar_, &QScrollBar::sliderReleased, bar_, [this] { sliderReleased(); });
    setWidget(std::move(w));
    applyRange();
}

VScrollBar::~VScrollBar()
{
    releaseWidget();
}

void VScrollBar::applyRange()
{
    ++quiet_;
    const bool blocked = bar_->blockSignals(true);
    bar_->setRange(std::min(min_, max_), std::max(min_, max_));
    // With Min above Max the top end is Min, the larger number; Down and the wheel still
    // move towards the bottom end.
    bar_->setInvertedAppearance(min_ > max_);
    bar_->setInvertedControls(min_ <= max_);
    bar_->setSingleStep(smallChange_);
    bar_->setPageStep(largeChange_);
    bar_->setValue(value_);
    bar_->blockSignals(blocked);
    --quiet_;
}

void VScrollBar::commit(int v)
{
    value_ = v;
    if (bar_->value() != v)
        applyRange();
    if (v == reported_)
        return;
    reported_ = v;
    raiseChange();
}

void VScrollBar::setValue(int v)
{
    commit(std::clamp(v, std::min(min_, max_), std::max(min_, max_)));
}

bool VScrollBar::setMin(int v)
{
    if (!wideRange_ && !fitsInt16(v))
        return false;
    min_ = v;
    applyRange();
    setValue(value_);
    return true;
}

bool VScrollBar::setMax(int v)
{
    if (!wideRange_ && !fitsInt16(v))
        return false;
    max_ = v;
    applyRange();
    setValue(value_);
    return true;
}

bool VScrollBar::setSmallChange(int v)
{
    if (v < 1 || v > 32767)
        return false;
    smallChange_ = v;
    applyRange();
    return true;
}

bool VScrollBar::setLargeChange(int v)
{
    if (v < 1 || v > 32767)
        return false;
    largeChange_ = v;
    applyRange();
    return true;
}

void VScrollBar::valueChangedInWidget(int v)
{
    if (quiet_ > 0)
        return;
    if (bar_->isSliderDown()) {
        // While the thumb is dragged Value follows it; Change waits for the release.
        value_ = v;
        if (scroll)
            scroll(index_);
        return;
    }
    commit(v);
}

void VScrollBar::sliderReleased()
{
    // The drag moved Value without Change; the release reports where it ended.
    if (value_ == reported_)
        return;
    reported_ = value_;
    raiseChange();
}

void VScrollBar::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
    auto *o = dynamic_cast<const VScrollBar *>(&other);
    if (!o)
        return;
    min_ = o->min_;
    max_ = o->max_;
    value_ = reported_ = o->value_;
    smallChange_ = o->smallChange_;
    largeChange_ = o->largeChange_;
    wideRange_ = o->wideRange_;
    applyRange();
}

} // namespace tk
