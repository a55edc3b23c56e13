// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up from the command line: what starts the main window and what ends the program early.
#include "AppHarness.h"

#include "platform/ui/MainWnd.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

class StartupTest : public AppHarness {};

TEST_F(StartupTest, AFileOnTheCommandLineIsOpenedThroughTheDocument) {
    const QString notes = TempPath("notes.txt");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    ASSERT_FALSE(StartApp({notes}).has_value());
    EXPECT_EQ(m_app->GetDocTemplate()->GetPathName(), QFileInfo(notes).absoluteFilePath());
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(StartupTest, AFileThatCannotBeOpenedEndsStartUpWithItsMessage) {
    const QString missing = TempPath("missing.txt");
    EXPECT_EQ(StartApp({missing}), 1);
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("無法開啟文件 %1。").arg(missing)});
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_app->GetDocTemplate()->GetDocument(), nullptr);
}

TEST_F(StartupTest, ACatalogueThatDoesNotLoadEndsStartUpWithItsMessage) {
    EXPECT_EQ(StartApp({}, CatalogueIn(m_temp.path())), 1);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("stars.dat"))) << m_messages[0].toStdString();
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(StartupTest, HelpVersionAndBadCommandLinesAnswerWithoutAWindow) {
    struct Case {
        QStringList args;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"--version"}, 0, "^vesk [0-9]+\\.[0-9]+\\.[0-9]+\n網站：.+\nE-mail：.+\n$", "^$"},
        {{"-v"}, 0, "^vesk [0-9]+\\.[0-9]+\\.[0-9]+\n網站：.+\nE-mail：.+\n$", "^$"},
        {{"--help"}, 0, "-h, --help.*\n.*-v, --version", "^$"},
        {{"-platform", "xcb", "--help"}, 0, "-h, --help", "^$"},
        {{"a.txt", "b.txt"}, 1, "^$", "^vesk: 只能指定一個檔案。\n$"},
        {{"--no-such-option"}, 1, "^$", "^vesk: .*no-such-option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> status = StartApp(c.args);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(QString::fromStdString(out).contains(QRegularExpression(c.out))) << out;
        EXPECT_TRUE(QString::fromStdString(err).contains(QRegularExpression(c.err))) << err;
        EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    }
    EXPECT_TRUE(m_messages.isEmpty());
}

} // namespace
