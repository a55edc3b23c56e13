// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks the time one of the program's windows paints. While one does, no other widget may be
// painted at once: the toolkit cannot begin a second painter inside the first (on a scaled screen
// it crashes). Code that a paint may call shows its changes through RepaintNow, which then queues
// them for the event loop instead.

class QWidget;

class CPaintScope {
public:
    CPaintScope() { ++s_depth; }
    ~CPaintScope() { --s_depth; }
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

    static bool IsActive() { return s_depth > 0; }

private:
    static int s_depth;
};

// Shows `widget`'s new look at once, or at the next turn of the event loop while a paint is under
// way.
void RepaintNow(QWidget* widget);
