// The switch pictures kolvane loads from the program folder's Bitmap/ folder, each drawn off
// and on: the panels' show-Chinese and show-English switches (check_0.jpg, check_1.jpg) and
// the media panel's two subtitle toggles (EnglishCheck_, ChineseCheck_).
#pragma once

#include "toolkit/image.h"

enum class CheckPicture { Check, EnglishCheck, ChineseCheck };

// A missing or damaged file leaves the picture as it was.
void loadCheckPicture(tk::Image &image, CheckPicture kind, bool on);
