#include "view/CPictureInstrument.h"

#include "platform/core/Translate.h"
#include "scales/CPictureScreen.h"
#include "settings/CSettingsStore.h"

// The picture fills the main frame's client area, not only the view's. Its file is chosen at
// every paint, so a translated picture put beside the program shows at the next one.
void CPictureInstrument::Draw(CDC& dc)
{
    const InstrumentArea area = Host().Area();
    const std::string picture
        = CPictureScreen::PicturePath(CSettingsStore::GetProgramDirectory(), Translation::Language());
    CPictureScreen::DrawStartScreen(dc, picture,
        { area.windowClient.Width(), area.windowClient.Height(), area.client.Width(), area.client.Height(),
            area.toolButtonsShown });
}
