/*
 * Registers a callback through which command buttons get their face picture by state and size.
 */
#include "artwork/skin.h"

#include "artwork/artwork.h"
#include "toolkit/commandbutton.h"

namespace tk::art {

namespace {

QPixmap buttonFace(CommandButton::State state, const QSize &size)
{
    // The state's value is the index, so this order must match CommandButton::State.
    static const char *const keys[] = {"button.normal", "button.hover", "button.pressed", "button.disabled"};
    return picture(QString::fromLatin1(keys[state]), size);
}

} // namespace

void installSkin()
{
    CommandButton::setSkin(buttonFace);
}

} // namespace tk::art
