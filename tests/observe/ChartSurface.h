// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test fixtures for drawing: a chart stand-in that any XOR left behind would show on, the view's
// meteor and train pens, and a recorder that looks at the picture at every pause.

#include "observe/Meteor.h"
#include "observe/MeteorPens.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiObjects.h"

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
