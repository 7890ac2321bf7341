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
    if (m_pFrame)
        return m_pDocument->OnNewDocument() ? m_pFrame.get() : nullptr;

    m_pDocument = m_createDocument();
    if (!m_pDocument->OnNewDocument())
        return nullptr;
    auto frame = m_createFrame();
    if (!frame->LoadFrame(m_createView, m_pDocument.get()))
        return nullptr;
    frame->InitialUpdateFrame();
    m_pFrame = std::move(frame);
    return m_pFrame.get();
}
