// The statements of the layout passes and the font steps. Each runs as a step of its own: one
// that fails (an element that is not loaded, a size that would come out negative) leaves what
// it would have set as it was, and the pass goes on with the next one, so that a window too
// small or a damaged lesson never stops a pass half-way.
#pragma once

#include "mainwindow/guarded.h"

#include <stdexcept>
#include <utility>

namespace sizing {

template <class F>
void step(F &&statement)
{
    mainwindow::guarded(std::forward<F>(statement));
}

// A width or height as a step sets it: a negative one fails the step.
inline double size(double twips)
{
    if (twips < 0)
        throw std::range_error("a size below zero");
    return twips;
}

} // namespace sizing
