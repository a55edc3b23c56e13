// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsDlg.h"

#include "platform/ui/DataExchange.h"
#include "res/DialogTemplates.h"
#include "res/Resource.h"
#include "settings/FamousShowers.h"

#include <QCoreApplication>

const CDialogNotifyEntry<CSettingsDlg> CSettingsDlg::kMessageMap[2] = {
    {CBN_EDITUPDATE, IDC_FAMOUS_SHOWERS, &CSettingsDlg::OnShowerEditUpdate},
    {CBN_SELCHANGE, IDC_FAMOUS_SHOWERS, &CSettingsDlg::OnShowerSelChange},
};

CSettingsDlg::CSettingsDlg(QWidget* parent) : CDialog(LoadDialogTemplate(IDD_SETTINGS), parent) {}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_FAMOUS_SHOWERS, m_showerCombo);
    DDX_Text(pDX, IDC_CENTER_DEGREES, m_centerDegrees);
    DDV_MinMaxInt(pDX, m_centerDegrees, 0, 90);
    DDX_Text(pDX, IDC_RADIANT_DEGREES, m_radiantDegrees);
    DDV_MinMaxInt(pDX, m_radiantDegrees, 0, 90);
    DDX_Text(pDX, IDC_FREQUENCY, m_perMinute);
    DDV_MinMaxInt(pDX, m_perMinute, 1, 60);
    DDX_Text(pDX, IDC_RADIUS, m_radiusDegrees);
    DDV_MinMaxInt(pDX, m_radiusDegrees, 1, 180);
    DDX_Text(pDX, IDC_CENTER_HOURS, m_centerHours);
    DDV_MinMaxInt(pDX, m_centerHours, 0, 23);
    DDX_Text(pDX, IDC_RADIANT_HOURS, m_radiantHours);
    DDV_MinMaxInt(pDX, m_radiantHours, 0, 23);
    DDX_Check(pDX, IDC_CENTER_SOUTH, m_centerSouth);
    DDX_Check(pDX, IDC_RADIANT_SOUTH, m_radiantSouth);
    // Minutes accept 60 as well.
    DDX_Text(pDX, IDC_CENTER_MINUTES, m_centerMinutes);
    DDV_MinMaxInt(pDX, m_centerMinutes, 0, 60);
    DDX_Text(pDX, IDC_RADIANT_MINUTES, m_radiantMinutes);
    DDV_MinMaxInt(pDX, m_radiantMinutes, 0, 60);
}

bool CSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const CFamousShower& shower : kFamousShowers)
        m_showerCombo.AddString(QCoreApplication::translate("FamousShowers", shower.m_name));
    return true;
}

bool CSettingsDlg::OnCommand(unsigned id, unsigned code) {
    return DispatchDialogNotify(this, kMessageMap, id, code) || CDialog::OnCommand(id, code);
}

// Typing into the list's edit field selects nothing and is never read.
void CSettingsDlg::OnShowerEditUpdate() {
    static_cast<void>(m_showerCombo.GetCurSel());
}

// A chosen shower fills both groups; then every field is written back into its control, which
// also replaces whatever was typed since the fields were last written.
void CSettingsDlg::OnShowerSelChange() {
    const int row = m_showerCombo.GetCurSel();
    if (row >= 0 && row < static_cast<int>(kFamousShowers.size())) {
        const CFamousShower& s = kFamousShowers[row];
        m_centerHours = m_radiantHours = s.m_hours;
        m_centerMinutes = m_radiantMinutes = s.m_minutes;
        m_centerDegrees = m_radiantDegrees = s.m_degrees;
        m_centerSouth = m_radiantSouth = s.m_south;
    }
    UpdateData(false);
}
