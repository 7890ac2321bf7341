/*
 * Builds a document, its frame and its view from three factories and owns the first two; the frame
 * owns the view. Both public open calls pass OpenDocument a step to run on the document, so they
 * differ only in that step.
 */
#include "platform/window/CSingleDocTemplate.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, std::function<std::unique_ptr<CDocument>()> createDocument,
    std::function<std::unique_ptr<CFrameWnd>()> createFrame, std::function<std::unique_ptr<CView>()> createView)
    : m_nResourceId(resourceId)
    , m_createDocument(std::move(createDocument))
    , m_createFrame(std::move(createFrame))
    , m_createView(std::move(createView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The frame and its view go before the document they show.
    m_pFrame.reset();
    m_pDocument.reset();
}

CFrameWnd* CSingleDocTemplate::OpenNewDocument()
{
    return OpenDocument([](CDocument& document) { return document.OnNewDocument(); });
}

CFrameWnd* CSingleDocTemplate::OpenDocumentFile(const std::string& pathName)
{
    return OpenDocument([&pathName](CDocument& document) { return document.OnOpenDocument(pathName); });
}

CFrameWnd* CSingleDocTemplate::OpenDocument(const std::function<BOOL(CDocument&)>& start)
{
    // With a frame standing, only the document is started again; null then means that start
    // failed, and the frame stays.
    if (m_pFrame)
        return start(*m_pDocument) ? m_pFrame.get() : nullptr;

    m_pDocument = m_createDocument();
    if (!start(*m_pDocument))
        return nullptr;
    auto frame = m_createFrame();
    if (!frame->LoadFrame(m_createView, m_pDocument.get()))
        return nullptr;
    frame->InitialUpdateFrame();
    // The frame is kept only once loaded, so after a failure the next call builds everything anew.
    m_pFrame = std::move(frame);
    return m_pFrame.get();
}
