// The vertical scroll bar, over QScrollBar. Min is at the top; Min may exceed Max, which
// turns the bar round.
//
// Values are 16-bit whole numbers as on the platform: Min, Max, SmallChange and LargeChange
// outside their range are refused (false, nothing changes). A bar with WideRange on takes any
// int for Min and Max, for a page taller than 32767 twips. Value is clamped into Min..Max.
// Change is raised once for every change of Value: by code, by the arrows, the track, the
// keys, the wheel, and at the end of a thumb drag; Scroll is raised while the thumb is
// dragged. Moving Min or Max past Value brings Value along and raises Change.
#pragma once

#include "toolkit/inputcontrol.h"

class QScrollBar;

namespace tk {

class VScrollBar : public InputControl {
public:
    VScrollBar();
    ~VScrollBar() override;

    int min() const { return min_; }
    bool setMin(int v);
    int max() const { return max_; }
    bool setMax(int v);
    bool wideRange() const { return wideRange_; }
    void setWideRange(bool on) { wideRange_ = on; }
    int value() const { return value_; }
    void setValue(int v);
    int smallChange() const { return smallChange_; }
    bool setSmallChange(int v);
    int largeChange() const { return largeChange_; }
    bool setLargeChange(int v);

    // Scroll has no place among the common events: the bar keeps its own handler.
    std::function<void(int index)> scroll;

    void copyPropertiesFrom(const Control &other) override;

private:
    void applyRange();
    void valueChangedInWidget(int v);
    void sliderReleased();
    void commit(int v); // the new value, with its Change

    QScrollBar *bar_ = nullptr;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int reported_ = 0; // the value the last Change announced
    int smallChange_ = 1;
    int largeChange_ = 1;
    int quiet_ = 0;
    bool wideRange_ = false;
};

} // namespace tk
