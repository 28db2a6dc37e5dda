// The programs' pictures in the places where the form layer draws a look of its own: the faces
// of the command buttons. Each program installs it once, after the application object is made
// and before its first window.
#pragma once

namespace tk::art {

void installSkin();

} // namespace tk::art
