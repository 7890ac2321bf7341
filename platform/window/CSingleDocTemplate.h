#pragma once

#include "platform/window/CDocument.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"

#include <functional>
#include <memory>
#include <string>

// Ties one document, one frame and one view together: the first new document creates
// all three; a later one renews the same document and keeps the frame and view.
class CSingleDocTemplate {
public:
    template<class Document, class Frame, class View> static std::unique_ptr<CSingleDocTemplate> Create(UINT resourceId)
    {
        return std::make_unique<CSingleDocTemplate>(
            resourceId, [] { return std::make_unique<Document>(); }, [] { return std::make_unique<Frame>(); },
            [] { return std::make_unique<View>(); });
    }

    CSingleDocTemplate(UINT resourceId, std::function<std::unique_ptr<CDocument>()> createDocument,
        std::function<std::unique_ptr<CFrameWnd>()> createFrame, std::function<std::unique_ptr<CView>()> createView);
    ~CSingleDocTemplate();

    // The frame of the document, created by the first call; null when creation failed.
    CFrameWnd* OpenNewDocument();
    // The same, with the document opened from `pathName` instead of started empty.
    CFrameWnd* OpenDocumentFile(const std::string& pathName);
    CDocument* Document() const { return m_pDocument.get(); }
    UINT ResourceId() const { return m_nResourceId; }

private:
    CFrameWnd* OpenDocument(const std::function<BOOL(CDocument&)>& start);

    UINT m_nResourceId;
    std::function<std::unique_ptr<CDocument>()> m_createDocument;
    std::function<std::unique_ptr<CFrameWnd>()> m_createFrame;
    std::function<std::unique_ptr<CView>()> m_createView;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pFrame;
};
