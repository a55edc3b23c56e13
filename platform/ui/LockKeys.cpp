// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/LockKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {
// A lock can also change in another window; this is how soon the panes follow it.
constexpr int kPollMs = 1000;

std::function<std::optional<LockKeyState>()> g_reader;
} // namespace

void SetLockKeyReader(std::function<std::optional<LockKeyState>()> reader) {
    g_reader = std::move(reader);
}

CLockKeyMonitor::CLockKeyMonitor(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    connect(m_timer, &QTimer::timeout, this, [this] { m_stale = true; });
    m_timer->start(kPollMs);
    QCoreApplication::instance()->installEventFilter(this);
}

bool CLockKeyMonitor::IsOn(LockKey key) {
    if (m_stale) {
        m_state = (g_reader ? g_reader() : ReadSystemLockKeys()).value_or(LockKeyState{});
        m_stale = false;
    }
    switch (key) {
    case LockKey::Caps:
        return m_state.caps;
    case LockKey::Num:
        return m_state.num;
    case LockKey::Scroll:
        return m_state.scroll;
    }
    return false;
}

bool CLockKeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        m_stale = true;
    return QObject::eventFilter(watched, event);
}

#include "moc_LockKeys.cpp"
