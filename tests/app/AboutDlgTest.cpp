// The About box: its texts and picture, the two address buttons and closing it.
#include "OpenedAddresses.h"

#include "app/AboutDlg.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/ui/ControlId.h"
#include "res/DialogTemplates.h"
#include "res/Resource.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <vector>

namespace {

QPushButton* Button(QWidget* dlg, unsigned id) {
    return qobject_cast<QPushButton*>(GetDescendantWindow(dlg, id));
}

} // namespace

TEST(AboutDlg, ButtonsOpenTheAddressesAndLeaveTheBoxOpen) {
    OpenedAddresses opened;
    CAboutDlg dlg;
    std::vector<bool> openAfter;
    QTimer::singleShot(0, &dlg, [&] {
        Button(&dlg, IDC_WEBPAGE)->click();
        openAfter.push_back(dlg.isVisible());
        Button(&dlg, IDC_EMAIL)->click();
        Button(&dlg, IDC_WEBPAGE)->click();
        openAfter.push_back(dlg.isVisible());
        Button(&dlg, IDOK)->click();
    });
    EXPECT_EQ(dlg.DoModal(), int(IDOK));
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true}));
    const QString web = QString::fromUtf8(MAKER_WEB_PAGE);
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(MAKER_EMAIL);
    EXPECT_EQ(opened.urls, (std::vector<QString>{web, mail, web}));
    EXPECT_TRUE(web.startsWith("https://"));
    EXPECT_TRUE(QString::fromUtf8(MAKER_EMAIL).contains('@'));
}

TEST(AboutDlg, ShowsNameVersionAndTheAddressesOnItsButtons) {
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QString("關於“Orvane”"));
    EXPECT_EQ(dlg.size(), QSize(353, 299)); // 235 x 199 dialog units
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        labels << l->text();
    EXPECT_TRUE(labels.contains("Orvane 1.3 bata 版"));
    EXPECT_TRUE(labels.contains("如果您發現了本軟體的錯誤或您有好的建議請到"));
    const QString email = Button(&dlg, IDC_EMAIL)->text();
    EXPECT_EQ(email, QStringLiteral("E-mail：") + QString::fromUtf8(MAKER_EMAIL));
    EXPECT_TRUE(QString::fromUtf8(MAKER_WEB_PAGE)
                    .endsWith(Button(&dlg, IDC_WEBPAGE)->text().section(QStringLiteral("："), 1)));
    EXPECT_TRUE(Button(&dlg, IDOK)->isDefault());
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
