// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A status bar of fixed panes. Each pane has an indicator id (0 for a pane that the program writes
// itself), a style and a width in pixels; a pane with an id shows that id's string while its
// update handler enables it (the key indicators show their text while the key lock is on).

#include "platform/core/CString.h"

#include <QStatusBar>
#include <vector>

class CCmdTarget;
class QLabel;

// Pane styles.
constexpr unsigned SBPS_NORMAL = 0x0;
constexpr unsigned SBPS_NOBORDERS = 0x1;
constexpr unsigned SBPS_STRETCH = 0x2;  // takes the room the other panes leave
constexpr unsigned SBPS_DISABLED = 0x4; // the text is not shown

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // Replaces the panes by `count` panes with the given ids. A first pane of id 0 stretches and
    // has no border; a pane with an id is as wide as its string and starts disabled.
    bool SetIndicators(const unsigned* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }

    void GetPaneInfo(int index, unsigned& id, unsigned& style, int& width) const;
    void SetPaneInfo(int index, unsigned id, unsigned style, int width);
    unsigned GetPaneStyle(int index) const;
    void SetPaneStyle(int index, unsigned style);

    // Replaces a pane's text; with `update` the pane is repainted at once (at the next turn of the
    // event loop when this is called from inside a paint), not at the next paint.
    bool SetPaneText(int index, const QString& text, bool update = true);
    // The program's own texts held as UTF-8 bytes.
    bool SetPaneText(int index, const CString& utf8, bool update = true);
    QString GetPaneText(int index) const;
    // The widget showing pane `index`.
    QLabel* GetPane(int index) const;

    // Runs the update handler of every pane with an id through `target`; a pane nobody handles
    // is disabled.
    void OnUpdateCmdUI(CCmdTarget* target);

private:
    struct Pane {
        unsigned id;
        unsigned style;
        int width;
        QString text;
        QLabel* label;
    };
    void Apply(const Pane& pane);
    bool IsPane(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<Pane> m_panes;
};
