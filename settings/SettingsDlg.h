// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameter settings dialog: view centre, field radius, radiant and meteor rate as whole
// numbers, or one of the famous showers for both the centre and the radiant.

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "settings/SettingsConversion.h"

// The ten numbers the dialog exchanges with its fields are those of CSettingsFields, under the
// same names, so the conversions of SettingsConversion.h take and give them whole.
class CSettingsDlg : public CDialog, public CSettingsFields {
public:
    explicit CSettingsDlg(QWidget* parent = nullptr);
    ~CSettingsDlg() override;

    void SetFields(const CSettingsFields& fields) { static_cast<CSettingsFields&>(*this) = fields; }
    CSettingsFields GetFields() const { return *this; }

    CComboBox m_showerCombo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(unsigned id, unsigned code) override;

    void OnShowerEditUpdate();
    void OnShowerSelChange();

private:
    static const CDialogNotifyEntry<CSettingsDlg> kMessageMap[2];
};
