// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/ReportDlg.h"

#include "observe/Meteor.h"
#include "observe/ObservationRun.h"
#include "platform/core/Big5.h"
#include "platform/core/CFormat.h"
#include "platform/ui/DataExchange.h"
#include "res/DialogTemplates.h"
#include "res/ReportStrings.h"
#include "res/Resource.h"
#include "res/ViewTexts.h"
#include "sky/Star.h"
#include "sky/VeskDoc.h"

#include <QCoreApplication>

namespace {

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

CReportDlg::CReportDlg(QWidget* parent, CVeskDoc* doc, const CObservationRun* run, CRect rect)
    : CDialog(LoadDialogTemplate(IDD_REPORT), parent), m_pDoc(doc), m_pRun(run), m_rect(rect) {}

CReportDlg::~CReportDlg() = default;

void CReportDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_REPORT_LIST, m_list);
}

bool CReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    int column = 0;
    for (const CReportColumn& c : kReportColumns) {
        m_list.InsertColumn(column, QCoreApplication::translate("Report", c.heading), LVCFMT_LEFT,
                            c.width, column);
        ++column;
    }
    const auto& meteors = m_pRun->Meteors();
    int row = 0;
    for (auto it = meteors.rbegin(); it != meteors.rend(); ++it, ++row) {
        const CMeteor& m = **it;
        m_list.InsertItem(row, FromUtf8(m.m_time.Format(kClockFormat).bytes()));
        m_list.SetItemText(row, 1, DescribePoint(m.m_start));
        m_list.SetItemText(row, 2, DescribePoint(m.m_end));
        m_list.SetItemText(row, 3, FromUtf8(FormatC("%d", m.m_magnitude)));
        if (m.m_hasTrain == 1)
            m_list.SetItemText(row, 4, QCoreApplication::translate("Report", kReportTrainText));
    }
    return true;
}

QString CReportDlg::DescribePoint(CPoint p) const {
    const CStar* star = m_rect.PtInRect(p) ? m_pDoc->FindNearestStar(p.x, p.y, m_rect) : nullptr;
    if (!star)
        return QStringLiteral("-");
    return FromUtf8(Big5ToUtf8((star->m_name + " " + star->m_extraName).bytes()));
}
