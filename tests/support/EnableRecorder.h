// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's update handler run without a toolbar or menu: records whether it enabled it.

#include "platform/ui/CommandUI.h"

#include <optional>

class CEnableRecorder : public CCmdUI {
public:
    explicit CEnableRecorder(unsigned id) : CCmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    std::optional<bool> enabled;
};
