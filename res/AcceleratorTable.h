// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accelerator table 128 of the main frame.

#include "platform/ui/ResourceTables.h"

extern const AcceleratorTableResource kMainFrameAccelerators;
