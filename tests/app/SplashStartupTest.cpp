// SPDX-License-Identifier: GPL-3.0-or-later
// The splash during start-up: it stands centred and painted while the catalogue loads, and is
// gone once start-up ends, whether the catalogue loaded or not.
#include "AppHarness.h"

#include "app/SplashWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The splash windows that exist now, shown or not.
std::vector<CSplashWnd*> SplashWindows() {
    std::vector<CSplashWnd*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<CSplashWnd*>(w))
            found.push_back(splash);
    return found;
}

// Counts the paints of splash windows.
class CSplashPaints : public QObject {
public:
    CSplashPaints() { qApp->installEventFilter(this); }
    ~CSplashPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<CSplashWnd*>(watched))
            ++count;
        return false;
    }
};

// What the splash looked like at the moment the catalogue was asked for.
struct CSplashAtLoad {
    int visible = 0;
    QRect geometry;
    int paints = 0;
};

class SplashStartupTest : public AppHarness {
protected:
    // Loads the catalogue in `dir`, first noting the splash windows on screen.
    DocumentFactory LoadNoting(const QString& dir) {
        return [this, load = CatalogueIn(dir)] {
            for (CSplashWnd* splash : SplashWindows()) {
                if (splash->isVisible()) {
                    ++m_atLoad.visible;
                    m_atLoad.geometry = splash->geometry();
                }
            }
            m_atLoad.paints = m_paints.count;
            return load();
        };
    }

    CSplashPaints m_paints;
    CSplashAtLoad m_atLoad;
};

TEST_F(SplashStartupTest, StandsWhileTheCatalogueLoadsAndIsGoneAfterStartUp) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const CRect r = SplashRect(screen.width(), screen.height(), 190, 177);
    struct Case {
        const char* name;
        QString catalogue;
        std::optional<int> status;
    };
    const Case cases[] = {
        {"catalogue loads", VESK_FIXTURES_DIR "/tiny-catalogue", std::nullopt},
        {"catalogue missing", m_temp.path(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_atLoad = {};
        EXPECT_EQ(StartApp({}, LoadNoting(c.catalogue)), c.status);
        EXPECT_EQ(m_atLoad.visible, 1);
        EXPECT_EQ(m_atLoad.geometry, QRect(r.left, r.top, r.Width(), r.Height()));
        EXPECT_GE(m_atLoad.paints, 1); // painted before the load, as nothing paints during it
        EXPECT_TRUE(SplashWindows().empty());
        QCoreApplication::processEvents();
        EXPECT_TRUE(SplashWindows().empty());
    }
    EXPECT_EQ(m_messages.size(), 1); // the missing catalogue's
}

} // namespace
