// SPDX-License-Identifier: GPL-3.0-or-later
// The About box as the user opens it: from the Help menu and from the last toolbar button, over
// the main window, its address buttons leaving it open and OK closing it.
#include "AppHarness.h"
#include "ModalDriver.h"
#include "OpenedAddresses.h"

#include "app/AboutDlg.h"
#include "res/Resource.h"

#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace {

class AboutCommandTest : public AppHarness {};

TEST_F(AboutCommandTest, OpensFromTheHelpMenuAndTheLastToolbarButton) {
    ASSERT_TRUE(StartIdle());
    CMainFrame* frame = m_frame;
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"Help menu",
         [frame] {
             QMenu* help = frame->menuBar()->actions().last()->menu(); // the last pop-up
             help->popup(frame->mapToGlobal(QPoint(0, 0)));
             QAction* about = help->actions().at(0);
             ASSERT_EQ(CommandOf(about), ID_APP_ABOUT);
             QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());
         }},
        {"last toolbar button",
         [this, frame] {
             ASSERT_EQ(CommandOf(frame->GetToolBar()->actions().last()), ID_APP_ABOUT);
             ClickTool(ID_APP_ABOUT);
         }},
    };
    // What the build was configured with: the addresses, or the documentation page and no mail.
    const CMakerAddresses built = BuiltInMakerAddresses();
    std::vector<QString> expected;
    if (!WebButtonAddress(built).isEmpty())
        expected.push_back(WebButtonAddress(built).toString());
    if (!built.email.isEmpty())
        expected.push_back(QStringLiteral("mailto:") + built.email);
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        OpenedAddresses opened;
        std::vector<bool> openAfter;
        int runs = 0;
        WhenModal<CAboutDlg>(
            [&](CAboutDlg& dlg) {
                EXPECT_EQ(dlg.parentWidget(), frame);
                ClickButton(dlg, IDC_WEBPAGE);
                openAfter.push_back(dlg.isVisible());
                ClickButton(dlg, IDC_EMAIL);
                openAfter.push_back(dlg.isVisible());
                ClickButton(dlg, IDOK);
                openAfter.push_back(dlg.isVisible());
            },
            &runs);
        open();
        ASSERT_EQ(runs, 1);
        EXPECT_EQ(openAfter, (std::vector<bool>{true, true, false}));
        EXPECT_EQ(opened.urls, expected);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
