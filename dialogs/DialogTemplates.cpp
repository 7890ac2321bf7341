/*
 * Describes the program's three dialogs as data and hands them to the platform. Each builder
 * returns one template: a header with id, caption, size, font and styles, then the controls in a
 * fixed order. Texts pass through Tr while the template is built, so a registered template keeps
 * the language of that moment. RegisterDialogTemplates is the way in, and it uses the About
 * caption to decide whether all three have to be built again.
 */
#include "dialogs/DialogTemplates.h"

#include "dialogs/AboutDlgIds.h"
#include "dialogs/ConfigureDlgIds.h"
#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/DialogTemplate.h"

namespace {

using Kind = DialogControlKind;

// The edit boxes share this; one that starts greyed out adds WS_DISABLED.
constexpr DWORD kEditStyle = WS_BORDER | WS_TABSTOP;

// Controls that show an image give its resource id as the last value, after a zero style. No push
// button is listed, because WS_EX_CAPTIONOKBTN puts an OK button in the caption.
DialogTemplate AboutTemplate()
{
    return DialogTemplate { IDD_ABOUTBOX, Tr("About", "About Gradix"), 0, 0, 138, 153, "System", 8, WS_CAPTION,
        WS_EX_CAPTIONOKBTN,
        {
            { Kind::Icon, IDC_STATIC, "", 58, 1, 21, 20, 0, IDI_PROGRAM_ICON },
            // Kept as shipped: the About box has always named the program "Tessmark Version 5.0".
            { Kind::CentredText, IDC_STATIC, Tr("About", "Tessmark Version 5.0"), 25, 29, 88, 8 },
            { Kind::Picture, IDC_STATIC, "", 53, 46, 32, 33, 0, IDB_ABOUT_LOGO },
            { Kind::Text, IDC_STATIC, Tr("About", "Tree: set up, measure"), 23, 83, 83, 8 },
            { Kind::Text, IDC_STATIC, Tr("About", "House: measure again"), 23, 96, 92, 8 },
            { Kind::Text, IDC_STATIC, Tr("About", "F2: take back a point"), 23, 109, 90, 8 },
            { Kind::Text, IDC_STATIC, Tr("About", "Options: screen size"), 23, 122, 90, 8 },
        } };
}

DialogTemplate ScreenSizeTemplate()
{
    // Ids 1 and 2 are the Windows values of IDOK and IDCANCEL, which is what ties SET and CANCEL
    // to OK and Cancel handling. WS_GROUP on the first radio button puts all five in one group, in
    // list order and not id order: the 3.8 inch button has id 1005 but stands between 1001 and
    // 1002. A choice counted by position therefore differs from one counted by id.
    return DialogTemplate { IDD_SCREEN_SIZE, Tr("Screen Set", "Gradix Setting"), 0, 0, 98, 114, "System", 10,
        WS_CAPTION | WS_SYSMENU, 0,
        {
            { Kind::DefaultPushButton, 1, Tr("Screen Set", "SET"), 9, 93, 37, 14, WS_TABSTOP },
            { Kind::PushButton, 2, Tr("Screen Set", "CANCEL"), 50, 93, 37, 14, WS_TABSTOP },
            { Kind::AutoRadioButton, IDC_STANDARD_35, Tr("Screen Set", "Standard 3.5 inch"), 10, 15, 74, 10, WS_GROUP },
            { Kind::AutoRadioButton, IDC_STANDARD_37, Tr("Screen Set", "Standard 3.7 inch"), 10, 26, 74, 10 },
            { Kind::AutoRadioButton, IDC_STANDARD_38, Tr("Screen Set", "Standard 3.8 inch"), 10, 37, 74, 10 },
            { Kind::AutoRadioButton, IDC_STANDARD_40, Tr("Screen Set", "Standard 4.0 inch"), 10, 48, 74, 10 },
            { Kind::AutoRadioButton, IDC_CUSTOM_SIZE, Tr("Screen Set", "Custom size"), 10, 59, 55, 10 },
            { Kind::Edit, IDC_CUSTOM_INCHES, "", 10, 72, 62, 12, kEditStyle | WS_DISABLED },
            { Kind::GroupBox, IDC_STATIC, Tr("Screen Set", "Screen Size"), 2, 7, 93, 83 },
        } };
}

DialogTemplate ConfigureTemplate()
{
    // WS_GROUP splits the radio buttons into two independent choices: the "Height" text ends the
    // method group, "Auto Angle" starts the angle group and "Top" ends that. Without these marks,
    // picking an angle mode could clear the method. The disabled distance box and the height
    // diagram both fit the first method, so the three have to change together.
    return DialogTemplate { IDD_CONFIGURE, Tr("Configure", "Configure"), 0, 0, 138, 158, "System", 10,
        WS_CAPTION | WS_SYSMENU, 0,
        {
            { Kind::DefaultPushButton, 1, Tr("Configure", "OK"), 2, 111, 36, 14, WS_TABSTOP },
            { Kind::PushButton, 2, Tr("Configure", "Cancel"), 2, 135, 36, 14, WS_TABSTOP },
            // Kept as shipped: both method buttons have always read "Caculate".
            { Kind::AutoRadioButton, IDC_DISTANCE_FROM_HEIGHT, Tr("Configure", "Caculate Distance from Height"), 6, 9,
                114, 10, WS_GROUP },
            { Kind::AutoRadioButton, IDC_HEIGHT_FROM_DISTANCE, Tr("Configure", "Caculate Height From Distance"), 6, 35,
                116, 10 },
            { Kind::Text, IDC_STATIC, Tr("Configure", "Height"), 11, 22, 22, 8, WS_GROUP },
            { Kind::Edit, IDC_INPUT_HEIGHT, "", 40, 21, 49, 12, kEditStyle },
            { Kind::Text, IDC_STATIC, Tr("Configure", "Distance"), 11, 48, 28, 8 },
            { Kind::Edit, IDC_INPUT_DISTANCE, "", 40, 47, 49, 12, kEditStyle | WS_DISABLED },
            { Kind::DropDownList, IDC_HEIGHT_UNIT, "", 95, 21, 31, 60, WS_TABSTOP },
            { Kind::DropDownList, IDC_DISTANCE_UNIT, "", 95, 47, 30, 60, WS_TABSTOP },
            { Kind::Text, IDC_STATIC, Tr("Configure", "Result Unit"), 11, 63, 36, 8 },
            { Kind::DropDown, IDC_RESULT_UNIT, "", 95, 61, 30, 60, WS_TABSTOP },
            { Kind::GroupBox, IDC_STATIC, Tr("Configure", "Select your method"), 2, 0, 131, 77 },
            { Kind::AutoRadioButton, IDC_AUTO_ANGLE, Tr("Configure", "Auto Angle"), 6, 82, 51, 10, WS_GROUP },
            { Kind::AutoRadioButton, IDC_MANUAL_ANGLE, Tr("Configure", "Manual Angle"), 6, 94, 60, 10 },
            { Kind::Text, IDC_STATIC, Tr("Configure", "Top"), 67, 81, 14, 8, WS_GROUP },
            { Kind::Edit, IDC_ANGLE_TOP, "", 94, 81, 32, 12, kEditStyle },
            { Kind::Text, IDC_STATIC, Tr("Configure", "Bottom"), 67, 95, 24, 8 },
            { Kind::Edit, IDC_ANGLE_BOTTOM, "", 94, 94, 32, 12, kEditStyle },
            { Kind::GroupBox, IDC_STATIC, "", 2, 74, 131, 36 },
            { Kind::Picture, IDC_METHOD_PICTURE, "", 50, 111, 80, 40, 0, IDB_HEIGHT_KNOWN },
        } };
}

}

void RegisterDialogTemplates()
{
    // Made again only when the run's language has changed since (a test trying each).
    const DialogTemplate* about = FindDialogTemplate(IDD_ABOUTBOX);
    // The three templates are added together, so the About caption speaks for all of them. A
    // missing template or a caption in another language leads on to the rebuild.
    if (about && about->caption == Tr("About", "About Gradix"))
        return;
    // After a language change these ids have been registered before, so AddDialogTemplate is then
    // called again with known ids.
    AddDialogTemplate(AboutTemplate());
    AddDialogTemplate(ScreenSizeTemplate());
    AddDialogTemplate(ConfigureTemplate());
}
