#include "view/CPictureInstrument.h"

#include "scales/CPictureScreen.h"
#include "settings/CSettingsStore.h"

// The picture fills the main frame's client area, not only the view's.
void CPictureInstrument::Draw(CDC& dc)
{
    const CRect client = Host().FrameClient();
    const CRect view = Host().ViewClient();
    CPictureScreen::DrawStartScreen(dc, CSettingsStore::GetProgramDirectory() + CPictureScreen::kPictureFileName,
        { client.Width(), client.Height(), view.Width(), view.Height(), Host().ToolButtonsShown() });
}
