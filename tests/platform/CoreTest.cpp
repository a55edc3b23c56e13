// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's values: C-locale formatting, Big5 text, time, chance and rectangles.
#include "platform/core/Big5.h"
#include "platform/core/CFormat.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/core/Geometry.h"
#include "platform/core/Seams.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(FormatTest, PrintsAPointWhateverTheLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    }
    EXPECT_EQ(CString::Format("視野中心：%.3fh   %.3f°", 8.4214, -3.9).bytes(),
              "視野中心：8.421h   -3.900°");
    EXPECT_EQ(FormatC("%.0f|%.1f|%d", 39.4, 4.5, -7), "39|4.5|-7");
    // Longer than any small buffer.
    EXPECT_EQ(FormatC("%s", std::string(1000, 'x').c_str()).size(), 1000u);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(Big5Test, RoundTripAndReplacement) {
    const std::string sirius = Utf8ToBig5("天狼星");
    EXPECT_EQ(sirius, "\xa4\xd1\xaf\x54\xac\x50");
    EXPECT_EQ(Big5ToUtf8(sirius), "天狼星");
    EXPECT_EQ(Big5ToUtf8("Sirius -"), "Sirius -");
    // A byte that starts no character, and a lead byte cut off at the end.
    EXPECT_EQ(Big5ToUtf8("a\xff"
                         "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Big5ToUtf8("\xa4\xd1\xa4"), "天\xEF\xBF\xBD");
    EXPECT_EQ(Big5ToUtf8(""), "");
}

class TimeZoneUtc : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz)
            m_tz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        platform::SetClock({});
    }

private:
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(TimeZoneUtc, FormatsLocalTimeAndReadsTheClockSeam) {
    const CTime t(1700000000); // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(t.Format("%H:%M:%S").bytes(), "22:13:20");
    EXPECT_EQ(t.GetLocalTm().tm_mday, 14);
    EXPECT_EQ(t.GetLocalTm().tm_sec, 20);
    platform::SetClock([] { return std::time_t{86399}; });
    EXPECT_EQ(CTime::GetCurrentTime().Format("%H:%M:%S").bytes(), "23:59:59");
    platform::SetClock({});
    EXPECT_GT(CTime::GetCurrentTime().GetTime(), std::time_t{1700000000});
}

TEST(RandTest, UnseededSequenceInRangeAndReplayed) {
    platform::ResetRand();
    // The classic C library generator from seed 1.
    const std::vector<int> first = {41, 18467, 6334, 26500, 19169};
    std::vector<int> drawn;
    for (size_t i = 0; i < first.size(); ++i)
        drawn.push_back(platform::Rand());
    EXPECT_EQ(drawn, first);
    int low = 32767, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = platform::Rand();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 32767);
    EXPECT_GT(high, 32000);
    platform::ResetRand();
    EXPECT_EQ(platform::Rand(), 41);
}

TEST(SeamsTest, ReplacedAndRestored) {
    platform::SetRandSource([] { return 7; });
    EXPECT_EQ(platform::Rand(), 7);
    platform::SetRandSource({});
    platform::ResetRand();
    EXPECT_EQ(platform::Rand(), 41);

    std::vector<unsigned> pauses;
    platform::SetSleeper([&](unsigned ms) { pauses.push_back(ms); });
    platform::Sleep(10);
    platform::Sleep(500);
    platform::SetSleeper({});
    platform::Sleep(0); // the real pause again, not recorded
    EXPECT_EQ(pauses, (std::vector<unsigned>{10, 500}));
}

// With the pause replaced, the pacing clock moves by the pauses alone; a deadline already passed
// asks for no pause, and one a fraction of a millisecond ahead for a whole one.
TEST(SeamsTest, PausesUntilDeadlinesOnThePacingClock) {
    std::vector<unsigned> pauses;
    platform::SetSleeper([&](unsigned ms) { pauses.push_back(ms); });
    const std::int64_t start = platform::SteadyMicros();
    platform::SleepUntil(start + 10000);
    EXPECT_EQ(platform::SteadyMicros(), start + 10000);
    platform::SleepUntil(start + 5000);
    platform::SleepUntil(start + 10001);
    platform::Sleep(500);
    EXPECT_EQ(platform::SteadyMicros(), start + 511000);

    std::int64_t now = 42;
    platform::SetSteadyClock([&] { return now; });
    platform::SleepUntil(2042);
    EXPECT_EQ(platform::SteadyMicros(), 42); // only the test's own clock moves it
    platform::SetSteadyClock({});
    platform::SetSleeper({});
    EXPECT_EQ(pauses, (std::vector<unsigned>{10, 1, 500, 2}));

    // The real clock and pause: a deadline 2 ms ahead is not left before it is due.
    const std::int64_t due = platform::SteadyMicros() + 2000;
    platform::SleepUntil(due);
    EXPECT_GE(platform::SteadyMicros(), due);
}

TEST(RectTest, ContainmentNormalizeIntersect) {
    const CRect r(100, 300, 251, 301);
    struct {
        CPoint p;
        bool inside;
    } points[] = {{{100, 300}, true},
                  {{250, 300}, true},
                  {{251, 300}, false},
                  {{100, 301}, false},
                  {{99, 300}, false}};
    for (const auto& c : points)
        EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;

    CRect n(400, 300, 300, 200);
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(300, 200, 400, 300));

    CRect out;
    EXPECT_TRUE(out.IntersectRect(CRect(-24, 16, 101, 101), CRect(0, 0, 800, 600)));
    EXPECT_EQ(out, CRect(0, 16, 101, 101));
    out = CRect(1, 2, 3, 4);
    EXPECT_FALSE(out.IntersectRect(CRect(780, 300, 901, 301), CRect(0, 0, 780, 600)));
    EXPECT_EQ(out, CRect());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
}

} // namespace
