// A modal host for the benchmarks of both programs: no box may wait for a click that never
// comes, so every box is answered at once, every menu dismissed, every colour dialog cancelled.
#pragma once

#include "toolkit/modal.h"

#include <optional>

namespace bench {

class SilentModalHost : public tk::ModalHost {
public:
    int msgBox(const QString &, int, const QString &) override { return tk::vbOK; }
    std::optional<int> chooseColor(int) override { return std::nullopt; }

protected:
    tk::Menu *choose(tk::Menu &, std::optional<QPoint>) override { return nullptr; }
};

} // namespace bench
