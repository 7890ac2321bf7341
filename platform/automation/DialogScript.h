#pragma once

#include <string>
#include <vector>

class CDialog;
class CFileDialog;

// Acts on an open dialog as its user would, for automation scripts:
//   set ID TEXT...  replaces the text of edit (or typed-in combo box) ID with TEXT, the
//                   remaining words joined by single blanks (empty when there are none)
//   click ID        clicks button ID: a radio button is checked and its handler runs;
//                   1 and 2 are OK and Cancel
//   select ID N     chooses entry N (from 0) of combo box ID
//   ok, cancel      the caption OK or default button, and Cancel
// False with `error` set when the action does not apply: an unknown verb or control,
// a disabled control, a control of the wrong kind or an entry that is not in the list.
bool ApplyDialogScriptAction(CDialog& dialog, const std::vector<std::string>& words, std::string& error);

// The same for the open-file dialog: "set 1152 NAME" types the file's name (a path, or a
// name in the folder shown), "ok" opens it and "cancel" leaves.
bool ApplyDialogScriptAction(CFileDialog& dialog, const std::vector<std::string>& words, std::string& error);
