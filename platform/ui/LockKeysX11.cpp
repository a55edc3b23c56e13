// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 reader of the lock keys, through the keyboard extension's named indicators. Kept apart
// because the X11 headers define names (KeyPress, None, ...) that clash with Qt's.
#include "platform/ui/LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {
// The indicators' name atoms, looked up once per display.
struct IndicatorAtoms {
    Display* display = nullptr;
    Atom caps = 0;
    Atom num = 0;
    Atom scroll = 0;
};

bool IndicatorOn(Display* display, Atom atom) {
    if (atom == 0)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}
} // namespace

std::optional<LockKeyState> ReadSystemLockKeys() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    static IndicatorAtoms atoms;
    if (atoms.display != display) {
        atoms.display = display;
        atoms.caps = XInternAtom(display, "Caps Lock", True);
        atoms.num = XInternAtom(display, "Num Lock", True);
        atoms.scroll = XInternAtom(display, "Scroll Lock", True);
    }
    return LockKeyState{IndicatorOn(display, atoms.caps), IndicatorOn(display, atoms.num),
                        IndicatorOn(display, atoms.scroll)};
}
