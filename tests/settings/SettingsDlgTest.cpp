// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog driven as a user would: its layout, the famous showers, OK and Cancel, and
// the refusal of bad numbers.
#include "settings/SettingsDlg.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/MessageBox.h"
#include "res/Resource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fields the view fills in for its start state (8 h 25 m, 3 degrees south; 9 h 59 m, 22
// degrees north; radius 38; 20 per minute).
CSettingsFields StartFields() {
    CSettingsFields f;
    f.m_centerDegrees = 3;
    f.m_radiantDegrees = 22;
    f.m_perMinute = 20;
    f.m_radiusDegrees = 38;
    f.m_centerHours = 8;
    f.m_radiantHours = 9;
    f.m_centerSouth = 1;
    f.m_radiantSouth = 0;
    f.m_centerMinutes = 25;
    f.m_radiantMinutes = 59;
    return f;
}

bool operator==(const CSettingsFields& a, const CSettingsFields& b) {
    return a.m_centerDegrees == b.m_centerDegrees && a.m_radiantDegrees == b.m_radiantDegrees &&
           a.m_perMinute == b.m_perMinute && a.m_radiusDegrees == b.m_radiusDegrees &&
           a.m_centerHours == b.m_centerHours && a.m_radiantHours == b.m_radiantHours &&
           a.m_centerSouth == b.m_centerSouth && a.m_radiantSouth == b.m_radiantSouth &&
           a.m_centerMinutes == b.m_centerMinutes && a.m_radiantMinutes == b.m_radiantMinutes;
}

class SettingsDlgTest : public ::testing::Test {
protected:
    SettingsDlgTest() {
        SetMessageBoxHook([this](const QString& text, unsigned) {
            messages.push_back(text);
            return int(IDOK);
        });
        Reset();
    }
    ~SettingsDlgTest() override { SetMessageBoxHook({}); }

    // A new dialog holding the start fields: a dialog object runs once, as in the program.
    void Reset() {
        dlg = std::make_unique<CSettingsDlg>();
        dlg->SetFields(StartFields());
    }

    // Runs the dialog modally; `user` acts while it is open. A dialog the user left open is
    // closed with 0, so that a failing test still ends.
    int Run(const std::function<void()>& user) {
        QTimer::singleShot(0, dlg.get(), [this, user] {
            user();
            if (dlg->isVisible())
                dlg->EndDialog(0);
        });
        return dlg->DoModal();
    }

    QLineEdit* Edit(unsigned id) { return qobject_cast<QLineEdit*>(dlg->GetDlgItem(id)); }
    QCheckBox* Check(unsigned id) { return qobject_cast<QCheckBox*>(dlg->GetDlgItem(id)); }
    QComboBox* Showers() { return qobject_cast<QComboBox*>(dlg->GetDlgItem(IDC_FAMOUS_SHOWERS)); }
    void Click(unsigned id) { qobject_cast<QPushButton*>(dlg->GetDlgItem(id))->click(); }
    void Choose(int row) {
        Showers()->setCurrentIndex(row);
        emit Showers()->activated(row);
    }
    // What the two coordinate groups show: hours, minutes, degrees, south, centre then radiant.
    std::vector<std::string> Groups() {
        auto t = [this](unsigned id) { return Edit(id)->text().toStdString(); };
        auto c = [this](unsigned id) { return std::string(Check(id)->isChecked() ? "S" : "N"); };
        return {t(IDC_CENTER_HOURS),    t(IDC_CENTER_MINUTES), t(IDC_CENTER_DEGREES),
                c(IDC_CENTER_SOUTH),    t(IDC_RADIANT_HOURS),  t(IDC_RADIANT_MINUTES),
                t(IDC_RADIANT_DEGREES), c(IDC_RADIANT_SOUTH)};
    }

    std::unique_ptr<CSettingsDlg> dlg;
    std::vector<QString> messages;
};

} // namespace

TEST_F(SettingsDlgTest, LayoutFollowsTheTemplateInPixels) {
    struct Row {
        unsigned id;
        const char* kind;
        QRect rect;
    };
    // Dialog units times 6/4 across and 12/8 down (the Ming face's base units), rounded half up.
    const Row rows[] = {
        {1, "Def", {23, 210, 75, 21}},      {2, "Push", {168, 210, 75, 21}},
        {1026, "Edit", {51, 24, 33, 21}},   {1027, "Edit", {69, 96, 39, 21}},
        {1028, "Edit", {219, 24, 30, 21}},  {1029, "Edit", {219, 56, 30, 21}},
        {1030, "Edit", {173, 171, 33, 21}}, {1031, "Edit", {54, 56, 35, 21}},
        {0, "Group", {11, 11, 150, 78}},    {0, "Group", {174, 11, 141, 137}},
        {0, "Label", {24, 33, 26, 12}},     {0, "Label", {24, 62, 26, 12}},
        {0, "Label", {194, 33, 26, 12}},    {0, "Label", {194, 62, 26, 12}},
        {0, "Label", {170, 156, 51, 12}},   {0, "Label", {111, 101, 12, 12}},
        {0, "Label", {11, 99, 50, 12}},     {0, "Label", {209, 177, 89, 12}},
        {0, "Label", {86, 24, 12, 12}},     {0, "Label", {92, 56, 8, 12}},
        {0, "Label", {251, 24, 12, 12}},    {0, "Label", {251, 56, 8, 12}},
        {1034, "Check", {260, 62, 48, 15}}, {1035, "Check", {102, 62, 48, 15}},
        {1036, "Edit", {98, 24, 30, 21}},   {0, "Label", {131, 24, 12, 12}},
        {1037, "Edit", {263, 24, 33, 21}},  {0, "Label", {299, 24, 12, 12}},
        {1040, "Combo", {197, 117, 80, 0}}, {0, "Label", {203, 96, 62, 12}},
    };
    EXPECT_EQ(dlg->windowTitle(), QString("參數設置"));
    EXPECT_EQ(dlg->size(), QSize(323, 242));
    const QList<QWidget*> controls = dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 30);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i + 1);
        QWidget* w = controls[i];
        const Row& r = rows[i];
        EXPECT_EQ(GetDlgCtrlID(w), r.id);
        const std::string kind = r.kind;
        const std::string cls = w->metaObject()->className();
        if (kind == "Def" || kind == "Push") {
            ASSERT_EQ(cls, "QPushButton");
            EXPECT_EQ(qobject_cast<QPushButton*>(w)->isDefault(), kind == "Def");
        } else {
            const char* expected = kind == "Edit"    ? "QLineEdit"
                                   : kind == "Group" ? "QGroupBox"
                                   : kind == "Label" ? "QLabel"
                                   : kind == "Check" ? "QCheckBox"
                                                     : "QComboBox";
            EXPECT_EQ(cls, expected);
        }
        if (kind == "Combo") { // one line high; the template's 110 units are its list
            EXPECT_EQ(w->geometry().topLeft(), r.rect.topLeft());
            EXPECT_EQ(w->width(), r.rect.width());
        } else {
            EXPECT_EQ(w->geometry(), r.rect);
        }
        if (kind == "Edit") {
            EXPECT_NE(qobject_cast<QLineEdit*>(w)->validator(), nullptr);
        }
    }
}

// Each of the eight number edits takes the focus from a mouse click in its middle, as a user
// would give it (the group boxes lie over four of them), and takes what is typed.
TEST_F(SettingsDlgTest, EveryEditTakesTheFocusFromAClickAndTakesTyping) {
    const unsigned edits[] = {IDC_CENTER_HOURS,  IDC_CENTER_MINUTES,  IDC_CENTER_DEGREES,
                              IDC_RADIANT_HOURS, IDC_RADIANT_MINUTES, IDC_RADIANT_DEGREES,
                              IDC_RADIUS,        IDC_FREQUENCY};
    std::vector<std::string> focused, typed;
    Run([&] {
        dlg->activateWindow();
        QApplication::processEvents();
        for (unsigned id : edits) {
            QLineEdit* edit = Edit(id);
            const QPoint middle = edit->mapTo(dlg.get(), edit->rect().center());
            // The click goes where the window system would deliver it: to the topmost child under
            // the point.
            QWidget* target = dlg->childAt(middle);
            ASSERT_NE(target, nullptr) << id;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dlg.get(), middle));
            focused.push_back(QApplication::focusWidget() == edit ? "focus" : "no focus");
            edit->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), "7");
            typed.push_back(edit->text().toStdString());
        }
    });
    EXPECT_EQ(focused, std::vector<std::string>(8, "focus"));
    EXPECT_EQ(typed, std::vector<std::string>(8, "7"));
}

TEST_F(SettingsDlgTest, OpensWithTheFieldsAndSixShowersNoneSelected) {
    std::vector<std::string> groups;
    QStringList names;
    int selection = 0;
    QString comboText = "?";
    QWidget* focus = nullptr;
    Run([&] {
        groups = Groups();
        for (int i = 0; i < Showers()->count(); ++i)
            names << Showers()->itemText(i);
        selection = dlg->m_showerCombo.GetCurSel();
        comboText = Showers()->currentText();
        focus = dlg->focusWidget();
        EXPECT_EQ(Edit(IDC_RADIUS)->text(), QString("38"));
        EXPECT_EQ(Edit(IDC_FREQUENCY)->text(), QString("20"));
        Click(IDCANCEL);
    });
    EXPECT_EQ(groups, (std::vector<std::string>{"8", "25", "3", "S", "9", "59", "22", "N"}));
    EXPECT_EQ(names, QStringList({"寶瓶座", "金牛座", "獅子座", "天龍座", "天琴座", "英仙座"}));
    EXPECT_EQ(selection, CB_ERR);
    EXPECT_EQ(comboText, QString());
    EXPECT_EQ(focus, dlg->GetDlgItem(IDOK));
}

TEST_F(SettingsDlgTest, OkWithoutEditsKeepsEveryField) {
    EXPECT_EQ(Run([&] { Click(IDOK); }), int(IDOK));
    EXPECT_TRUE(dlg->GetFields() == StartFields());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDlgTest, ShowerFillsBothGroupsAndPutsTypedNumbersBack) {
    struct Case {
        int row;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {5, {"3", "0", "57", "N", "3", "0", "57", "N"}},   // 英仙座
        {0, {"22", "20", "2", "S", "22", "20", "2", "S"}}, // 寶瓶座
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Reset();
        std::vector<std::string> shown;
        QString rate, radius;
        EXPECT_EQ(Run([&] {
                      Edit(IDC_FREQUENCY)->setText("45");
                      Edit(IDC_RADIUS)->setText("");
                      Choose(c.row);
                      shown = Groups();
                      rate = Edit(IDC_FREQUENCY)->text();
                      radius = Edit(IDC_RADIUS)->text();
                      Click(IDOK);
                  }),
                  int(IDOK));
        EXPECT_EQ(shown, c.groups);
        EXPECT_EQ(rate, QString("20"));
        EXPECT_EQ(radius, QString("38"));
        EXPECT_EQ(dlg->m_centerHours, std::stoi(c.groups[0]));
        EXPECT_EQ(dlg->m_radiantDegrees, std::stoi(c.groups[6]));
        EXPECT_EQ(dlg->m_radiantSouth, c.groups[7] == "S" ? 1 : 0);
        EXPECT_EQ(dlg->m_perMinute, 20);
    }
}

// Enter after the typed name goes to OK; it does not choose the shower of that name.
TEST_F(SettingsDlgTest, TypingAShowerNameSelectsNothing) {
    EXPECT_EQ(Run([&] {
                  QLineEdit* edit = Showers()->lineEdit();
                  for (QChar ch : QString("英仙座")) {
                      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                      QApplication::sendEvent(edit, &key);
                  }
                  EXPECT_EQ(edit->text(), QString("英仙座"));
                  EXPECT_EQ(dlg->m_showerCombo.GetCurSel(), CB_ERR);
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QApplication::sendEvent(edit, &enter);
                  EXPECT_EQ(dlg->m_showerCombo.GetCurSel(), CB_ERR);
              }),
              int(IDOK));
    EXPECT_TRUE(dlg->GetFields() == StartFields());
}

TEST_F(SettingsDlgTest, CancelChangesNoField) {
    EXPECT_EQ(Run([&] {
                  Edit(IDC_CENTER_HOURS)->setText("12");
                  Check(IDC_RADIANT_SOUTH)->setChecked(true);
                  Edit(IDC_FREQUENCY)->setText("7");
                  Click(IDCANCEL);
              }),
              int(IDCANCEL));
    EXPECT_TRUE(dlg->GetFields() == StartFields());
    EXPECT_TRUE(messages.empty());
}

// Bad numbers are refused one at a time in the exchange order; the field gets the focus and the
// dialog stays open until every field is good.
TEST_F(SettingsDlgTest, BadNumbersAreRefusedInExchangeOrderWithTheFocusOnThem) {
    struct Step {
        unsigned id;
        const char* text;
        const char* message; // the message for the first bad field after this step, or null
        unsigned focus;
    };
    const Step steps[] = {
        {IDC_CENTER_HOURS, "24", "請輸入一個介於 0 和 23 之間的整數。", IDC_CENTER_HOURS},
        // The radius comes before the hours in the exchange, though after them on screen.
        {IDC_RADIUS, "", "請輸入一個整數。", IDC_RADIUS},
        {IDC_RADIUS, "181", "請輸入一個介於 1 和 180 之間的整數。", IDC_RADIUS},
        {IDC_RADIUS, "180", "請輸入一個介於 0 和 23 之間的整數。", IDC_CENTER_HOURS},
        {IDC_CENTER_HOURS, "23", nullptr, 0},
    };
    std::vector<bool> open;
    std::vector<QWidget*> focus;
    EXPECT_EQ(Run([&] {
                  Edit(IDC_FREQUENCY)->setText("0");
                  Click(IDOK);
                  EXPECT_EQ(messages.back(), QString("請輸入一個介於 1 和 60 之間的整數。"));
                  EXPECT_EQ(dlg->focusWidget(), dlg->GetDlgItem(IDC_FREQUENCY));
                  Edit(IDC_FREQUENCY)->setText("60");
                  Edit(IDC_CENTER_MINUTES)->setText("60"); // minutes accept 60
                  for (const Step& s : steps) {
                      SCOPED_TRACE(s.text);
                      const std::size_t before = messages.size();
                      Edit(s.id)->setText(s.text);
                      Click(IDOK);
                      if (!s.message) {
                          EXPECT_EQ(messages.size(), before);
                          return;
                      }
                      ASSERT_EQ(messages.size(), before + 1);
                      EXPECT_EQ(messages.back(), QString(s.message));
                      EXPECT_EQ(dlg->focusWidget(), dlg->GetDlgItem(s.focus));
                      EXPECT_TRUE(dlg->isVisible());
                  }
              }),
              int(IDOK));
    EXPECT_EQ(dlg->m_perMinute, 60);
    EXPECT_EQ(dlg->m_radiusDegrees, 180);
    EXPECT_EQ(dlg->m_centerHours, 23);
    EXPECT_EQ(dlg->m_centerMinutes, 60);
}

TEST_F(SettingsDlgTest, TwentyFourHoursShownAfterARollOverAreRefused) {
    CSettingsFields f = StartFields();
    f.m_centerHours = 24;
    f.m_centerMinutes = 0;
    dlg->SetFields(f);
    EXPECT_EQ(Run([&] {
                  EXPECT_EQ(Edit(IDC_CENTER_HOURS)->text(), QString("24"));
                  Click(IDOK);
                  EXPECT_TRUE(dlg->isVisible());
                  Click(IDCANCEL);
              }),
              int(IDCANCEL));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString("請輸入一個介於 0 和 23 之間的整數。"));
}
