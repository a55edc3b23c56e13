// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunFile.h"

#include "sky/SkyGeometry.h"

#include "res/TrainTexts.h"
#include "settings/ChartViewJson.h"
#include "train/AssociationCriteria.h"
#include "train/JsonTree.h"
#include "train/RunBounds.h"
#include "train/WatchSides.h"

#include "platform/ui/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

constexpr char kFormatName[] = "vesk-run";
// Bounds that no real run comes near; beyond them a file is taken as damaged or hostile. The
// counts of a run are those of RunBounds.h.
constexpr double kMaxCoordinate = 1e7;
constexpr double kMaxSeconds = 1e12;
// Magnitudes and their errors: true magnitudes of the realistic sky reach far below the
// estimates' range.
constexpr double kMaxMagnitude = 30.0;
constexpr double kMaxMagnitudeError = 2 * kMaxMagnitude;
constexpr double kMaxAngularSpeed = 1e5; // degrees per second

QJsonValue Optional(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

QJsonArray Point(CPoint p) {
    return {p.x, p.y};
}

// The chart's view sits among the other settings.
constexpr CChartViewKeys kViewKeys = {{{{nullptr, "centerRA"},
                                        {nullptr, "centerDec"},
                                        {nullptr, "scale"},
                                        {nullptr, "limitMag"},
                                        {nullptr, "radiantRA"},
                                        {nullptr, "radiantDec"}}},
                                      {nullptr, "gnomonic"}};

QJsonObject SettingsToJson(const CRunSettings& s) {
    QJsonObject o{{"frequency", s.m_frequency},
                  {"clientWidth", s.m_clientWidth},
                  {"clientHeight", s.m_clientHeight},
                  {"toleranceSec", s.m_toleranceSec},
                  // As a decimal string: a JSON number holds only 53 bits exactly.
                  {"seed", QString::number(s.m_seed)},
                  {"exam", s.m_exam},
                  {"practice", s.m_practice},
                  {"hourlyRate", s.m_hourlyRate},
                  {"populationIndex", s.m_populationIndex},
                  {"radiantAltitude", s.m_radiantAltitude},
                  {"entrySpeed", s.m_entrySpeed},
                  {"sporadicRate", s.m_sporadicRate}};
    WriteChartView(s.m_view, kViewKeys, &o);
    if (s.m_hasSite) {
        QJsonObject site{{"latitude", s.m_site.m_latitude / kDegree},
                         {"longitude", s.m_site.m_longitude / kDegree},
                         {"height", s.m_site.m_height},
                         {"startUtc", s.m_startUtc},
                         {"extinction", s.m_extinction}};
        if (s.m_showers) {
            QJsonArray showers;
            for (const CNightShower& n : *s.m_showers)
                showers.append(QJsonObject{{"code", QString::fromStdString(n.m_code)},
                                           {"radiantRA", n.m_radiant.m_ra / kDegree},
                                           {"radiantDec", n.m_radiant.m_dec / kDegree},
                                           {"populationIndex", n.m_populationIndex},
                                           {"entrySpeed", n.m_entrySpeed},
                                           {"zhr", n.m_zhr}});
            site.insert("showers", showers);
        }
        o.insert("site", site);
    }
    return o;
}

QJsonObject ExamAnswerToJson(const CExamAnswer& a) {
    QJsonArray showers;
    for (const CExamShowerAnswer& s : a.m_showers) {
        QJsonObject o{{"code", QString::fromStdString(s.m_code)},
                      {"trueRA", s.m_trueRA},
                      {"trueDec", s.m_trueDec},
                      {"hourlyRate", s.m_hourlyRate},
                      {"trueHourlyRate", s.m_trueHourlyRate},
                      {"rateErrorPercent", Optional(s.m_rateErrorPercent)}};
        if (s.m_marked) {
            o["radiantRA"] = s.m_radiantRA;
            o["radiantDec"] = s.m_radiantDec;
            o["radiantErrorDeg"] = Optional(s.m_radiantErrorDeg);
        }
        showers.append(o);
    }
    return {{"showers", showers},
            {"sporadicRate", a.m_sporadicRate},
            {"trueSporadicRate", a.m_trueSporadicRate},
            {"sporadicErrorPercent", Optional(a.m_sporadicErrorPercent)}};
}

QJsonObject FactsToJson(const CMeteorFacts& f) {
    return {{"magnitude", f.m_magnitude},
            {"sporadic", f.m_sporadic},
            {"shower", QString::fromStdString(f.m_shower)},
            {"angularSpeed", f.m_angularSpeed}};
}

QJsonObject MeteorToJson(const CRunMeteor& m) {
    QJsonObject o{{"timeMs", double(m.m_timeMs)},
                  {"shownUtc", double(m.m_shownUtc)},
                  {"start", Point(m.m_start)},
                  {"end", Point(m.m_end)},
                  {"speed", m.m_speed},
                  {"magnitude", m.m_magnitude},
                  {"train", m.m_hasTrain},
                  {"drawnStart", Point(m.m_drawnStart)},
                  {"drawnEnd", Point(m.m_drawnEnd)}};
    if (m.m_facts)
        o["facts"] = FactsToJson(*m.m_facts);
    return o;
}

QJsonObject SightingToJson(const CSighting& s) {
    QJsonObject o{{"timeMs", double(s.m_timeMs)},
                  {"source", s.m_source == CSighting::Source::Paper ? "paper" : "live"},
                  {"train", s.m_train},
                  {"magnitude", s.m_magnitude ? QJsonValue(*s.m_magnitude) : QJsonValue()}};
    if (s.m_plotted) {
        o["plotStart"] = Point(s.m_plotStart);
        o["plotEnd"] = Point(s.m_plotEnd);
    }
    if (s.m_doneMs)
        o["doneMs"] = double(*s.m_doneMs);
    if (!s.m_shower.empty())
        o["shower"] = QString::fromStdString(s.m_shower);
    if (s.m_speed)
        o["speed"] = *s.m_speed;
    if (s.m_speedStep)
        o["speedStep"] = *s.m_speedStep;
    return o;
}

QJsonObject PairToJson(const CPairScore& p) {
    auto flag = [](const std::optional<bool>& b) { return b ? QJsonValue(*b) : QJsonValue(); };
    QJsonObject o{
        {"meteor", p.m_meteor},
        {"sighting", p.m_sighting},
        {"delaySec", Optional(p.m_delaySec)},
        {"startErrorDeg", Optional(p.m_startErrorDeg)},
        {"endErrorDeg", Optional(p.m_endErrorDeg)},
        {"directionErrorDeg", Optional(p.m_directionErrorDeg)},
        {"plotFromRadiant", flag(p.m_plotFromRadiant)},
        {"trueFromRadiant", flag(p.m_trueFromRadiant)},
        {"magnitudeError", p.m_magnitudeError ? QJsonValue(*p.m_magnitudeError) : QJsonValue()}};
    if (p.m_speedError)
        o["speedError"] = *p.m_speedError;
    if (!p.m_criteriaShower.empty())
        o["criteriaShower"] = QString::fromStdString(p.m_criteriaShower);
    return o;
}

QJsonObject ScoreToJson(const CScore& s) {
    QJsonArray classes;
    for (const CClassScore& c : s.m_byClass)
        classes.append(QJsonObject{{"shown", c.m_shown}, {"seen", c.m_seen}});
    QJsonArray pairs;
    for (const CPairScore& p : s.m_pairs)
        pairs.append(PairToJson(p));
    return {{"shown", s.m_shown},
            {"seen", s.m_seen},
            {"missed", s.m_missed},
            {"falseAlarms", s.m_falseAlarms},
            {"byClass", classes},
            {"delayMedianSec", Optional(s.m_delayMedianSec)},
            {"delaySpreadSec", Optional(s.m_delaySpreadSec)},
            {"plotted", s.m_plotted},
            {"startErrorDeg", Optional(s.m_startErrorDeg)},
            {"endErrorDeg", Optional(s.m_endErrorDeg)},
            {"plotErrorDeg", Optional(s.m_plotErrorDeg)},
            {"directionErrorDeg", Optional(s.m_directionErrorDeg)},
            {"plotFromRadiant", s.m_plotFromRadiant},
            {"trueFromRadiant", s.m_trueFromRadiant},
            {"radiantAgree", s.m_radiantAgree},
            {"magnitudeCount", s.m_magnitudeCount},
            {"magnitudeBias", Optional(s.m_magnitudeBias)},
            {"magnitudeScatter", Optional(s.m_magnitudeScatter)},
            {"speedCount", s.m_speedCount},
            {"speedBias", Optional(s.m_speedBias)},
            {"speedScatter", Optional(s.m_speedScatter)},
            {"trainsShown", s.m_trainsShown},
            {"trainsSeen", s.m_trainsSeen},
            {"trainsMissed", s.m_trainsMissed},
            {"trainsFalse", s.m_trainsFalse},
            {"pairs", pairs}};
}

// Reads fields of a JSON object, checking type and range; the first failure is kept, and
// every later read returns a harmless value. It reads Qt's values and the quick reader's alike.
class CFieldReader {
public:
    bool Ok() const { return m_error.isEmpty(); }
    const QString& Error() const { return m_error; }

    template <class O> double Number(const O& o, const char* key, double lo, double hi) {
        return NumberOf(o.value(QLatin1String(key)), key, lo, hi);
    }
    // A value that is not an object's field, such as an element of an array; `key` names it in
    // the message.
    template <class V> double NumberOf(const V& v, const char* key, double lo, double hi) {
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < lo || v.toDouble() > hi)
            return Fail(key), lo;
        return v.toDouble();
    }
    template <class O> int Int(const O& o, const char* key, int lo, int hi) {
        return IntOf(o.value(QLatin1String(key)), key, lo, hi);
    }
    template <class V> int IntOf(const V& v, const char* key, int lo, int hi) {
        const double d = NumberOf(v, key, lo, hi);
        if (d != std::floor(d))
            return Fail(key), lo;
        return int(d);
    }
    template <class O>
    std::optional<double> OptionalNumber(const O& o, const char* key, double lo, double hi) {
        if (o.value(QLatin1String(key)).isNull())
            return std::nullopt;
        return Number(o, key, lo, hi);
    }
    template <class O> std::optional<int> OptionalInt(const O& o, const char* key, int lo, int hi) {
        if (o.value(QLatin1String(key)).isNull())
            return std::nullopt;
        return Int(o, key, lo, hi);
    }
    // A number in steps of a half, or nothing.
    template <class O>
    std::optional<double> OptionalHalf(const O& o, const char* key, double lo, double hi) {
        const std::optional<double> v = OptionalNumber(o, key, lo, hi);
        if (v && *v * 2.0 != std::floor(*v * 2.0))
            return Fail(key), std::nullopt;
        return v;
    }
    // A shower's code: three capital letters.
    template <class O> std::string ShowerCode(const O& o, const char* key) {
        const QString code = o.value(QLatin1String(key)).toString();
        bool ok = code.size() == 3;
        for (QChar c : code)
            ok = ok && c >= 'A' && c <= 'Z';
        if (!ok)
            return Fail(key), std::string();
        return code.toStdString();
    }
    template <class O> bool Bool(const O& o, const char* key) {
        const auto v = o.value(QLatin1String(key));
        if (!v.isBool())
            return Fail(key), false;
        return v.toBool();
    }
    template <class O> std::optional<bool> OptionalBool(const O& o, const char* key) {
        if (o.value(QLatin1String(key)).isNull())
            return std::nullopt;
        return Bool(o, key);
    }
    template <class O> CPoint Point(const O& o, const char* key) {
        const auto a = o.value(QLatin1String(key)).toArray();
        if (a.size() != 2)
            return Fail(key), CPoint();
        return CPoint(IntOf(a[0], "x", -kMaxCoordinate, kMaxCoordinate),
                      IntOf(a[1], "y", -kMaxCoordinate, kMaxCoordinate));
    }
    template <class O> auto Object(const O& o, const char* key) {
        const auto v = o.value(QLatin1String(key));
        if (!v.isObject())
            return Fail(key), decltype(v.toObject())();
        return v.toObject();
    }
    template <class O> auto Array(const O& o, const char* key, int maxSize) {
        const auto v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() > maxSize)
            return Fail(key), decltype(v.toArray())();
        return v.toArray();
    }
    // Appends to out each object of the array at key (at most maxSize of them) as read makes
    // it, in order, stopping at the first fault.
    template <class O, class T, class Read>
    void Objects(const O& o, const char* key, int maxSize, std::vector<T>& out, Read read) {
        const auto array = Array(o, key, maxSize);
        out.reserve(out.size() + std::size_t(array.size()));
        for (const auto& v : array) {
            if (!Ok())
                break;
            out.push_back(read(v.toObject()));
        }
    }
    template <class O> std::uint64_t Seed(const O& o, const char* key) {
        bool ok = false;
        const auto v = o.value(QLatin1String(key));
        const std::uint64_t seed = v.toString().toULongLong(&ok);
        if (!v.isString() || !ok)
            return Fail(key), 0;
        return seed;
    }
    void Fail(const char* key) { Fail(QString(QLatin1String(key))); }
    void Fail(const QString& key) {
        if (m_error.isEmpty())
            m_error = Tr(kRunFileBadField).arg(key);
    }

private:
    QString m_error;
};

// The object as Qt holds it, for the readers shared with other files.
const QJsonObject& AsQt(const QJsonObject& o) {
    return o;
}
QJsonObject AsQt(const CJsonRef& o) {
    return o.ToQt().toObject();
}

// Files of the first version hold no seed and no rate figures: their runs were classic ones,
// watched with the shower's default population index.
template <class O> CRunSettings SettingsFromJson(CFieldReader& r, const O& o, int version) {
    CRunSettings s;
    QString badField;
    if (const std::optional<CChartView> view = ReadChartView(AsQt(o), kViewKeys, &badField))
        s.m_view = *view;
    else
        r.Fail(badField);
    s.m_frequency = r.Int(o, "frequency", 0, kMaxFrequency);
    s.m_clientWidth = r.Int(o, "clientWidth", 0, kMaxClientSide);
    s.m_clientHeight = r.Int(o, "clientHeight", 0, kMaxClientSide);
    s.m_toleranceSec = r.Number(o, "toleranceSec", 0.0, 3600.0);
    if (version < 2) {
        s.m_hourlyRate = s.m_frequency * 60.0;
        return s;
    }
    s.m_seed = r.Seed(o, "seed");
    s.m_exam = r.Bool(o, "exam");
    if (o.contains("practice"))
        s.m_practice = r.Bool(o, "practice");
    s.m_hourlyRate = r.Number(o, "hourlyRate", 0.0, 1e7);
    s.m_populationIndex = r.Number(o, "populationIndex", 1.0, 10.0);
    s.m_radiantAltitude = r.Int(o, "radiantAltitude", 1, 90);
    // Runs saved before these were kept were of the default shower, or classic ones.
    if (o.contains("entrySpeed"))
        s.m_entrySpeed = r.Number(o, "entrySpeed", 1.0, 300.0);
    if (o.contains("sporadicRate"))
        s.m_sporadicRate = r.Number(o, "sporadicRate", 0.0, 1e7);
    // From version 4 a run of the observer's sky keeps its site and time.
    if (version >= 4 && o.contains("site")) {
        const auto site = r.Object(o, "site");
        s.m_hasSite = true;
        s.m_site.m_latitude = r.Number(site, "latitude", -90.0, 90.0) * kDegree;
        s.m_site.m_longitude = r.Number(site, "longitude", -180.0, 180.0) * kDegree;
        s.m_site.m_height = r.Number(site, "height", -500.0, 9000.0);
        s.m_startUtc = r.Number(site, "startUtc", 0.0, kMaxSeconds);
        s.m_extinction = r.Number(site, "extinction", 0.0, 2.0);
        // From version 5 it keeps the night's showers too.
        if (version >= 5 && site.contains("showers")) {
            s.m_showers.emplace();
            for (const auto& v : r.Array(site, "showers", kMaxNightShowers)) {
                const auto n = v.toObject();
                s.m_showers->push_back({r.ShowerCode(n, "code"),
                                        {r.Number(n, "radiantRA", 0.0, 360.0) * kDegree,
                                         r.Number(n, "radiantDec", -90.0, 90.0) * kDegree},
                                        r.Number(n, "populationIndex", 1.0, 10.0),
                                        r.Number(n, "entrySpeed", 1.0, 300.0),
                                        r.Number(n, "zhr", 0.0, 1e7)});
            }
        }
    }
    return s;
}

// Answers saved before exams asked for every shower held one radiant and one rate, of the run's
// own shower (whose truth is in the run's settings), and no sporadic rate.
template <class O>
CExamAnswer ExamAnswerFromJson(CFieldReader& r, const O& o, const CRunSettings& run) {
    constexpr double kMaxRate = 1e7;
    CExamAnswer a;
    auto radiant = [&r](const auto& from, const char* ra, const char* dec) {
        return CSkyPosition{r.Number(from, ra, -100.0, 100.0),
                            r.Number(from, dec, -kMaxDeclination, kMaxDeclination)};
    };
    if (!o.contains("showers")) {
        CExamShowerAnswer s;
        s.m_code = RunShowerCode(run);
        s.m_marked = true;
        const CSkyPosition mark = radiant(o, "radiantRA", "radiantDec");
        s.m_radiantRA = mark.m_ra;
        s.m_radiantDec = mark.m_dec;
        s.m_trueRA = run.m_view.m_radiantRA;
        s.m_trueDec = run.m_view.m_radiantDec;
        s.m_radiantErrorDeg = r.Number(o, "radiantErrorDeg", 0.0, 180.0);
        s.m_hourlyRate = r.Int(o, "hourlyRate", 0, int(kMaxRate));
        s.m_trueHourlyRate = run.m_hourlyRate;
        s.m_rateErrorPercent = r.Number(o, "rateErrorPercent", -100.0, 1e9);
        a.m_showers.push_back(s);
        return a;
    }
    for (const auto& v : r.Array(o, "showers", kMaxExamShowers)) {
        if (!r.Ok())
            break;
        const auto so = v.toObject();
        CExamShowerAnswer s;
        s.m_code = r.ShowerCode(so, "code");
        const CSkyPosition truth = radiant(so, "trueRA", "trueDec");
        s.m_trueRA = truth.m_ra;
        s.m_trueDec = truth.m_dec;
        s.m_hourlyRate = r.Int(so, "hourlyRate", 0, int(kMaxRate));
        s.m_trueHourlyRate = r.Number(so, "trueHourlyRate", 0.0, kMaxRate);
        s.m_rateErrorPercent = r.OptionalNumber(so, "rateErrorPercent", -100.0, 1e9);
        s.m_marked = so.contains("radiantRA");
        if (s.m_marked) {
            const CSkyPosition mark = radiant(so, "radiantRA", "radiantDec");
            s.m_radiantRA = mark.m_ra;
            s.m_radiantDec = mark.m_dec;
            s.m_radiantErrorDeg = r.OptionalNumber(so, "radiantErrorDeg", 0.0, 180.0);
        }
        a.m_showers.push_back(s);
    }
    a.m_sporadicRate = r.Int(o, "sporadicRate", 0, int(kMaxRate));
    a.m_trueSporadicRate = r.Number(o, "trueSporadicRate", 0.0, kMaxRate);
    a.m_sporadicErrorPercent = r.OptionalNumber(o, "sporadicErrorPercent", -100.0, 1e9);
    return a;
}

// A shower's code: a few letters, as the IAU names showers.
template <class O> std::string ShowerCode(CFieldReader& r, const O& o) {
    const auto v = o.value("shower");
    const QString code = v.toString();
    if (!v.isString() || code.size() > 8 || std::any_of(code.begin(), code.end(), [](QChar c) {
            return !c.isLetterOrNumber() || c.unicode() > 127;
        }))
        return r.Fail("shower"), std::string();
    return code.toStdString();
}

template <class O> CMeteorFacts FactsFromJson(CFieldReader& r, const O& o) {
    CMeteorFacts f;
    f.m_magnitude = r.Number(o, "magnitude", -kMaxMagnitude, kMaxMagnitude);
    f.m_sporadic = r.Bool(o, "sporadic");
    f.m_shower = ShowerCode(r, o);
    f.m_angularSpeed = r.Number(o, "angularSpeed", 0.0, kMaxAngularSpeed);
    return f;
}

template <class O> CRunMeteor MeteorFromJson(CFieldReader& r, const O& o) {
    CRunMeteor m;
    m.m_timeMs = std::int64_t(r.Number(o, "timeMs", -kMaxSeconds, kMaxSeconds));
    m.m_shownUtc = std::int64_t(r.Number(o, "shownUtc", 0.0, kMaxSeconds));
    m.m_start = r.Point(o, "start");
    m.m_end = r.Point(o, "end");
    m.m_speed = r.Int(o, "speed", 0, 1000);
    m.m_magnitude = r.Int(o, "magnitude", kBrightestClass, kFaintestClass);
    m.m_hasTrain = r.Bool(o, "train");
    m.m_drawnStart = r.Point(o, "drawnStart");
    m.m_drawnEnd = r.Point(o, "drawnEnd");
    if (o.contains("facts"))
        m.m_facts = FactsFromJson(r, r.Object(o, "facts"));
    return m;
}

template <class O> CSighting SightingFromJson(CFieldReader& r, const O& o) {
    CSighting s;
    s.m_timeMs = std::int64_t(r.Number(o, "timeMs", -kMaxSeconds, kMaxSeconds));
    const QString source = o.value("source").toString();
    if (source == "paper")
        s.m_source = CSighting::Source::Paper;
    else if (source != "live")
        r.Fail("source");
    s.m_train = r.Bool(o, "train");
    s.m_magnitude = r.OptionalHalf(o, "magnitude", kMinEstimate, kMaxEstimate);
    s.m_plotted = o.contains("plotStart");
    if (s.m_plotted) {
        s.m_plotStart = r.Point(o, "plotStart");
        s.m_plotEnd = r.Point(o, "plotEnd");
    }
    if (o.contains("doneMs"))
        s.m_doneMs = std::int64_t(r.Number(o, "doneMs", -kMaxSeconds, kMaxSeconds));
    if (o.contains("shower"))
        s.m_shower = r.ShowerCode(o, "shower");
    if (o.contains("speed"))
        s.m_speed = r.OptionalNumber(o, "speed", 0.0, kMaxSpeedEstimate);
    if (o.contains("speedStep"))
        s.m_speedStep = r.OptionalInt(o, "speedStep", 0, kFastestSpeedStep);
    return s;
}

template <class O>
CPairScore PairFromJson(CFieldReader& r, const O& o, int meteors, int sightings) {
    CPairScore p;
    p.m_meteor = r.Int(o, "meteor", -1, meteors - 1);
    p.m_sighting = r.Int(o, "sighting", -1, sightings - 1);
    p.m_delaySec = r.OptionalNumber(o, "delaySec", -kMaxSeconds, kMaxSeconds);
    p.m_startErrorDeg = r.OptionalNumber(o, "startErrorDeg", 0.0, 180.0);
    p.m_endErrorDeg = r.OptionalNumber(o, "endErrorDeg", 0.0, 180.0);
    p.m_directionErrorDeg = r.OptionalNumber(o, "directionErrorDeg", 0.0, 180.0);
    p.m_plotFromRadiant = r.OptionalBool(o, "plotFromRadiant");
    p.m_trueFromRadiant = r.OptionalBool(o, "trueFromRadiant");
    p.m_magnitudeError =
        r.OptionalNumber(o, "magnitudeError", -kMaxMagnitudeError, kMaxMagnitudeError);
    // Scores saved before speeds and showers were scored hold neither.
    if (o.contains("speedError"))
        p.m_speedError = r.OptionalNumber(o, "speedError", -1000.0, 1000.0);
    if (o.contains("criteriaShower") && !o.value("criteriaShower").toString().isEmpty())
        p.m_criteriaShower = r.ShowerCode(o, "criteriaShower");
    return p;
}

template <class O> CScore ScoreFromJson(CFieldReader& r, const O& o, int meteors, int sightings) {
    CScore s;
    s.m_shown = r.Int(o, "shown", 0, meteors);
    s.m_seen = r.Int(o, "seen", 0, meteors);
    s.m_missed = r.Int(o, "missed", 0, meteors);
    s.m_falseAlarms = r.Int(o, "falseAlarms", 0, sightings);
    const auto classes = r.Array(o, "byClass", kMagnitudeClasses);
    if (r.Ok() && classes.size() != kMagnitudeClasses)
        r.Fail("byClass");
    for (int k = 0; k < classes.size() && r.Ok(); ++k) {
        const auto c = classes[k].toObject();
        s.m_byClass[k].m_shown = r.Int(c, "shown", 0, meteors);
        s.m_byClass[k].m_seen = r.Int(c, "seen", 0, meteors);
    }
    s.m_delayMedianSec = r.OptionalNumber(o, "delayMedianSec", -kMaxSeconds, kMaxSeconds);
    s.m_delaySpreadSec = r.OptionalNumber(o, "delaySpreadSec", 0.0, kMaxSeconds);
    s.m_plotted = r.Int(o, "plotted", 0, meteors);
    s.m_startErrorDeg = r.OptionalNumber(o, "startErrorDeg", 0.0, 180.0);
    s.m_endErrorDeg = r.OptionalNumber(o, "endErrorDeg", 0.0, 180.0);
    s.m_plotErrorDeg = r.OptionalNumber(o, "plotErrorDeg", 0.0, 180.0);
    s.m_directionErrorDeg = r.OptionalNumber(o, "directionErrorDeg", 0.0, 180.0);
    s.m_plotFromRadiant = r.Int(o, "plotFromRadiant", 0, meteors);
    s.m_trueFromRadiant = r.Int(o, "trueFromRadiant", 0, meteors);
    s.m_radiantAgree = r.Int(o, "radiantAgree", 0, meteors);
    s.m_magnitudeCount = r.Int(o, "magnitudeCount", 0, meteors);
    s.m_magnitudeBias =
        r.OptionalNumber(o, "magnitudeBias", -kMaxMagnitudeError, kMaxMagnitudeError);
    s.m_magnitudeScatter = r.OptionalNumber(o, "magnitudeScatter", 0.0, 2 * kMaxMagnitudeError);
    if (o.contains("speedCount")) {
        s.m_speedCount = r.Int(o, "speedCount", 0, meteors);
        s.m_speedBias = r.OptionalNumber(o, "speedBias", -1000.0, 1000.0);
        s.m_speedScatter = r.OptionalNumber(o, "speedScatter", 0.0, 2000.0);
    }
    s.m_trainsShown = r.Int(o, "trainsShown", 0, meteors);
    s.m_trainsSeen = r.Int(o, "trainsSeen", 0, meteors);
    s.m_trainsMissed = r.Int(o, "trainsMissed", 0, meteors);
    s.m_trainsFalse = r.Int(o, "trainsFalse", 0, meteors);
    r.Objects(o, "pairs", meteors + sightings, s.m_pairs,
              [&](const auto& p) { return PairFromJson(r, p, meteors, sightings); });
    return s;
}

QJsonArray SpanToJson(const CTimeSpan& s) {
    return {double(s.m_startMs), double(s.m_endMs)};
}

QJsonObject WatchToJson(const CWatchRecord& w) {
    QJsonArray breaks;
    for (const CTimeSpan& b : w.m_breaks)
        breaks.append(SpanToJson(b));
    QJsonArray clouds;
    for (const CCloudSpell& c : w.m_clouds)
        clouds.append(QJsonObject{{"span", SpanToJson(c.m_span)}, {"obstructed", c.m_obstructed}});
    auto optional = [](const auto& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    QJsonArray notes;
    for (const CPeriodNote& n : w.m_notes)
        notes.append(QJsonObject{{"timeMs", double(n.m_timeMs)},
                                 {"countArea", optional(n.m_countArea)},
                                 {"starCount", optional(n.m_starCount)},
                                 {"limitMag", optional(n.m_limitMag)},
                                 {"obstructedPercent", optional(n.m_obstructedPercent)}});
    return {{"periodMinutes", w.m_periodMinutes},
            {"breaks", breaks},
            {"clouds", clouds},
            {"notes", notes}};
}

template <class V> CTimeSpan SpanFromJson(CFieldReader& r, const V& v) {
    const auto a = v.toArray();
    if (a.size() != 2) {
        r.Fail("span");
        return {};
    }
    const CTimeSpan s{std::int64_t(r.NumberOf(a[0], "start", 0.0, kMaxSeconds)),
                      std::int64_t(r.NumberOf(a[1], "end", 0.0, kMaxSeconds))};
    if (s.m_endMs < s.m_startMs)
        r.Fail("span");
    return s;
}

template <class O> CWatchRecord WatchFromJson(CFieldReader& r, const O& o) {
    CWatchRecord w;
    w.m_periodMinutes = r.Int(o, "periodMinutes", kShortestPeriodMinutes, kLongestPeriodMinutes);
    for (const auto& b : r.Array(o, "breaks", kMaxWatchEntries))
        w.m_breaks.push_back(SpanFromJson(r, b));
    for (const auto& v : r.Array(o, "clouds", kMaxWatchEntries)) {
        const auto c = v.toObject();
        w.m_clouds.push_back({SpanFromJson(r, c.value("span")), r.Number(c, "obstructed", 0, 1)});
    }
    for (const auto& v : r.Array(o, "notes", kMaxWatchEntries)) {
        const auto n = v.toObject();
        w.m_notes.push_back({std::int64_t(r.Number(n, "timeMs", 0.0, kMaxSeconds)),
                             r.OptionalInt(n, "countArea", 0, 10000),
                             r.OptionalInt(n, "starCount", 0, 100000),
                             r.OptionalNumber(n, "limitMag", -30.0, 30.0),
                             r.OptionalInt(n, "obstructedPercent", 0, 100)});
    }
    return w;
}

// The run in the file's top object, or nothing with the reason in *error.
template <class O> std::optional<CRunRecord> RunFromRoot(const O& root, QString* error) {
    if (root.value("format").toString() != kFormatName) {
        *error = Tr(kRunFileNotARun);
        return std::nullopt;
    }
    CFieldReader r;
    const int version = r.Int(root, "version", 1, 1000000);
    if (r.Ok() && version > kRunFormatVersion) {
        *error = Tr(kRunFileNewer).arg(version).arg(kRunFormatVersion);
        return std::nullopt;
    }
    CRunRecord run;
    run.m_startedUtc = std::int64_t(r.Number(root, "startedUtc", 0.0, kMaxSeconds));
    run.m_durationMs = std::int64_t(r.Number(root, "durationMs", 0.0, kMaxSeconds));
    run.m_settings = SettingsFromJson(r, r.Object(root, "settings"), version);
    r.Objects(root, "meteors", kMaxRunMeteors, run.m_meteors,
              [&](const auto& m) { return MeteorFromJson(r, m); });
    r.Objects(root, "log", kMaxRunSightings, run.m_log,
              [&](const auto& s) { return SightingFromJson(r, s); });
    if (r.Ok() && root.contains("score"))
        run.m_score = ScoreFromJson(r, r.Object(root, "score"), int(run.m_meteors.size()),
                                    int(run.m_log.size()));
    if (r.Ok() && root.contains("examAnswer"))
        run.m_examAnswer = ExamAnswerFromJson(r, r.Object(root, "examAnswer"), run.m_settings);
    if (r.Ok() && root.contains("unfinished"))
        run.m_unfinished = r.Bool(root, "unfinished");
    // Runs saved before watches had periods were one unbroken watch in periods of an hour.
    if (r.Ok() && root.contains("watch"))
        run.m_watch = WatchFromJson(r, r.Object(root, "watch"));
    if (!r.Ok()) {
        *error = r.Error();
        return std::nullopt;
    }
    return run;
}

} // namespace

QByteArray RunToJson(const CRunRecord& run) {
    QJsonArray meteors;
    for (const CRunMeteor& m : run.m_meteors)
        meteors.append(MeteorToJson(m));
    QJsonArray log;
    for (const CSighting& s : run.m_log)
        log.append(SightingToJson(s));
    QJsonObject root{{"format", kFormatName},
                     {"version", kRunFormatVersion},
                     {"startedUtc", double(run.m_startedUtc)},
                     {"durationMs", double(run.m_durationMs)},
                     {"settings", SettingsToJson(run.m_settings)},
                     {"meteors", meteors},
                     {"log", log}};
    if (run.m_score)
        root["score"] = ScoreToJson(*run.m_score);
    if (run.m_examAnswer)
        root["examAnswer"] = ExamAnswerToJson(*run.m_examAnswer);
    if (run.m_unfinished)
        root["unfinished"] = true;
    root["watch"] = WatchToJson(run.m_watch);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<CRunRecord> RunFromJson(const QByteArray& json, QString* error) {
    // The files the program writes take the quick reader; whatever it cannot take, Qt's reader
    // reads (or refuses, with its own message), and both go through the same checks.
    if (const std::optional<CJsonTree> tree = CJsonTree::Parse(json))
        return RunFromRoot(tree->Root(), error);
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = Tr(kRunFileNotJson).arg(parse.offset).arg(parse.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = Tr(kRunFileNotARun);
        return std::nullopt;
    }
    return RunFromRoot(doc.object(), error);
}

bool SaveRunFile(const QString& path, const CRunRecord& run, QString* error) {
    return SaveFileSafely(path, RunToJson(run), error);
}

bool ScoresAgree(const CScore& a, const CScore& b) {
    return ScoreToJson(a) == ScoreToJson(b);
}

std::optional<CRunRecord> LoadRunFile(const QString& path, QString* error) {
    // The program writes its runs as plain files; a link in the history is none of them.
    if (QFileInfo(path).isSymLink()) {
        *error = Tr(kRunFileNotRegular);
        return std::nullopt;
    }
    QByteArray json;
    switch (ReadWholeFile(path, std::size_t(kMaxRunFileBytes), &json)) {
    case FileCheck::Regular:
        return RunFromJson(json, error);
    case FileCheck::TooLarge:
        *error = Tr(kRunFileTooLarge).arg(QFileInfo(path).size());
        return std::nullopt;
    case FileCheck::Unreadable:
        *error = Tr(kRunFileUnreadable);
        return std::nullopt;
    default:
        *error = Tr(kRunFileNotRegular);
        return std::nullopt;
    }
}
