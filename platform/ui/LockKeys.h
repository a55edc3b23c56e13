// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the Caps, Num and Scroll Lock keys, where the windowing system tells it. Key
// events and a slow timer mark the kept state stale; the next question reads it again, so asking
// is cheap however often the program asks.

#include <QObject>
#include <functional>
#include <optional>

class QTimer;

enum class LockKey { Caps, Num, Scroll };

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The windowing system's lock key state; nothing where it does not tell (offscreen platforms).
std::optional<LockKeyState> ReadSystemLockKeys();
// Replaces the reader (tests set the keys); an empty function restores the system's.
void SetLockKeyReader(std::function<std::optional<LockKeyState>()> reader);

class CLockKeyMonitor : public QObject {
    Q_OBJECT
public:
    explicit CLockKeyMonitor(QObject* parent = nullptr);

    bool IsOn(LockKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LockKeyState m_state;
    bool m_stale = true;
    QTimer* m_timer;
};
