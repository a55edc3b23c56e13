#pragma once
// One observation run of the realistic sky. The run keeps its own clock, advanced 100 ms by
// every tick it is given, so the meteors it brings depend only on its seed, its options and the
// number of ticks so far: a tick that comes late (after a long animation) brings what fell due
// meanwhile, and a run made again with the same seed brings the same meteors at the same ticks.

#include "platform/core/Geometry.h"
#include "train/ArrivalSchedule.h"
#include "train/RealisticModel.h"
#include "train/TrainingOptions.h"

#include <cstdint>
#include <vector>

// The chart the meteors are placed on: the view centre (radians), the scale (pixels per radian)
// and the client rectangle, whose middle is the centre's screen point.
struct CChartFrame {
    double m_centerRA;
    double m_centerDec;
    double m_scale;
    CRect m_client;
};

// A meteor's path on the chart: screen points along its great circle, first the begin point,
// last the end point, close enough together that straight lines between them follow the curve.
using CChartPath = std::vector<CPoint>;

// The pause between two steps of a meteor's animation, seconds.
inline constexpr double kAnimationStepSeconds = 0.01;

class CRealisticRun {
public:
    static constexpr double kTickSeconds = 0.1;

    CRealisticRun(std::uint64_t seed, const CTrainingOptions& options, CSkyPoint radiant,
                  double limitMag);

    // Advances the run's clock by one tick and returns the meteors that came by then and begin
    // inside `frame`'s client area, in order of arrival, shower and sporadic meteors mixed.
    std::vector<CSkyMeteor> Tick(const CChartFrame& frame);

    std::uint64_t Seed() const { return m_seed; }
    long Ticks() const { return m_ticks; }

private:
    // The meteor of arrival `index` of `stream`, or false when it begins off the chart.
    bool Draw(bool sporadic, std::uint64_t index, const CChartFrame& frame, CSkyMeteor* meteor);

    std::uint64_t m_seed;
    CTrainingOptions m_options;
    CSkyPoint m_radiant;
    double m_limitMag;
    CArrivalSchedule m_shower;
    CArrivalSchedule m_sporadic;
    long m_ticks = 0;
};

// The screen point of a sky position on the chart (the records' rule: the middle of the client
// area for the centre, the left edge for the far side).
CPoint ChartPoint(CSkyPoint p, const CChartFrame& frame);
// The sky position whose chart point is `point`: the inverse of ChartPoint inside the chart.
CSkyPoint SkyPointAt(CPoint point, const CChartFrame& frame);
// The path of `meteor` on the chart.
CChartPath PathOnChart(const CSkyMeteor& meteor, const CChartFrame& frame);

class CMeteor;
class CTime;
// The record of a sky meteor for the run's list and its report: the first and last points of its
// path on the chart, its speed in pixels per 10 ms step (at least 1), its magnitude as the class
// 1..6 nearest to it (brighter ones are class 1) and its train.
CMeteor RecordOf(const CSkyMeteor& meteor, const CChartPath& path, double scale, CTime time);
