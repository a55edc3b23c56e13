// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device context on a view's window pixels: it draws into the view's surface, at the device
// scale of the screen the view is on, and whatever a drawing operation changed is presented at
// once (see CView::Present).

#include "platform/gdi/CDC.h"

class CView;

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CView* view);

    QImage* Surface() override;
    void BeginFrame() override;
    void EndFrame() override;

protected:
    void Touched(const QRect& rect) override;

private:
    CView* m_view;
};
