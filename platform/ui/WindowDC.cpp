#include "platform/ui/WindowDC.h"

#include "platform/ui/View.h"

QImage* CWindowDC::Surface() {
    return &m_view->FittedSurface();
}

void CWindowDC::Touched(const QRect& rect) {
    m_view->Present(rect);
}
