// SPDX-License-Identifier: GPL-3.0-or-later
// The pairs table's rows are made when asked for, yet name the stars as the chart stood when the
// rows were made, and every row comes out the same however often and in whatever order asked.
#include "TrainFixture.h"
#include "train/PairTable.h"

#include <gtest/gtest.h>

namespace {

using namespace trainfixture;

TEST(PairRows, NamedWhenMadeAndTheSameInAnyOrder) {
    QString chart = "old";
    int named = 0;
    const CPairRows rows(ScoredRun(), [&](CPoint p) {
        ++named;
        return chart + QString::number(p.x);
    });
    const int namedWhenMade = named;
    EXPECT_GT(namedWhenMade, 0);
    chart = "new";
    ASSERT_EQ(rows.Count(), 5);
    const CTextTable table = rows.Table();
    ASSERT_EQ(int(table.m_rows.size()), rows.Count());
    EXPECT_EQ(table.m_headings, CPairRows::Headings());
    for (int k = rows.Count() - 1; k >= 0; --k) {
        EXPECT_EQ(rows.Row(k), table.m_rows[std::size_t(k)]) << k;
        EXPECT_EQ(rows.Row(k).size(), table.m_headings.size()) << k;
        for (const QString& cell : rows.Row(k))
            EXPECT_FALSE(cell.startsWith("new")) << k;
    }
    EXPECT_EQ(named, namedWhenMade);
    EXPECT_EQ(rows.Row(1)[6], "old0"); // the plot's start, at x 0
}

} // namespace
