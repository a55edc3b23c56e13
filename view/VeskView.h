#pragma once
// The chart view of the document: for now a black client area that handles no command.

#include "platform/ui/CmdTarget.h"

#include <QWidget>

class CVeskDoc;

class CVeskView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CVeskView(CVeskDoc* document, QWidget* parent = nullptr);

    CVeskDoc* GetDocument() const { return m_document; }
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

private:
    CVeskDoc* m_document;
};
