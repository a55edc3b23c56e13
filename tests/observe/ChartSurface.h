#pragma once
// Test fixtures for drawing: a chart stand-in that any XOR left behind would show on, the view's
// meteor and train pens, and a recorder that looks at the picture at every pause.

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiObjects.h"
#include "sky/Meteor.h"

#include <QImage>
#include <QRect>
#include <vector>

// A memory context that notes the part of the surface each drawing operation changed.
class CRecordingDC : public CDC {
public:
    std::vector<QRect> m_touched;

protected:
    void Touched(const QRect& rect) override { m_touched.push_back(rect); }
};

// True when every rectangle in `touched` occurs an even number of times: each line drawn by
// exclusive-or was drawn again.
bool EachDrawnAnEvenNumberOfTimes(const std::vector<QRect>& touched);

// A memory context over a width × height bitmap painted with a pattern in which neighbouring
// pixels differ and no pixel is black.
class CChartSurface {
public:
    explicit CChartSurface(int width = 800, int height = 600);
    CRecordingDC& Dc() { return m_dc; }
    QImage& Image() { return m_bitmap.Image(); }
    CRect ClientRect() const { return m_client; }

private:
    CRecordingDC m_dc;
    CBitmap m_bitmap;
    CRect m_client;
};

// A meteor with the given path and looks, made at time 0.
CMeteor MakeMeteor(CPoint start, CPoint end, int speed, int magnitude = 4, int hasTrain = 0);

// Fills `image` with the non-black pattern of CChartSurface.
void PaintPattern(QImage& image);

// The pens of the chart view, made as the view makes them.
struct CMeteorPens {
    CMeteorPens();
    CPen m_penMeteor1, m_penMeteor2, m_penMeteor3, m_penMeteor4, m_penMeteor5, m_penMeteor6;
    CPen m_penTrain1, m_penTrain2;
    CPen* const m_meteor[6] = {&m_penMeteor1, &m_penMeteor2, &m_penMeteor3,
                               &m_penMeteor4, &m_penMeteor5, &m_penMeteor6};
};

// What the picture showed during one pause.
struct CPauseFrame {
    unsigned m_ms = 0;
    QRect m_changed; // bounding box of the pixels that differ from the picture before
    int m_changedCount = 0;
    QImage m_image; // the picture itself
};

// Replaces the pause while it lives: pauses return at once and each one records a frame of
// `image` compared with how it looked when the recorder was made.
class CPauseRecorder {
public:
    explicit CPauseRecorder(const QImage& image);
    ~CPauseRecorder();
    CPauseRecorder(const CPauseRecorder&) = delete;
    CPauseRecorder& operator=(const CPauseRecorder&) = delete;

    const std::vector<CPauseFrame>& Frames() const { return m_frames; }
    std::vector<unsigned> Pauses() const;
    const QImage& Before() const { return m_before; }

private:
    const QImage& m_image;
    QImage m_before;
    std::vector<CPauseFrame> m_frames;
};

// The pixels where a and b differ, as a bounding box and a count.
QRect ChangedRect(const QImage& a, const QImage& b, int* count = nullptr);
