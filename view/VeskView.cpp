#include "view/VeskView.h"

#include <QPalette>

CVeskView::CVeskView(CVeskDoc* document, QWidget* parent) : QWidget(parent), m_document(document) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

bool CVeskView::OnCmdMsg(unsigned, CCmdUI*) {
    return false;
}
