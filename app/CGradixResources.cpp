#include "app/CGradixResources.h"

#include "platform/core/Resources.h"
#include "res/resource.h"

void CGradixResources::Register()
{
    Resources::AddString(IDR_MAINFRAME, "Gradix\n\nGradix\n\n\nGradix.Document\nGradix Document");
    Resources::AddString(IDS_OPTIONS, "Options");
    // Kept as shipped: the tip texts do not match the tool buttons they end up on.
    Resources::AddString(IDS_TIP_NEW, "New");
    Resources::AddString(IDS_TIP_FILE, "File");
    Resources::AddString(IDS_TIP_HELP, "Help");
    Resources::AddString(IDS_TIP_SAVE, "Save");
    Resources::AddString(IDS_TIP_CUT, "Cut");
    Resources::AddString(IDS_TIP_COPY, "Copy");
    Resources::AddString(IDS_TIP_PASTE, "Paste");
    Resources::AddString(IDS_TIP_ABOUT, "About");

    Resources::AddMenu(IDR_MAINFRAME,
        { "Options",
            { { IDM_ABOUT_HELP, "About and Help" }, { 0, {} }, { IDM_SCREEN_SET, "Screen Set" },
                { IDM_CALIBRATE, "Calibrate" }, { IDM_TILT_SIGHT, "Tilt sight" }, { IDM_LEVEL, "Level" },
                { IDM_OVERLAY, "Overlay" }, { IDM_EXIT, "Exit" } } });
    Resources::AddMenuBar(IDR_MAINFRAME, { IDM_OPTIONS, IDS_OPTIONS, IDR_MAINFRAME });
    Resources::AddToolBar(IDR_MAINFRAME,
        { IDR_MAINFRAME, 16,
            { IDM_FULL_SCREEN, IDM_RULER, IDM_DIAGONAL_RULER, IDM_PROTRACTOR, IDM_MEASURE, IDM_MEASURE_AGAIN } });
}
