// The started window on a lesson of the test's making, on a screen the test chooses.
#pragma once

#include "tests/textviews/textviews_fixture.h"

namespace sizing_test {

class SizingTest : public textviews_test::TextViewsTest {
protected:
    // The screen in pixels, with a task bar of the height given along its bottom.
    void setScreen(int width, int height, int taskbar = 0) { env.screen.setScreen(width, height, taskbar); }
};

} // namespace sizing_test
