#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

// Window styles a dialog template gives its controls and the dialog itself.
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Extended style: an OK button in the caption bar.
constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000;

constexpr int IDC_STATIC = -1;

enum class DialogControlKind {
    PushButton,
    DefaultPushButton,
    AutoRadioButton,
    Edit, // one line that scrolls sideways
    DropDownList, // a list to choose from, no typing
    DropDown, // a list with a text field that can be typed into
    GroupBox,
    Text, // left-aligned
    CentredText,
    Icon, // icon resource `imageId`
    Picture, // bitmap resource `imageId`, centred in a sunken frame
};

// One control as a resource script states it; positions and sizes in dialog units.
// A combo box's height includes its dropped-down list.
struct DialogControl {
    DialogControlKind kind;
    int id;
    std::string text;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style { 0 };
    UINT imageId { 0 };
};

// A dialog resource. "System" as the face name stands for the handheld's own dialog face.
// Template order is the tab order; a radio group runs from a control marked WS_GROUP to
// the next control so marked.
struct DialogTemplate {
    UINT id;
    std::string caption;
    int x;
    int y;
    int cx;
    int cy;
    std::string fontFace;
    int pointSize;
    DWORD style;
    DWORD exStyle;
    std::vector<DialogControl> controls;
};

// The program's dialog resources, registered at start-up like its other resources.
void AddDialogTemplate(DialogTemplate dialogTemplate);
const DialogTemplate* FindDialogTemplate(UINT id);
