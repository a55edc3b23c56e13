// SPDX-License-Identifier: GPL-3.0-or-later
// The making of a meteor from the program's random draw.
#include "observe/MeteorGeneration.h"
#include "observe/RandomDraw.h"
#include "platform/core/Seams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Local time is UTC and the clock stands at 2024-01-05 00:00:07, so every draw adds
// tm_sec + tm_mday = 7 + 5 = 12 to the generator's value. The generator replays queued values.
class MeteorGenerationTest : public testing::Test {
protected:
    static constexpr int kOffset = 12;

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        std::tm tm{};
        tm.tm_year = 2024 - 1900;
        tm.tm_mon = 0;
        tm.tm_mday = 5;
        tm.tm_sec = 7;
        m_now = timegm(&tm);
        platform::SetClock([this] { return m_now; });
        platform::SetRandSource([this] {
            if (m_queue.empty()) {
                ADD_FAILURE() << "more draws than queued";
                return 0;
            }
            const int r = m_queue.front();
            m_queue.pop_front();
            return r;
        });
    }
    void TearDown() override {
        platform::SetRandSource({});
        platform::SetClock({});
        platform::ResetRand();
    }

    // Queues the generator values that make the draws come out as the given results
    // (each below its modulus).
    void Draws(std::initializer_list<int> results) {
        for (int v : results)
            m_queue.push_back(v - kOffset + 600000);
    }

    // GenerateMeteor, keeping what it makes in m_meteors as a run does.
    bool Generate(CRect client, CPoint radiant, CTime time) {
        std::unique_ptr<CMeteor> meteor = GenerateMeteor(client, radiant, time);
        if (!meteor)
            return false;
        m_meteors.push_back(std::move(meteor));
        return true;
    }

    std::vector<std::unique_ptr<CMeteor>> m_meteors;
    std::time_t m_now = 0;
    std::deque<int> m_queue;
};

TEST_F(MeteorGenerationTest, RandomIsTheSumModuloNAndNeverNegative) {
    const struct {
        int r, n, expected;
    } cases[] = {
        {0, 4, 0},          {1, 4, 1},     {88, 800, 100}, {587, -600, 599},       {588, -600, 0},
        {32767, -600, 379}, {32767, 1, 0}, {5, -1, 0},     {32767, 100000, 32779},
    };
    for (const auto& c : cases) {
        m_queue.push_back(c.r);
        EXPECT_EQ(RandomDraw(c.n), c.expected) << c.r << " mod " << c.n;
    }
    EXPECT_TRUE(m_queue.empty());
}

struct WorkedCase {
    CPoint radiant;
    int y0, x0, l;
    CPoint end;
};

TEST_F(MeteorGenerationTest, WorkedExamples) {
    const WorkedCase cases[] = {
        // Length 150.0 along (-300, -200) / 360.555: (-24.81, 16.79), truncated toward zero.
        {{400, 300}, 100, 100, 500, {-24, 16}},
        // Length 50.0 along (1300, 700) / 1476.5: (344.70, 223.70).
        {{-1000, -500}, 200, 300, 0, {344, 223}},
        // Straight right from a radiant far to the left: the length itself, 50.0 and 249.8.
        {{-1000, 300}, 300, 100, 0, {150, 300}},
        {{-1000, 300}, 300, 100, 999, {349, 300}},
    };
    const CTime time(m_now);
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "L = " << c.l);
        m_meteors.clear();
        // speed 3 + 2, magnitude 1 + 4, y, x, L, train when 0
        Draws({2, 4, c.y0, c.x0, c.l, 0});
        ASSERT_TRUE(Generate(CRect(0, 0, 800, 600), c.radiant, time));
        ASSERT_EQ(m_meteors.size(), 1u);
        const CMeteor& m = *m_meteors.back();
        EXPECT_EQ(m.m_start, CPoint(c.x0, c.y0));
        EXPECT_EQ(m.m_end, c.end);
        EXPECT_EQ(m.m_speed, 5);
        EXPECT_EQ(m.m_magnitude, 5);
        EXPECT_EQ(m.m_hasTrain, 1);
        EXPECT_EQ(m.m_time, time);
        EXPECT_TRUE(m_queue.empty());
    }
    Draws({0, 0, 0, 1, 0, 1});
    ASSERT_TRUE(Generate(CRect(0, 0, 800, 600), CPoint(400, 300), time));
    EXPECT_EQ(m_meteors.back()->m_hasTrain, 0);
    EXPECT_EQ(m_meteors.back()->m_speed, 3);
    EXPECT_EQ(m_meteors.back()->m_magnitude, 1);
}

TEST_F(MeteorGenerationTest, TheDrawsUseTheirModuliInOrder) {
    // Raw generator values, so each result shows which modulus it was taken with: speed mod 4,
    // magnitude mod 6, y mod -600 (the negative height), x mod 800, L mod 1000, train mod 10.
    for (int r : {33, 34, 1000, 1001, 2500, 17})
        m_queue.push_back(r);
    ASSERT_TRUE(Generate(CRect(0, 0, 800, 600), CPoint(-5000, -5000), CTime(m_now)));
    const CMeteor& m = *m_meteors.back();
    EXPECT_EQ(m.m_speed, (33 + kOffset) % 4 + 3);
    EXPECT_EQ(m.m_magnitude, (34 + kOffset) % 6 + 1);
    EXPECT_EQ(m.m_start, CPoint((1001 + kOffset) % 800, (1000 + kOffset) % 600));
    const double length = 0.2 * ((2500 + kOffset) % 1000) + 50.0;
    EXPECT_NEAR(std::hypot(m.m_end.x - m.m_start.x, m.m_end.y - m.m_start.y), length, 1.5);
    EXPECT_EQ(m.m_hasTrain, (17 + kOffset) % 10 == 0 ? 1 : 0);
    EXPECT_TRUE(m_queue.empty());
}

TEST_F(MeteorGenerationTest, AStartOnTheRadiantIsDrawnAgain) {
    // y then x land on the radiant (100, 200); the second pair is used, then L and the train.
    Draws({0, 0, 200, 100, 300, 400, 0, 5});
    ASSERT_TRUE(Generate(CRect(0, 0, 800, 600), CPoint(100, 200), CTime(m_now)));
    const CMeteor& m = *m_meteors.back();
    EXPECT_EQ(m.m_start, CPoint(400, 300));
    EXPECT_EQ(m.m_end, CPoint(447, 315)); // 50 px along (300, 100): (447.43, 315.81)
    EXPECT_EQ(m.m_hasTrain, 0);
    EXPECT_TRUE(m_queue.empty());
}

TEST_F(MeteorGenerationTest, AnEmptyClientAreaOrAOnePixelOneOnTheRadiantGeneratesNothing) {
    for (const CRect& client : {CRect(0, 0, 0, 600), CRect(0, 0, 800, 0), CRect(0, 0, 0, 0)})
        EXPECT_FALSE(Generate(client, CPoint(400, 300), CTime(m_now)));
    EXPECT_TRUE(m_meteors.empty());

    // One pixel, and the radiant on it: every start is the radiant. The redraws are bounded.
    platform::SetRandSource([] { return 7; });
    EXPECT_FALSE(Generate(CRect(0, 0, 1, 1), CPoint(0, 0), CTime(m_now)));
    EXPECT_TRUE(m_meteors.empty());
    EXPECT_TRUE(Generate(CRect(0, 0, 1, 1), CPoint(3, 3), CTime(m_now)));
    EXPECT_EQ(m_meteors.back()->m_start, CPoint(0, 0));
}

TEST_F(MeteorGenerationTest, ManyMeteorsStayInTheirRangesAndInOrder) {
    platform::SetRandSource({}); // the built-in generator
    platform::ResetRand();
    const CRect client(0, 0, 800, 600);
    const CPoint radiants[] = {{400, 300}, {-2000, 100}, {799, 599}, {0, 0}, {5000, -7000}};
    const int n = 2000;
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(Generate(client, radiants[i % 5], CTime(1000 + i)));
    ASSERT_EQ(m_meteors.size(), static_cast<size_t>(n));
    int trains = 0;
    for (int i = 0; i < n; ++i) {
        const CMeteor& m = *m_meteors[i];
        EXPECT_EQ(m.m_time, CTime(1000 + i)); // the first made at the head
        EXPECT_TRUE(client.PtInRect(m.m_start)) << m.m_start.x << ", " << m.m_start.y;
        EXPECT_GE(m.m_speed, 3);
        EXPECT_LE(m.m_speed, 6);
        EXPECT_GE(m.m_magnitude, 1);
        EXPECT_LE(m.m_magnitude, 6);
        EXPECT_TRUE(m.m_hasTrain == 0 || m.m_hasTrain == 1);
        trains += m.m_hasTrain;
        const double length = std::hypot(m.m_end.x - m.m_start.x, m.m_end.y - m.m_start.y);
        EXPECT_GE(length, 48.5);
        EXPECT_LE(length, 249.8 + 1.5);
    }
    EXPECT_GT(trains, n / 20); // about one in ten
    EXPECT_LT(trains, n / 5);
}

} // namespace
