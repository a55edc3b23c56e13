// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartSurface.h"

#include "platform/core/Seams.h"

#include <map>
#include <tuple>

CChartSurface::CChartSurface(int width, int height) : m_client(0, 0, width, height) {
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
    PaintPattern(m_bitmap.Image());
    m_dc.SelectObject(&m_bitmap);
}

bool EachDrawnAnEvenNumberOfTimes(const std::vector<QRect>& touched) {
    std::map<std::tuple<int, int, int, int>, int> counts;
    for (const QRect& r : touched)
        ++counts[{r.left(), r.top(), r.right(), r.bottom()}];
    for (const auto& entry : counts)
        if (entry.second % 2 != 0)
            return false;
    return true;
}

CMeteor MakeMeteor(CPoint start, CPoint end, int speed, int magnitude, int hasTrain) {
    return CMeteor(CRect(start.x, start.y, end.x, end.y), speed, CTime(), magnitude, hasTrain);
}

void PaintPattern(QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgb(17 + (x * 7) % 230, 23 + (y * 11) % 220, 31 + ((x ^ y) % 200)));
}

QRect ChangedRect(const QImage& a, const QImage& b, int* count) {
    QRect box;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    if (count)
        *count = n;
    return box;
}

CPauseRecorder::CPauseRecorder(const QImage& image) : m_image(image), m_before(image.copy()) {
    platform::SetSleeper([this](unsigned ms) {
        CPauseFrame frame;
        frame.m_ms = ms;
        frame.m_image = m_image.copy();
        frame.m_changed = ChangedRect(m_before, frame.m_image, &frame.m_changedCount);
        m_frames.push_back(std::move(frame));
    });
}

CPauseRecorder::~CPauseRecorder() {
    platform::SetSleeper({});
}

std::vector<unsigned> CPauseRecorder::Pauses() const {
    std::vector<unsigned> pauses;
    for (const CPauseFrame& f : m_frames)
        pauses.push_back(f.m_ms);
    return pauses;
}
