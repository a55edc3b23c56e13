#include "platform/ui/MessageBox.h"

#include "res/Resource.h"

#include <QApplication>
#include <QMessageBox>

namespace {
std::function<int(const QString&, unsigned)>& Hook() {
    static std::function<int(const QString&, unsigned)> hook;
    return hook;
}
} // namespace

void SetMessageBoxHook(std::function<int(const QString& text, unsigned type)> hook) {
    Hook() = std::move(hook);
}

int AfxMessageBox(const QString& text, unsigned type) {
    if (Hook())
        return Hook()(text, type);
    const QMessageBox::Icon icon =
        (type & 0xF0) == MB_ICONSTOP ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return IDOK;
}
