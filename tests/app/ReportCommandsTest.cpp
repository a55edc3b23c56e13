// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's report copy and print: greyed during a run as the report is, and afterwards
// giving the report's rows to the clipboard and the printer.
#include "RunHarness.h"

#include "res/Resource.h"
#include "view/ChartPrinting.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

namespace {

class ReportCommandsTest : public RunHarness {
protected:
    // The View menu's item for command id, with its state as the menu shows it.
    QAction* ViewItem(unsigned id) {
        QMenu* menu = m_frame->menuBar()->actions().at(1)->menu();
        menu->popup(QPoint());
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (CommandOf(action) == id)
                found = action;
        menu->hide();
        return found;
    }
};

TEST_F(ReportCommandsTest, CopyAndPrintTheLastRunsReport) {
    ClickTool(ID_OBSERVE_START);
    Tick(true);
    Tick(true);
    ASSERT_NE(ViewItem(ID_REPORT_COPY), nullptr);
    EXPECT_FALSE(ViewItem(ID_REPORT_COPY)->isEnabled());
    EXPECT_FALSE(ViewItem(ID_REPORT_PRINT)->isEnabled());
    ClickTool(ID_OBSERVE_END);

    QGuiApplication::clipboard()->clear();
    QAction* copy = ViewItem(ID_REPORT_COPY);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("時間\t從\t到\t星等\t備注"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("21:05:07\t"))) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count('\t'), 4);

    const QString path = TempPath("report.pdf");
    SetPrintDialogHook([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    ViewItem(ID_REPORT_PRINT)->trigger();
    SetPrintDialogHook({});
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_TRUE(m_messages.isEmpty());
}

} // namespace
