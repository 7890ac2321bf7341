/*
 * Holds the registered resources in one table per kind, keyed by id, and looks them up there.
 * Registering an id again replaces its entry in place, so a pointer found earlier then shows the
 * new content.
 */
#include "platform/core/Resources.h"

#include "platform/core/Utf8.h"

#include <cstring>
#include <map>

namespace {

std::map<UINT, std::string> s_strings;
std::map<UINT, MenuResource> s_menus;
std::map<UINT, MenuBarResource> s_menuBars;
std::map<UINT, ToolBarResource> s_toolBars;

template<typename Value> const Value* Find(const std::map<UINT, Value>& table, UINT id)
{
    auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}

namespace Resources {

void AddString(UINT id, std::string text) { s_strings[id] = std::move(text); }
void AddMenu(UINT id, MenuResource menu) { s_menus[id] = std::move(menu); }
void AddMenuBar(UINT id, MenuBarResource bar) { s_menuBars[id] = bar; }
void AddToolBar(UINT id, ToolBarResource toolBar) { s_toolBars[id] = std::move(toolBar); }

const MenuResource* FindMenu(UINT id) { return Find(s_menus, id); }
const MenuBarResource* FindMenuBar(UINT id) { return Find(s_menuBars, id); }
const ToolBarResource* FindToolBar(UINT id) { return Find(s_toolBars, id); }

}

int LoadString(UINT id, char* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return 0;
    // Emptied before the look-up, so that an unknown id leaves an empty string and not the
    // buffer's old content.
    buffer[0] = '\0';
    const std::string* text = Find(s_strings, id);
    if (!text)
        return 0;
    // For "abé" (4 bytes) and a capacity of 4, the limit of 3 falls inside "é", so 2 bytes are
    // copied.
    const size_t length = Utf8Boundary(*text, std::min(text->size(), static_cast<size_t>(capacity - 1)));
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
