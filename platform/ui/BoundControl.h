// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the wrappers through which a dialog's code drives one of its controls (a combo box,
// a list). DDX_Control binds a wrapper to the control with a given id once; after that the
// wrapper's operations act on that control.

class QWidget;

class CBoundControl {
public:
    virtual ~CBoundControl() = default;

    bool IsBound() const { return m_widget != nullptr; }
    QWidget* GetWidget() const { return m_widget; }

    // Binds the wrapper to `widget`. A widget of another kind than the wrapper drives is a
    // programming error and stops the program with a message naming the control.
    void Bind(QWidget* widget, unsigned id);

protected:
    virtual bool Accepts(const QWidget* widget) const = 0;

private:
    QWidget* m_widget = nullptr;
};
