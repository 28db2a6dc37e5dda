/*
 * Caption, side and back colour are kept in the object and passed on to the mark's widget once
 * there is one, so the getters never depend on it.
 */
#include "toolkit/captionedbutton.h"

#include <QAbstractButton>

namespace tk {

void CaptionedButton::setCaption(const QString &c)
{
    caption_ = c;
    if (mark_)
        mark_->setText(c);
}

void CaptionedButton::setAlignment(int a)
{
    alignment_ = a == 1 ? 1 : 0;
    if (mark_)
        mark_->setLayoutDirection(alignment_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CaptionedButton::setBackColor(int c)
{
    backColorSet_ = true;
    InputControl::setBackColor(c);
    appearanceChanged();
}

void CaptionedButton::appearanceChanged()
{
    InputControl::appearanceChanged();
    applyPaletteColors(backColorSet_);
}

void CaptionedButton::copyCaptionFrom(const CaptionedButton &other)
{
    // The flag is copied before the refresh because appearanceChanged reads it to decide whether
    // the back colour shows.
    backColorSet_ = other.backColorSet_;
    appearanceChanged();
    setCaption(other.caption_);
    setAlignment(other.alignment_);
}

} // namespace tk
