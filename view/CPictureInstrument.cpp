#include "view/CPictureInstrument.h"

#include "platform/core/Module.h"
#include "scales/CPictureScreen.h"

// The picture fills the main frame's client area, not only the view's.
void CPictureInstrument::Draw(CDC& dc)
{
    const CRect client = Host().FrameClient();
    const CRect view = Host().ViewClient();
    CPictureScreen::DrawStartScreen(dc, GetProgramDirectory() + CPictureScreen::kPictureFileName,
        { client.Width(), client.Height(), view.Width(), view.Height(), Host().ToolButtonsShown() });
}
