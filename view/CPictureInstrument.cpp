#include "view/CPictureInstrument.h"

#include "scales/CPictureScreen.h"
#include "settings/CSettingsStore.h"

// The picture fills the main frame's client area, not only the view's.
void CPictureInstrument::Draw(CDC& dc)
{
    const InstrumentArea area = Host().Area();
    CPictureScreen::DrawStartScreen(dc, CSettingsStore::GetProgramDirectory() + CPictureScreen::kPictureFileName,
        { area.windowClient.Width(), area.windowClient.Height(), area.client.Width(), area.client.Height(),
            area.toolButtonsShown });
}
