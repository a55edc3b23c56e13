// SPDX-License-Identifier: GPL-3.0-or-later
// The report and the settings opened from their real toolbar buttons: the report lists the run's
// meteors newest first; a famous shower chosen in the settings moves the view and the radiant;
// bad fields are refused while the dialog stays open.
#include "ModalDriver.h"
#include "RunHarness.h"

#include "observe/Meteor.h"
#include "observe/ReportDlg.h"
#include "platform/ui/StatusBar.h"
#include "res/Resource.h"
#include "settings/SettingsConversion.h"
#include "settings/SettingsDlg.h"
#include "sky/VeskDoc.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

namespace {

class ToolbarDialogsTest : public RunHarness {
protected:
    static QLineEdit* Edit(CDialog& dlg, unsigned id) {
        return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id));
    }

    // Replaces the text of an edit by typing, as the user does.
    static void Type(CDialog& dlg, unsigned id, const QString& text) {
        QLineEdit* edit = Edit(dlg, id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QString Pane(int pane) const { return m_frame->GetStatusBar()->GetPane(pane)->text(); }
};

TEST_F(ToolbarDialogsTest, TheReportListsTheMeteorsOfTheRunNewestFirst) {
    ClickTool(ID_OBSERVE_START);
    for (const auto& [minute, second] : {std::pair{5, 7}, {5, 9}, {5, 30}}) {
        m_now = LocalTime(21, minute, second);
        Tick(true);
        Tick(false);
    }
    ClickTool(ID_OBSERVE_END);
    IdleTurn();
    const auto& meteors = m_view->Run().Meteors();
    ASSERT_EQ(meteors.size(), 3u);

    std::vector<std::vector<QString>> rows;
    int runs = 0;
    WhenModal<CReportDlg>(
        [&rows](CReportDlg& dlg) {
            for (int r = 0; r < dlg.m_list.GetItemCount(); ++r) {
                rows.emplace_back();
                for (int c = 0; c < dlg.m_list.GetColumnCount(); ++c)
                    rows.back().push_back(dlg.m_list.GetItemText(r, c));
            }
            ClickButton(dlg, IDOK);
            EXPECT_FALSE(dlg.isVisible());
        },
        &runs);
    ClickTool(ID_REPORT);
    ASSERT_EQ(runs, 1);

    ASSERT_EQ(rows.size(), 3u);
    const char* times[] = {"21:05:30", "21:05:09", "21:05:07"};
    const QStringList stars = {"Sirius CMa", "Vega Lyr", "-"}; // the fixture's named stars
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const CMeteor& meteor = *meteors[meteors.size() - 1 - r];
        ASSERT_EQ(rows[r].size(), 5u);
        EXPECT_EQ(rows[r][0], QString::fromLatin1(times[r]));
        EXPECT_TRUE(stars.contains(rows[r][1])) << rows[r][1].toStdString();
        EXPECT_TRUE(stars.contains(rows[r][2])) << rows[r][2].toStdString();
        EXPECT_EQ(rows[r][3], QString::number(meteor.m_magnitude));
        EXPECT_EQ(rows[r][4], meteor.m_hasTrain ? QStringLiteral("有尾跡") : QString());
    }
    EXPECT_EQ(meteors.size(), 3u); // the report changes nothing
}

TEST_F(ToolbarDialogsTest, AFamousShowerChosenInTheSettingsMovesTheViewAndTheRadiant) {
    const QImage before = m_view->SurfaceImage().copy();
    QString chosen;
    int runs = 0;
    WhenModal<CSettingsDlg>(
        [&chosen](CSettingsDlg& dlg) {
            auto* showers = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_FAMOUS_SHOWERS));
            // Down the list from no selection to its last row, "英仙座".
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(showers, Qt::Key_Down);
            chosen = showers->currentText();
            ClickButton(dlg, IDOK);
        },
        &runs);
    ClickTool(ID_SETTINGS);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(chosen, QStringLiteral("英仙座"));

    const double ra = 3 * K_HOUR_RAD + 0 * K_MINUTE_RAD;
    const double dec = 57 * K_DEG_RAD;
    EXPECT_EQ(m_view->ChartView().m_centerRA, ra);
    EXPECT_EQ(m_view->ChartView().m_centerDec, dec);
    EXPECT_EQ(m_view->ChartView().m_radiantRA, ra);
    EXPECT_EQ(m_view->ChartView().m_radiantDec, dec);
    // The radiant now stands at the centre of the chart, which was drawn again.
    const CRect& client = m_view->ClientRect();
    EXPECT_EQ(m_view->RadiantPoint(), CPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_NE(m_view->SurfaceImage(), before);
    EXPECT_EQ(Pane(PANE_CENTER), QStringLiteral("視野中心：3.002h   57.000°"));
    EXPECT_EQ(Pane(PANE_CLOCK), QStringLiteral("--:--:--"));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ToolbarDialogsTest, BadFieldsAreRefusedWithTheFocusOnThemWhileTheDialogStaysOpen) {
    struct Case {
        unsigned id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {IDC_RADIUS, "", "請輸入一個整數。"},
        {IDC_FREQUENCY, "61", "請輸入一個介於 1 和 60 之間的整數。"},
    };
    const double state[] = {m_view->ChartView().m_centerRA, m_view->ChartView().m_centerDec,
                            m_view->ChartView().m_radiantRA, m_view->ChartView().m_radiantDec,
                            m_view->ChartView().m_scale};
    const int frequency = m_view->Run().Frequency();
    int runs = 0;
    WhenModal<CSettingsDlg>(
        [&](CSettingsDlg& dlg) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.id);
                const QString good = Edit(dlg, c.id)->text();
                m_messages.clear();
                Type(dlg, c.id, QString::fromUtf8(c.text));
                ClickButton(dlg, IDOK);
                EXPECT_EQ(m_messages, QStringList{QString::fromUtf8(c.message)});
                EXPECT_TRUE(dlg.isVisible());
                EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(c.id));
                Type(dlg, c.id, good);
            }
            ClickButton(dlg, IDCANCEL);
        },
        &runs);
    ClickTool(ID_SETTINGS);
    ASSERT_EQ(runs, 1);
    const double after[] = {m_view->ChartView().m_centerRA, m_view->ChartView().m_centerDec,
                            m_view->ChartView().m_radiantRA, m_view->ChartView().m_radiantDec,
                            m_view->ChartView().m_scale};
    EXPECT_EQ(std::memcmp(state, after, sizeof state), 0);
    EXPECT_EQ(m_view->Run().Frequency(), frequency);
}

} // namespace
