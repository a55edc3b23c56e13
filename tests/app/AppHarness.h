#pragma once
// A started application on the fixture catalogue, in an empty current directory, with its
// message boxes and file dialogs answered by the test and its settings starting empty. The
// settings live under a home of the test's own, so that suites running side by side never share
// them.

#include "app/MainFrame.h"
#include "app/VeskApp.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/LockKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class AppHarness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_temp.path());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_temp.filePath("home").toLocal8Bit());
        ASSERT_FALSE(QFile::exists(ProfilePath("Local AppWizard-Generated Applications", "vesk")));
        SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages << text;
            return 1;
        });
        SetFileDialogHook([this](FileDialogMode mode, const QString&) {
            m_dialogs.push_back(mode);
            return m_dialogAnswer;
        });
    }

    void TearDown() override {
        m_app.reset();
        SetMessageBoxHook({});
        SetFileDialogHook({});
        SetLockKeyReader({});
        QDir::setCurrent(m_oldCurrent);
        qputenv("HOME", m_oldHome);
    }

    static DocumentFactory CatalogueIn(const QString& dir) {
        return [dir] {
            return std::make_unique<CVeskDoc>(std::vector<std::string>{dir.toStdString()});
        };
    }

    // Starts a new application object with `args` after the program name; on the fixture
    // catalogue unless another factory is given.
    std::optional<int> StartApp(const QStringList& args = {},
                                DocumentFactory factory = CatalogueIn(VESK_FIXTURES_DIR
                                                                      "/tiny-catalogue")) {
        m_app = std::make_unique<CVeskApp>();
        m_app->SetDocumentFactory(std::move(factory));
        return m_app->Start(QStringList{"vesk"} + args);
    }

    // Starts on the fixture catalogue and waits until the main window takes keys.
    CMainFrame* StartActive() {
        if (StartApp().has_value())
            return nullptr;
        CMainFrame* frame = m_app->GetMainFrame();
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame) ? frame : nullptr;
    }

    void Press(QKeyCombination keys) {
        QTest::keyClick(m_app->GetMainFrame(), keys.key(), keys.keyboardModifiers());
    }

    QString TempPath(const QString& name) const { return m_temp.filePath(name); }

    QTemporaryDir m_temp;
    QString m_oldCurrent;
    QByteArray m_oldHome;
    std::unique_ptr<CVeskApp> m_app;
    QStringList m_messages;
    std::vector<FileDialogMode> m_dialogs;
    QString m_dialogAnswer;
};
