#pragma once
// The parameter settings dialog: view centre, field radius, radiant and meteor rate as whole
// numbers, or one of the famous showers for both the centre and the radiant.

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "settings/SettingsConversion.h"

class CSettingsDlg : public CDialog {
public:
    explicit CSettingsDlg(QWidget* parent = nullptr);
    ~CSettingsDlg() override;

    // The ten numbers at once, for the conversions of SettingsConversion.h.
    void SetFields(const CSettingsFields& fields);
    CSettingsFields GetFields() const;

    CComboBox m_showerCombo;
    int m_centerDegrees = 0;
    int m_radiantDegrees = 0;
    int m_perMinute = 0;
    int m_radiusDegrees = 0;
    int m_centerHours = 0;
    int m_radiantHours = 0;
    int m_centerSouth = 0;
    int m_radiantSouth = 0;
    int m_centerMinutes = 0;
    int m_radiantMinutes = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(unsigned id, unsigned code) override;

    void OnShowerEditUpdate();
    void OnShowerSelChange();

private:
    static const CDialogNotifyEntry<CSettingsDlg> kMessageMap[2];
};
