/*
 * Registers the texts and the command layout that CMainFrame asks for by id while it builds its
 * command bar, so it has to run before the frame is created. Labels and tips go through Tr here,
 * as they are registered.
 */
#include "app/CGradixResources.h"

#include "platform/core/Resources.h"
#include "platform/core/Translate.h"
#include "res/resource.h"

void CGradixResources::Register()
{
    // The seven fields are told apart by position, as in an MFC document template string, so an
    // empty field still needs its newline.
    Resources::AddString(IDR_MAINFRAME, "Gradix\n\nGradix\n\n\nGradix.Document\nGradix Document");
    Resources::AddString(IDS_OPTIONS, Tr("Menu", "Options"));
    // Kept as shipped: the tip texts do not match the tool buttons they end up on.
    Resources::AddString(IDS_TIP_NEW, Tr("Tooltip", "New"));
    Resources::AddString(IDS_TIP_FILE, Tr("Tooltip", "File"));
    Resources::AddString(IDS_TIP_HELP, Tr("Tooltip", "Help"));
    Resources::AddString(IDS_TIP_SAVE, Tr("Tooltip", "Save"));
    Resources::AddString(IDS_TIP_CUT, Tr("Tooltip", "Cut"));
    Resources::AddString(IDS_TIP_COPY, Tr("Tooltip", "Copy"));
    Resources::AddString(IDS_TIP_PASTE, Tr("Tooltip", "Paste"));
    Resources::AddString(IDS_TIP_ABOUT, Tr("Tooltip", "About"));

    Resources::AddMenu(IDR_MAINFRAME,
        { Tr("Menu", "Options"),
            { { IDM_ABOUT_HELP, Tr("Menu", "About and Help") }, { 0, {} }, { IDM_SCREEN_SET, Tr("Menu", "Screen Set") },
                { IDM_CALIBRATE, Tr("Menu", "Calibrate") }, { IDM_TILT_SIGHT, Tr("Menu", "Tilt sight") },
                { IDM_LEVEL, Tr("Menu", "Level") }, { IDM_OVERLAY, Tr("Menu", "Overlay") },
                { IDM_EXIT, Tr("Menu", "Exit") } } });
    Resources::AddMenuBar(IDR_MAINFRAME, { IDM_OPTIONS, IDS_OPTIONS, IDR_MAINFRAME });
    // The order matters to CMainFrame, which assigns tips by position: tip 0 belongs to Options,
    // tip 1 to the first button here and tip 6 to the last.
    Resources::AddToolBar(IDR_MAINFRAME,
        { IDR_MAINFRAME, 16,
            { IDM_FULL_SCREEN, IDM_RULER, IDM_DIAGONAL_RULER, IDM_PROTRACTOR, IDM_MEASURE, IDM_MEASURE_AGAIN } });
}
