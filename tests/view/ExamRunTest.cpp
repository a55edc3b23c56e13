// SPDX-License-Identifier: GPL-3.0-or-later
// Exams through the view's commands: the radiant marker stays hidden, the view's own radiant and
// rate are untouched, the trainee's click and rate are scored against the hidden truth, and an
// exported exam opened again brings the same meteors.
#include "ViewFixture.h"

#include "observe/Meteor.h"
#include "platform/core/Seams.h"
#include "platform/ui/CommandUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "res/TrainingTexts.h"
#include "support/EnableRecorder.h"
#include "train/Exam.h"
#include "train/ExamRateDlg.h"
#include "train/RealisticRun.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

namespace {

class CExamRunTest : public CViewTest {
protected:
    CExamRunTest() {
        platform::SetSleeper([](unsigned) {});
        SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages.push_back(text);
            return 1;
        });
        SetFileDialogHook([this](FileDialogMode, const QString&) { return m_path; });
        AddStar(400, 300, 1.0, "Alp");
    }
    ~CExamRunTest() override {
        platform::SetSleeper({});
        SetMessageBoxHook({});
        SetFileDialogHook({});
    }

    // A seed whose exam has its radiant on the chart, away from the edges.
    std::uint64_t SeedWithRadiantOnChart() {
        for (std::uint64_t seed = 1;; ++seed) {
            CRunRecipe view;
            view.m_view = m_view->ChartView();
            const CRunRecipe exam =
                DrawExam(seed, view, kHeight / 2.0 / m_view->ChartView().m_scale);
            const CPoint p = ChartPoint({exam.m_view.m_radiantRA, exam.m_view.m_radiantDec},
                                        m_view->ChartView(), Client());
            if (CRect(100, 100, kWidth - 100, kHeight - 100).PtInRect(p))
                return seed;
        }
    }

    void RunTicks(int ticks) {
        for (int i = 0; i < ticks; ++i)
            m_view->OnTimer(1);
    }

    // Clicks the chart at p with the rate dialog answered by `rate` once it is up (nullptr: no
    // dialog is expected).
    void Answer(CPoint p, const char* rate) {
        if (rate)
            QTimer::singleShot(0, [rate] {
                auto* dlg = dynamic_cast<CExamRateDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(dlg, nullptr);
                qobject_cast<QLineEdit*>(dlg->GetDlgItem(IDC_RATE_ESTIMATE))->setText(rate);
                qobject_cast<QPushButton*>(dlg->GetDlgItem(IDOK))->click();
            });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(p.x, p.y), QPointF(p.x, p.y),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view, &press);
    }

    std::vector<QString> m_messages;
    QString m_path;
};

TEST_F(CExamRunTest, TheRadiantStaysHiddenAndTheAnswerIsScoredAgainstIt) {
    m_view->Training().m_seed = static_cast<int>(SeedWithRadiantOnChart());
    m_view->Display().m_showRadiant = 0;
    Command(ID_SHOW_RADIANT); // the marker is on when the exam starts
    Paint();
    const double radiantRA = m_view->ChartView().m_radiantRA;
    const int frequency = m_view->Run().Frequency();

    ASSERT_TRUE(Command(ID_EXAM_START));
    EXPECT_EQ(m_view->Display().m_showRadiant, 0); // taken off the chart
    CEnableRecorder ui(ID_SHOW_RADIANT);
    m_view->OnCmdMsg(ID_SHOW_RADIANT, &ui);
    EXPECT_EQ(ui.enabled, std::optional<bool>(false));
    Command(ID_SHOW_RADIANT);
    EXPECT_EQ(m_view->Display().m_showRadiant, 0); // and cannot be shown
    RunTicks(3000);
    ASSERT_TRUE(Command(ID_OBSERVE_END));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], QString::fromUtf8(kExamMarkRadiant));
    // What the settings show is the view's own radiant and rate, not the exam's.
    EXPECT_EQ(m_view->ChartView().m_radiantRA, radiantRA);
    EXPECT_EQ(m_view->Run().Frequency(), frequency);

    // The trainee clicks the true radiant and names the true rate plus 10 %.
    const CRunRecipe& exam = m_view->LastRun();
    const CPoint truth = ChartPoint({exam.m_view.m_radiantRA, exam.m_view.m_radiantDec},
                                    m_view->ChartView(), Client());
    const int rate = exam.m_options.m_hourlyRate;
    const QByteArray typed = QByteArray::number(rate + rate / 10);
    Answer(truth, typed.constData());
    ASSERT_EQ(m_messages.size(), 2u);
    const QString result = m_messages[1];
    EXPECT_TRUE(result.startsWith("輻射點誤差 0.")) << result.toStdString();
    EXPECT_TRUE(
        result.contains(QString("估計 %1，實際 %2，誤差 +").arg(rate + rate / 10).arg(rate)))
        << result.toStdString();
    EXPECT_TRUE(result.contains(QString("種子 %1").arg(exam.m_seed))) << result.toStdString();
    EXPECT_TRUE(result.contains("相當於 ZHR：估計 ")) << result.toStdString();
    EXPECT_EQ(m_view->ExamAnswerDue(), false);
    // A later click does nothing.
    Answer(truth, nullptr);
    EXPECT_EQ(m_messages.size(), 2u);
}

TEST_F(CExamRunTest, AnExportedExamOpenedAgainBringsTheSameMeteors) {
    QTemporaryDir dir;
    m_path = dir.filePath("exam.vesk-exam");
    Paint();
    ASSERT_TRUE(Command(ID_EXAM_START));
    RunTicks(2000);
    ASSERT_TRUE(Command(ID_OBSERVE_END));
    std::vector<CPoint> first;
    for (const auto& m : m_view->Run().Meteors())
        first.push_back(m->m_end);
    ASSERT_FALSE(first.empty());
    const CRunRecipe exam = m_view->LastRun();
    ASSERT_TRUE(Command(ID_EXAM_EXPORT));

    // Another trainee's view looks elsewhere; opening the exam puts the view back and runs it.
    m_view->ChartView().m_centerRA += 1.0;
    ASSERT_TRUE(Command(ID_EXAM_OPEN));
    EXPECT_EQ(m_view->Run().IsObserving(), true);
    EXPECT_EQ(m_view->LastRun().m_seed, exam.m_seed);
    EXPECT_EQ(m_view->ChartView().m_centerRA, exam.m_view.m_centerRA);
    RunTicks(2000);
    ASSERT_TRUE(Command(ID_OBSERVE_END));
    std::vector<CPoint> again;
    for (const auto& m : m_view->Run().Meteors())
        again.push_back(m->m_end);
    EXPECT_EQ(again, first);
}

TEST_F(CExamRunTest, ABadExamFileIsReportedAndNothingStarts) {
    QTemporaryDir dir;
    m_path = dir.filePath("bad.vesk-exam");
    QFile f(m_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"format\": \"vesk-exam\", \"version\": 1, \"seed\": 0}");
    f.close();
    ASSERT_TRUE(Command(ID_EXAM_OPEN));
    EXPECT_EQ(m_view->Run().IsObserving(), false);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].contains("bad.vesk-exam")) << m_messages[0].toStdString();
}

} // namespace
