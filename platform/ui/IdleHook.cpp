// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/IdleHook.h"

#include <QAbstractEventDispatcher>

CIdleHook::CIdleHook(std::function<void()> onIdle, QObject* parent)
    : QObject(parent), m_onIdle(std::move(onIdle)) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    // The loop wakes for events (and for what the idle work itself posts); one run per wake-up
    // keeps the work from repeating while nothing happens.
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_eventsSeen = true; });
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!m_eventsSeen || m_running)
            return;
        m_eventsSeen = false;
        m_running = true;
        m_onIdle();
        m_running = false;
    });
}

#include "moc_IdleHook.cpp"
