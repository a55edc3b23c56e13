// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws many texts into one device context exactly as its TextOut would with the font, text
// colour and background mode selected when the stamper is made, but with one font lookup and one
// pixel sink for all of them instead of one per call: the chart's names are hundreds of texts.
// What they changed is reported to the context once, when the stamper ends.

#include "platform/core/CString.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/TextImage.h"

#include <QRect>
#include <memory>

class CTextStamper {
public:
    explicit CTextStamper(CDC& dc);
    ~CTextStamper();
    CTextStamper(const CTextStamper&) = delete;
    CTextStamper& operator=(const CTextStamper&) = delete;

    // As dc.TextOut(x, y, big5Text).
    bool TextOut(int x, int y, const CString& big5Text);

private:
    CDC& m_dc;
    QImage* m_surface;
    CDeviceScale m_scale;
    std::shared_ptr<raster::TextTable> m_texts; // of the font at the context's scale
    QSize m_size;                               // the surface's
    COLORREF m_color;
    bool m_opaque;
    raster::PixelSink m_sink; // also notes the boxes the texts may have changed
};
