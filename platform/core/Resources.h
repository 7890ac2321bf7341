#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

// The program's resources: strings, menus, menu bars and toolbars, registered by the
// program at start-up in place of a compiled resource script. Bitmaps and the icon live
// in the compiled-in resource file as ":/bitmaps/<id>.png".
struct MenuItemResource {
    UINT command; // 0 for a separator
    std::string text;
};

struct MenuResource {
    std::string title;
    std::vector<MenuItemResource> items;
};

struct MenuBarResource {
    UINT command;
    UINT labelStringId;
    UINT menuId;
};

struct ToolBarResource {
    UINT bitmapId;
    int buttonSize;
    std::vector<UINT> commands;
};

namespace Resources {

void AddString(UINT id, std::string text);
void AddMenu(UINT id, MenuResource menu);
void AddMenuBar(UINT id, MenuBarResource bar);
void AddToolBar(UINT id, ToolBarResource toolBar);

const MenuResource* FindMenu(UINT id);
const MenuBarResource* FindMenuBar(UINT id);
const ToolBarResource* FindToolBar(UINT id);

}

// Copies string `id` into `buffer` (at most capacity - 1 bytes and a terminator, cut at a
// character boundary); returns its length, 0 when there is no such string.
int LoadString(UINT id, char* buffer, int capacity);
