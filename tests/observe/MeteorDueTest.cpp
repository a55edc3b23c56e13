// SPDX-License-Identifier: GPL-3.0-or-later
// The spawn test of the observation run: its formula, its share of the random sequence and its
// odds over a long replayed run.
#include "observe/MeteorSpawn.h"
#include "observe/RandomDraw.h"
#include "platform/core/CTime.h"
#include "platform/core/Seams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A Saturday afternoon; the seconds and the day are read back in local time below.
constexpr std::time_t kNoon = 1700000000;

class MeteorDueTest : public ::testing::Test {
protected:
    ~MeteorDueTest() override {
        platform::SetRandSource({});
        platform::SetClock({});
    }
};

TEST_F(MeteorDueTest, DueWhenGeneratorPlusSecondsPlusDayIsAMultipleOfN) {
    platform::SetClock([] { return kNoon; });
    const std::tm local = CTime(kNoon).GetLocalTm();
    const int offset = local.tm_sec + local.tm_mday;
    for (int n : {9, 27, 550}) {
        SCOPED_TRACE(n);
        const int multiple = 20 * n; // above the offset of at most 90
        int r = multiple - offset;
        platform::SetRandSource([&r] { return r; });
        EXPECT_TRUE(MeteorDue(n));
        r = multiple - offset + 1;
        EXPECT_FALSE(MeteorDue(n));
        r = multiple - offset - 1;
        EXPECT_FALSE(MeteorDue(n));
    }
}

// The spawn test and the generator's meteor choices take turns in the one sequence.
TEST_F(MeteorDueTest, TakesOneDrawFromTheSequenceTheGeneratorUses) {
    platform::SetClock([] { return kNoon; });
    int draws = 0;
    platform::SetRandSource([&draws] { return draws++; });
    MeteorDue(27);
    EXPECT_EQ(draws, 1);
    RandomDraw(6);
    MeteorDue(27);
    EXPECT_EQ(draws, 3);
}

// A run of 600 000 ticks of 100 ms (close to 17 hours) with a fixed generator sequence and a
// clock that advances one second every ten ticks. The tick's modulus comes from the rate per
// minute; the share of ticks with a meteor should be 1 / n. The bound is five standard deviations
// of the binomial count plus the bias of reducing 32 768 generator values modulo n (at most one
// value in 32 768), so a correct test fails it with a chance below one in a million.
TEST_F(MeteorDueTest, ShareOfTicksWithAMeteorIsAboutOneInN) {
    constexpr int kTicks = 600000;
    struct Case {
        int frequency;
        int n;
    };
    for (const Case c : {Case{60, 9}, Case{20, 27}, Case{1, 550}}) {
        SCOPED_TRACE(c.frequency);
        ASSERT_EQ(SpawnModulus(c.frequency), c.n);
        std::mt19937 generator(12345);
        platform::SetRandSource([&generator] { return static_cast<int>(generator() & 0x7fff); });
        int tick = 0;
        platform::SetClock([&tick] { return kNoon + tick / 10; });
        int due = 0;
        for (tick = 0; tick < kTicks; ++tick)
            due += MeteorDue(c.n) ? 1 : 0;

        const double p = 1.0 / c.n;
        const double sd = std::sqrt(kTicks * p * (1.0 - p));
        const double bias = kTicks / 32768.0;
        EXPECT_NEAR(due, kTicks * p, 5.0 * sd + bias);
    }
}

} // namespace
