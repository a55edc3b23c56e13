// SPDX-License-Identifier: GPL-3.0-or-later
// The report and the settings opened through the view's commands: the report names the stars of
// the chart as last drawn, and the settings set the view and the status bar on OK and leave them
// alone on Cancel.
#include "ViewFixture.h"

#include "observe/Meteor.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "settings/SettingsConversion.h"
#include "settings/SettingsDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Runs `inside` on the modal dialog of type D once it is up, then presses the button `close`.
template <class D> void WhenOpen(std::function<void(D&)> inside, unsigned close) {
    QTimer::singleShot(0, [inside, close] {
        auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        inside(*dlg);
        qobject_cast<QPushButton*>(dlg->GetDlgItem(close))->click();
    });
}

QString EditText(CDialog& dlg, unsigned id) {
    return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id))->text();
}

void SetEditText(CDialog& dlg, unsigned id, const QString& text) {
    qobject_cast<QLineEdit*>(dlg.GetDlgItem(id))->setText(text);
}

using CViewDialogsTest = CViewTest;

TEST_F(CViewDialogsTest, TheReportNamesTheStarsNowAtTheMeteorsEnds) {
    AddStar(100, 100, 2.0, "Alp")->m_extraName = "Ori";
    AddStar(10, 100, 2.0, "Bet")->m_extraName = "Ori";
    Paint();
    m_view->Run().Append(std::make_unique<CMeteor>(CRect(102, 101, 900, 100), 4, CTime(0), 1, 1));

    auto firstRow = [this] {
        std::vector<QString> row;
        WhenOpen<CReportDlg>(
            [&row](CReportDlg& dlg) {
                ASSERT_EQ(dlg.m_list.GetItemCount(), 1);
                for (int c = 0; c < 5; ++c)
                    row.push_back(dlg.m_list.GetItemText(0, c));
            },
            IDOK);
        EXPECT_TRUE(Command(ID_REPORT));
        return row;
    };
    std::vector<QString> row = firstRow();
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[1], QStringLiteral("Alp Ori")); // the star's name, a blank, its extra name
    EXPECT_EQ(row[2], QStringLiteral("-"));       // the end lies outside the chart
    EXPECT_EQ(row[3], QStringLiteral("1"));
    EXPECT_EQ(row[4], QStringLiteral("有尾跡"));

    // A pan to the left moves the stars some 90 pixels to the right: "Bet" now stands where the
    // meteor began, and "Alp" has gone on.
    ASSERT_TRUE(Command(ID_MOVE_LEFT));
    row = firstRow();
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[1], QStringLiteral("Bet Ori"));
}

TEST_F(CViewDialogsTest, SettingsOkWithoutEditsSnapsTheViewToWholeValues) {
    m_view->ChartView().m_centerRA = kDefaultChartView.m_centerRA;
    m_view->ChartView().m_centerDec = kDefaultChartView.m_centerDec;
    m_view->ChartView().m_scale = kDefaultChartView.m_scale;
    Paint();
    WhenOpen<CSettingsDlg>(
        [](CSettingsDlg& dlg) {
            EXPECT_EQ(EditText(dlg, IDC_CENTER_HOURS), QStringLiteral("8"));
            EXPECT_EQ(EditText(dlg, IDC_CENTER_MINUTES), QStringLiteral("25"));
            EXPECT_EQ(EditText(dlg, IDC_CENTER_DEGREES), QStringLiteral("3"));
        },
        IDOK);
    ASSERT_TRUE(Command(ID_SETTINGS));

    EXPECT_EQ(m_view->ChartView().m_centerDec, -3 * K_DEG_RAD);
    EXPECT_EQ(m_view->ChartView().m_centerRA, 8 * K_HOUR_RAD + 25 * K_MINUTE_RAD);
    EXPECT_EQ(m_chartHost.GetPaneText(PANE_CENTER),
              QString::fromUtf8(CString::Format("視野中心：%.3fh   %.3f°",
                                                m_view->ChartView().m_centerRA * K_HOURS,
                                                m_view->ChartView().m_centerDec * K_PANE_DEG)
                                    .c_str()));
    EXPECT_EQ(m_chartHost.GetPaneText(PANE_CLOCK), QStringLiteral("--:--:--"));
}

TEST_F(CViewDialogsTest, ARadiusOf25ShowsInThePaneAnd24WhenOpenedAgain) {
    Paint();
    WhenOpen<CSettingsDlg>([](CSettingsDlg& dlg) { SetEditText(dlg, IDC_RADIUS, "25"); }, IDOK);
    ASSERT_TRUE(Command(ID_SETTINGS));
    EXPECT_EQ(m_chartHost.GetPaneText(PANE_RADIUS), QStringLiteral("視野半徑：25°"));

    QString shown;
    WhenOpen<CSettingsDlg>([&shown](CSettingsDlg& dlg) { shown = EditText(dlg, IDC_RADIUS); },
                           IDCANCEL);
    ASSERT_TRUE(Command(ID_SETTINGS));
    EXPECT_EQ(shown, QStringLiteral("24"));
}

TEST_F(CViewDialogsTest, TheRadiusIsSetForTheHeightTheViewHasWhenOkIsPressed) {
    Paint();
    WhenOpen<CSettingsDlg>(
        [this](CSettingsDlg& dlg) {
            m_view->resize(kWidth, 300); // resized, not yet painted
            SetEditText(dlg, IDC_RADIUS, "25");
        },
        IDOK);
    ASSERT_TRUE(Command(ID_SETTINGS));
    EXPECT_EQ(m_view->ClientRect().Height(), 300);
    EXPECT_EQ(m_view->ChartView().m_scale, 300 * K_RADIUS / 25 * 180);
    EXPECT_EQ(m_chartHost.GetPaneText(PANE_RADIUS), QStringLiteral("視野半徑：25°"));
}

TEST_F(CViewDialogsTest, SettingsCancelLeavesTheViewBitForBit) {
    Paint();
    const double before[] = {m_view->ChartView().m_centerRA, m_view->ChartView().m_centerDec,
                             m_view->ChartView().m_radiantRA, m_view->ChartView().m_radiantDec,
                             m_view->ChartView().m_scale};
    const int frequency = m_view->Run().Frequency();
    WhenOpen<CSettingsDlg>(
        [](CSettingsDlg& dlg) {
            SetEditText(dlg, IDC_RADIUS, "90");
            SetEditText(dlg, IDC_FREQUENCY, "60");
        },
        IDCANCEL);
    ASSERT_TRUE(Command(ID_SETTINGS));
    const double after[] = {m_view->ChartView().m_centerRA, m_view->ChartView().m_centerDec,
                            m_view->ChartView().m_radiantRA, m_view->ChartView().m_radiantDec,
                            m_view->ChartView().m_scale};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::memcmp(&before[i], &after[i], sizeof(double)), 0) << i;
    EXPECT_EQ(m_view->Run().Frequency(), frequency);
}

TEST_F(CViewDialogsTest, ARateSetInTheSettingsBecomesTheViewsRate) {
    Paint();
    WhenOpen<CSettingsDlg>([](CSettingsDlg& dlg) { SetEditText(dlg, IDC_FREQUENCY, "60"); }, IDOK);
    ASSERT_TRUE(Command(ID_SETTINGS));
    EXPECT_EQ(m_view->Run().Frequency(), 60);
}

} // namespace
