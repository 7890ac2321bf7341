#pragma once

#include "platform/window/CWnd.h"

#include <string>
#include <vector>

class CDC;
class CDocument;
class CFrameWnd;
class QImage;

// A view fills its frame's client area beside the command bar. Every paint hands OnDraw
// a fresh device context over a background erased to white.
class CView : public CWnd {
public:
    CView();
    ~CView() override;

    void Create(CFrameWnd* frame, CDocument* document);
    CDocument* GetDocument() const { return m_pDocument; }
    // The frame the view was created in; null before Create.
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // Activates or deactivates the view: it then takes the keys and OnActivateView runs.
    void Activate(BOOL activate);

    void PaintWidget() override;
    // The drawing operations of the most recent paint of any view, one trace line each.
    static const std::vector<std::string>& LastPaintTrace();

protected:
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

private:
    // Draws the view on `pixels`; where the display shows them enlarged `ratio` times and the
    // view drew at the display's own pixels too, returns that picture (else a null image).
    QImage DrawOn(QImage& pixels, int ratio);

    CDocument* m_pDocument { nullptr };
    CFrameWnd* m_pFrame { nullptr };
};
