// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The making of one meteor: where it starts, how long it is, how fast, how bright, and whether it
// leaves a train, all from the program's random draw.

#include "observe/Meteor.h"
#include "platform/core/CTime.h"
#include "platform/core/Geometry.h"

#include <memory>

// A meteor starting at a random pixel of client and pointing away from the radiant's screen
// point, stamped with time. Null for an empty client area, and when the start keeps falling on
// the radiant (only a one-pixel client area or a random source that repeats itself gets there).
std::unique_ptr<CMeteor> GenerateMeteor(CRect client, CPoint radiant, CTime time);
