// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts and picture, the two address buttons and closing it, with the makers'
// addresses given and without them.
#include "OpenedAddresses.h"

#include "app/AboutDlg.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/ResourceStrings.h"
#include "res/Resource.h"
#include "res/StringTable.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <vector>

namespace {

const CMakerAddresses kAddresses = {QStringLiteral("https://example.org/vesk"),
                                    QStringLiteral("someone@example.org")};

QPushButton* Button(QWidget* dlg, unsigned id) {
    return qobject_cast<QPushButton*>(GetDescendantWindow(dlg, id));
}

// Clicks `ids` in turn while the box runs, noting whether it is still open after each, then OK.
std::vector<bool> ClickWhileOpen(CAboutDlg& dlg, const std::vector<unsigned>& ids) {
    std::vector<bool> openAfter;
    QTimer::singleShot(0, &dlg, [&] {
        for (unsigned id : ids) {
            Button(&dlg, id)->click();
            openAfter.push_back(dlg.isVisible());
        }
        Button(&dlg, IDOK)->click();
    });
    EXPECT_EQ(dlg.DoModal(), int(IDOK));
    return openAfter;
}

// The desktop's data folders pointed at folders of the test's own while the object lives.
class DataFolders {
public:
    DataFolders() : m_home(qgetenv("XDG_DATA_HOME")), m_dirs(qgetenv("XDG_DATA_DIRS")) {
        // The box's texts for missing addresses come from the string table, which the
        // application object registers in the program.
        SetStringTable(kStringTable, kStringTableSize);
        qputenv("XDG_DATA_HOME", m_temp.filePath("home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", m_temp.filePath("dirs").toLocal8Bit());
    }
    ~DataFolders() {
        qputenv("XDG_DATA_HOME", m_home);
        qputenv("XDG_DATA_DIRS", m_dirs);
    }
    // Installs a documentation page in the data folders; returns its path.
    QString AddPage() {
        const QString dir = m_temp.filePath("dirs/doc/vesk");
        QDir().mkpath(dir);
        QFile page(dir + "/index.html");
        page.open(QIODevice::WriteOnly);
        page.write("<html></html>");
        return page.fileName();
    }

private:
    QTemporaryDir m_temp;
    QByteArray m_home, m_dirs;
};

} // namespace

TEST(AboutDlg, ButtonsOpenTheAddressesAndLeaveTheBoxOpen) {
    OpenedAddresses opened;
    CAboutDlg dlg(nullptr, kAddresses);
    EXPECT_EQ(ClickWhileOpen(dlg, {IDC_WEBPAGE, IDC_EMAIL, IDC_WEBPAGE}),
              (std::vector<bool>{true, true, true}));
    const QString web = "https://example.org/vesk";
    EXPECT_EQ(opened.urls, (std::vector<QString>{web, "mailto:someone@example.org", web}));
}

TEST(AboutDlg, ShowsNameVersionAndTheAddressesOnItsButtons) {
    CAboutDlg dlg(nullptr, kAddresses);
    EXPECT_EQ(dlg.windowTitle(), QString("關於“Orvane”"));
    EXPECT_EQ(dlg.size(), QSize(353, 299)); // 235 x 199 dialog units
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        labels << l->text();
    EXPECT_TRUE(labels.contains("Orvane 1.3 bata 版"));
    EXPECT_TRUE(labels.contains("如果您發現了本軟體的錯誤或您有好的建議請到"));
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(Button(&dlg, IDC_EMAIL)->text(), QStringLiteral("E-mail：someone@example.org"));
        EXPECT_EQ(Button(&dlg, IDC_WEBPAGE)->text(), QStringLiteral("網站：example.org/vesk"));
        EXPECT_TRUE(Button(&dlg, IDOK)->isDefault());
        // The Chinese texts fit the box as laid out: it keeps its size.
        EXPECT_EQ(dlg.size(), QSize(353, 299));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(AboutDlg, WithoutAddressesTheWebButtonOpensTheInstalledPageAndMailIsOff) {
    DataFolders folders;
    const QString page = folders.AddPage();
    OpenedAddresses opened;
    CAboutDlg dlg(nullptr, CMakerAddresses{});
    QString mailTip;
    bool mailEnabled = true;
    QTimer::singleShot(0, &dlg, [&] {
        mailEnabled = Button(&dlg, IDC_EMAIL)->isEnabled();
        mailTip = Button(&dlg, IDC_EMAIL)->toolTip();
    });
    EXPECT_EQ(ClickWhileOpen(dlg, {IDC_WEBPAGE, IDC_EMAIL}), (std::vector<bool>{true, true}));
    EXPECT_EQ(opened.urls, (std::vector<QString>{QUrl::fromLocalFile(page).toString()}));
    EXPECT_FALSE(mailEnabled);
    EXPECT_EQ(mailTip, QStringLiteral("這個版本的 vesk 在建置時沒有設定電子郵件地址。"));
    EXPECT_EQ(Button(&dlg, IDC_EMAIL)->text(), QStringLiteral("E-mail：未設定"));
    EXPECT_EQ(Button(&dlg, IDC_WEBPAGE)->text(), QStringLiteral("網站：本機說明文件"));
}

TEST(AboutDlg, WithNeitherAWebSiteNorAnInstalledPageTheWebButtonIsOff) {
    DataFolders folders;
    OpenedAddresses opened;
    CAboutDlg dlg(nullptr, CMakerAddresses{});
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_FALSE(Button(&dlg, IDC_WEBPAGE)->isEnabled());
        EXPECT_FALSE(Button(&dlg, IDC_WEBPAGE)->toolTip().isEmpty());
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(opened.urls.empty());
}

TEST(AboutDlg, PictureShowsTheSplashBitmapAtItsOwnSize) {
    CAboutDlg dlg;
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels.back()->geometry(), QRect(45, 32, 190, 177));
    CBitmap splash;
    ASSERT_TRUE(splash.LoadBitmap(IDB_SPLASH));
    EXPECT_EQ(labels.back()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              splash.Image());
}

TEST(AboutDlg, ShowAboutBoxRunsTheBoxUntilOk) {
    OpenedAddresses opened;
    int rounds = 0;
    QTimer::singleShot(0, [&] {
        ++rounds;
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QString("關於“Orvane”"));
        Button(box, IDOK)->click();
    });
    ShowAboutBox(nullptr);
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(opened.urls.empty());
}
