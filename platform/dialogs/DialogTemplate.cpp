/*
 * Keeps the dialog templates by id; a second one with the same id replaces the first.
 */
#include "platform/dialogs/DialogTemplate.h"

#include <map>

namespace {
std::map<UINT, DialogTemplate> s_templates;
}

void AddDialogTemplate(DialogTemplate dialogTemplate)
{
    const UINT id = dialogTemplate.id;
    s_templates.insert_or_assign(id, std::move(dialogTemplate));
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    auto found = s_templates.find(id);
    // std::map keeps its nodes in place, so the pointer stays valid while other templates are
    // added.
    return found == s_templates.end() ? nullptr : &found->second;
}
