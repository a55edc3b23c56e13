// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a function each time the event loop has handled a batch of events and is about to wait
// for more: the moment to bring toolbar buttons and status panes up to date. It never wakes the
// loop itself, so an idle program stays asleep.

#include <QObject>
#include <functional>

class CIdleHook : public QObject {
    Q_OBJECT
public:
    explicit CIdleHook(std::function<void()> onIdle, QObject* parent = nullptr);

private:
    std::function<void()> m_onIdle;
    bool m_eventsSeen = true;
    bool m_running = false;
};
