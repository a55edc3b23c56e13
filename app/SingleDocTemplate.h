// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one document type: it makes the document, the main frame and the view together,
// keeps the document's file name and title, and carries out the document's own command (Save).

#include "platform/ui/CmdTarget.h"
#include "sky/VeskDoc.h"

#include <QString>
#include <functional>
#include <memory>

class CMainFrame;
class CRecentFileList;

using DocumentFactory = std::function<std::unique_ptr<CVeskDoc>()>;

class CSingleDocTemplate : public CCmdTarget {
public:
    // `application` receives the commands that neither the view, the document nor the frame
    // handles; `recentFiles` learns every file opened or saved.
    CSingleDocTemplate(unsigned resourceId, DocumentFactory factory, CCmdTarget* application,
                       CRecentFileList* recentFiles);
    ~CSingleDocTemplate() override;

    // Without a path: a new document; the first call makes the document (which loads the
    // catalogue), the frame and the view, later calls renew the one document, which keeps its
    // catalogue. With a path: the same, then that file is opened through the document. Failures
    // are reported with a message; on the first call they leave no document and no frame.
    // The path is in the file system's bytes.
    bool OpenDocumentFile(const QByteArray& path);
    // Destroys the frame, the view and the document.
    void CloseAllDocuments();

    CVeskDoc* GetDocument() const { return m_document.get(); }
    CMainFrame* GetFrame() const { return m_frame.get(); }
    // The document's file, decoded for display; empty while untitled.
    QString GetPathName() const;

    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    void OnFileSave();

private:
    bool CreateDocumentAndFrame();
    bool OnOpenDocument(const QByteArray& path);
    void SetPathName(const QByteArray& path);
    void UpdateFrameTitle();

    unsigned m_resourceId;
    DocumentFactory m_factory;
    CCmdTarget* m_application;
    CRecentFileList* m_recentFiles;
    std::unique_ptr<CVeskDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    QByteArray m_pathName; // absolute, as the file system spells it
};
