#include "train/RealisticRun.h"

#include "sky/Meteor.h"
#include "sky/Projection.h"

#include <algorithm>
#include <cmath>

namespace {

// How often a begin point that falls off the chart is drawn again before the meteor counts as
// one that happened outside the field.
constexpr int kBeginDraws = 16;
// The path is sampled at least this often, and every kSampleAngle radians, so that the lines
// between samples follow a curved great circle.
constexpr int kFewestSamples = 4;
constexpr double kSampleAngle = 0.5 * kDegree;

} // namespace

CRealisticRun::CRealisticRun(std::uint64_t seed, const CTrainingOptions& options, CSkyPoint radiant,
                             double limitMag)
    : m_seed(seed), m_options(options), m_radiant(radiant), m_limitMag(limitMag),
      m_shower(seed, CRandomStream::Arrivals, options.m_hourlyRate),
      m_sporadic(seed, CRandomStream::SporadicArrivals, options.m_sporadicRate) {}

std::vector<CSkyMeteor> CRealisticRun::Tick(const CChartFrame& frame) {
    ++m_ticks;
    const double now = m_ticks * kTickSeconds;
    std::vector<CSkyMeteor> due;
    // Whichever of the two streams comes first, until neither is due.
    for (;;) {
        const bool shower = m_shower.Due(now);
        const bool sporadic = m_sporadic.Due(now);
        if (!shower && !sporadic)
            break;
        const bool takeSporadic =
            sporadic && (!shower || m_sporadic.NextTime() < m_shower.NextTime());
        const std::uint64_t index = takeSporadic ? m_sporadic.TakeNext() : m_shower.TakeNext();
        CSkyMeteor meteor;
        if (Draw(takeSporadic, index, frame, &meteor))
            due.push_back(meteor);
    }
    return due;
}

bool CRealisticRun::Draw(bool sporadic, std::uint64_t index, const CChartFrame& frame,
                         CSkyMeteor* meteor) {
    CSeededRandom random(
        m_seed, sporadic ? CRandomStream::SporadicMeteor : CRandomStream::ShowerMeteor, index);
    const CMeteorSource source = sporadic ? DrawSporadicSource(m_options.m_sporadicIndex, random)
                                          : CMeteorSource{m_radiant, double(m_options.m_entrySpeed),
                                                          m_options.m_populationIndex};
    // Begin points are drawn over the cap that holds the whole client area (a pixel lies its
    // distance over the scale from the centre) and kept when they land on it.
    const double halfDiagonal =
        std::hypot(frame.m_client.Width(), frame.m_client.Height()) / 2.0 / frame.m_scale;
    const CSkyPoint centre = {frame.m_centerRA, frame.m_centerDec};
    for (int i = 0; i < kBeginDraws; ++i) {
        const CSkyPoint begin = DrawInCap(centre, std::min(halfDiagonal, kPi), random);
        if (frame.m_client.PtInRect(ChartPoint(begin, frame))) {
            *meteor = DrawMeteor(source, begin, m_limitMag, sporadic, random);
            return true;
        }
    }
    return false;
}

CPoint ChartPoint(CSkyPoint p, const CChartFrame& frame) {
    const CRect& c = frame.m_client;
    const int x0 = (c.left + c.right) / 2;
    const int y0 = (c.top + c.bottom) / 2;
    return RecordChartPoint(
        ProjectToChart(p.m_ra, p.m_dec, frame.m_centerRA, frame.m_centerDec, frame.m_scale, x0, y0),
        x0, y0);
}

CSkyPoint SkyPointAt(CPoint point, const CChartFrame& frame) {
    const CRect& c = frame.m_client;
    // East lies to the left of the centre's point and north above it; a pixel lies its distance
    // over the scale from the centre.
    const double east = (c.left + c.right) / 2 - point.x;
    const double north = (c.top + c.bottom) / 2 - point.y;
    const double rho = std::hypot(east, north) / frame.m_scale;
    return Offset({frame.m_centerRA, frame.m_centerDec}, std::min(rho, kPi),
                  std::atan2(east, north));
}

CChartPath PathOnChart(const CSkyMeteor& meteor, const CChartFrame& frame) {
    const int samples = std::max(
        kFewestSamples, static_cast<int>(std::ceil(meteor.m_angularLength / kSampleAngle)));
    CChartPath path;
    path.reserve(static_cast<std::size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) {
        const double along = meteor.m_angularLength * i / samples;
        path.push_back(
            ChartPoint(AlongGreatCircle(meteor.m_radiant, meteor.m_begin, along), frame));
    }
    return path;
}

CMeteor RecordOf(const CSkyMeteor& meteor, const CChartPath& path, double scale, CTime time) {
    const int speed = std::max(
        1, static_cast<int>(std::lround(meteor.m_angularSpeed * scale * kAnimationStepSeconds)));
    const int magnitudeClass = std::clamp(static_cast<int>(std::lround(meteor.m_magnitude)), 1, 6);
    const CPoint first = path.front();
    const CPoint last = path.back();
    CMeteor record(CRect(first.x, first.y, last.x, last.y), speed, time, magnitudeClass);
    record.m_hasTrain = meteor.m_hasTrain ? 1 : 0;
    return record;
}
