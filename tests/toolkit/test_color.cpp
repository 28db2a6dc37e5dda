/*
 * Checks that a colour is an integer with red in its lowest byte and blue in its third, converted
 * to and from QColor.
 */
#include "toolkit/color.h"

#include <gtest/gtest.h>

TEST(Colours, HeldAsBgrIntegers)
{
    EXPECT_EQ(tk::RGB(255, 0, 0), 255);
    EXPECT_EQ(tk::RGB(0, 0, 255), 16711680);
    EXPECT_EQ(tk::RGB(192, 192, 255), 16761024);
    EXPECT_EQ(tk::RGB(128, 128, 192), 12615808);
    // Channels are clamped, not wrapped: 300 counts as 255, -5 as 0.
    EXPECT_EQ(tk::RGB(300, -5, 0), 255);
    EXPECT_EQ(tk::colorFromBgr(16761024), QColor(192, 192, 255));
    EXPECT_EQ(tk::colorFromBgr(int(0x80FFC0C0u)), QColor(192, 192, 255));
    EXPECT_EQ(tk::bgrFromColor(QColor(241, 241, 241)), 0xF1F1F1);
    EXPECT_EQ(tk::bgrFromColor(tk::colorFromBgr(12615808)), 12615808);
}
