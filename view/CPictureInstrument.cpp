#include "view/CPictureInstrument.h"

#include "platform/core/Module.h"
#include "platform/window/CWinApp.h"
#include "platform/window/CWnd.h"
#include "scales/CPictureScreen.h"

// The picture fills the main frame's client area, not only the view's.
void CPictureInstrument::Draw(CDC& dc)
{
    CRect client = Host().ViewClient();
    if (const CWnd* frame = AfxGetMainWnd())
        frame->GetClientRect(&client);
    CPictureScreen::Draw(dc, GetProgramDirectory() + CPictureScreen::kPictureFileName, client.Width(), client.Height());
}
