// The longest interval a Timer control takes, in ms. It lives here because the settings record
// checks the intervals it reads against it, and the record must not need the form layer.
#pragma once

namespace tk {

inline constexpr int kMaxTimerInterval = 65535;

} // namespace tk
