// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands and the other accelerators, pressed on the real main window.
#include "AppHarness.h"

#include "platform/ui/MainWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "res/Resource.h"
#include "view/VeskView.h"

#include <QFileInfo>
#include <QShortcut>
#include <sys/stat.h>

namespace {

class FileCommandsTest : public AppHarness {
protected:
    // Writes a file with some text so that an empty save is told from an untouched file.
    QString MakeFile(const QString& name) {
        QFile file(TempPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contents\n");
        return file.fileName();
    }
};

TEST_F(FileCommandsTest, CtrlSAsksForANameAndWritesAnEmptyFile) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    m_dialogAnswer = TempPath("chart.vsk");

    Press(Qt::CTRL | Qt::Key_S);

    ASSERT_EQ(m_dialogs, std::vector<FileDialogMode>{FileDialogMode::Save});
    const QFileInfo saved(m_dialogAnswer);
    ASSERT_TRUE(saved.exists());
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(QFileInfo(m_app->GetDocTemplate()->GetPathName()).fileName(),
              QStringLiteral("chart.vsk"));
    EXPECT_EQ(m_app->GetRecentFileList()->Files(), QStringList{saved.absoluteFilePath()});
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(FileCommandsTest, SaveOverAnExistingFileEmptiesItAndCancelWritesNothing) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    const QString existing = MakeFile("old.txt");

    m_dialogAnswer.clear(); // the user cancels
    Press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(QFileInfo(existing).size(), 9);

    m_dialogAnswer = existing;
    Press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(QFileInfo(existing).size(), 0);
    EXPECT_EQ(m_dialogs.size(), 2u);
}

TEST_F(FileCommandsTest, SaveToAnUnwritablePlaceGivesTheStandardMessage) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    m_dialogAnswer = TempPath("no/such/folder/chart.vsk");
    Press(Qt::CTRL | Qt::Key_S);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("無法儲存文件 %1。").arg(m_dialogAnswer));
    EXPECT_TRUE(m_app->GetDocTemplate()->GetPathName().isEmpty()); // still untitled
}

TEST_F(FileCommandsTest, SaveOntoANamedPipeIsRefusedAtOnce) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    m_dialogAnswer = TempPath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dialogAnswer).constData(), 0600), 0);
    Press(Qt::CTRL | Qt::Key_S); // would wait for a reader if the pipe were opened
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0],
              QStringLiteral("無法儲存文件 %1：這是具名管道，不是檔案。").arg(m_dialogAnswer));
    EXPECT_TRUE(m_app->GetDocTemplate()->GetPathName().isEmpty());
}

TEST_F(FileCommandsTest, CtrlOOpensAnyReadableFileAndChangesNothingCtrlNKeepsTheCatalogue) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    CVeskDoc* doc = m_app->GetDocTemplate()->GetDocument();
    const int stars = doc->StarCount();
    ASSERT_EQ(stars, 3); // the tiny fixture catalogue
    m_dialogAnswer = MakeFile("notes.txt");

    Press(Qt::CTRL | Qt::Key_O);

    ASSERT_EQ(m_dialogs, std::vector<FileDialogMode>{FileDialogMode::Open});
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(m_app->GetDocTemplate()->GetDocument(), doc);
    EXPECT_EQ(doc->StarCount(), stars);
    EXPECT_EQ(frame->GetActiveView()->GetDocument(), doc);
    EXPECT_EQ(QFileInfo(m_dialogAnswer).size(), 9); // read nothing, wrote nothing
    EXPECT_EQ(QFileInfo(m_app->GetDocTemplate()->GetPathName()).fileName(),
              QStringLiteral("notes.txt"));
    EXPECT_EQ(m_app->GetRecentFileList()->Files(), QStringList{m_dialogAnswer});

    Press(Qt::CTRL | Qt::Key_N);

    EXPECT_EQ(m_app->GetDocTemplate()->GetDocument(), doc);
    EXPECT_EQ(doc->StarCount(), stars);
    EXPECT_EQ(m_app->GetMainFrame(), frame);
    EXPECT_TRUE(m_app->GetDocTemplate()->GetPathName().isEmpty()); // still untitled
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(FileCommandsTest, OpeningAnUnreadableFileGivesTheStandardMessage) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    m_dialogAnswer = TempPath("missing.txt");

    Press(Qt::CTRL | Qt::Key_O);

    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("無法開啟文件 %1。").arg(m_dialogAnswer));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(m_app->GetDocTemplate()->GetPathName().isEmpty()); // still untitled
    EXPECT_TRUE(m_app->GetRecentFileList()->Files().isEmpty());
}

TEST_F(FileCommandsTest, TheTenOtherAcceleratorsDoNothing) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    const std::vector<std::pair<QKeyCombination, unsigned>> keys = {
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO}, {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},   {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
        {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE}, {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    };
    CVeskDoc* doc = m_app->GetDocTemplate()->GetDocument();
    const QStringList entries = QDir(m_temp.path()).entryList();
    QList<QKeySequence> bound;
    for (const QShortcut* shortcut : frame->findChildren<QShortcut*>())
        bound << shortcut->key();
    for (const auto& [key, id] : keys) {
        SCOPED_TRACE(testing::Message() << "command " << id);
        EXPECT_TRUE(bound.contains(QKeySequence(key))); // the key is taken, and goes nowhere
        CCmdUI probe(id);
        EXPECT_FALSE(frame->OnCmdMsg(id, &probe)); // nobody handles it
        Press(key);
        EXPECT_TRUE(frame->isVisible());
    }
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(m_app->GetDocTemplate()->GetDocument(), doc);
    EXPECT_TRUE(m_app->GetDocTemplate()->GetPathName().isEmpty()); // still untitled
    EXPECT_TRUE(frame->GetToolBar()->isVisible());
    EXPECT_TRUE(frame->GetStatusBar()->isVisible());
    EXPECT_EQ(QDir(m_temp.path()).entryList(), entries);
}

TEST_F(FileCommandsTest, RecentFilesSurviveARestartNewestFirstFourAtMost) {
    CMainFrame* frame = StartActive();
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
        m_dialogAnswer = MakeFile(name);
        Press(Qt::CTRL | Qt::Key_O);
    }
    m_dialogAnswer = TempPath("c.txt"); // listed already: moves to the front
    Press(Qt::CTRL | Qt::Key_O);
    const QStringList expected{TempPath("c.txt"), TempPath("e.txt"), TempPath("d.txt"),
                               TempPath("b.txt")};
    EXPECT_EQ(m_app->GetRecentFileList()->Files(), expected);
    m_app->ExitInstance();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    ASSERT_FALSE(StartApp().has_value());
    EXPECT_EQ(m_app->GetRecentFileList()->Files(), expected);
    EXPECT_EQ(m_app->GetRecentFileList()->GetSize(), 4);
}

} // namespace
