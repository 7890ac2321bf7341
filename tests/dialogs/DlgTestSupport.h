#pragma once

#include "platform/automation/DialogScript.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/registry/Registry.h"
#include "tests/helpers/StoredValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Collects the message boxes of one test instead of showing them.
class MessageLog {
public:
    MessageLog()
    {
        SetMessageBoxHandler([this](const std::string& text) {
            m_texts.push_back(text);
            return IDOK;
        });
    }
    ~MessageLog() { SetMessageBoxHandler({}); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
};

// Acts on the dialog as a script line would ("click 1003", "set 1004 15.9", "ok").
inline void Act(CDialog& dialog, const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    std::string error;
    EXPECT_TRUE(ApplyDialogScriptAction(dialog, words, error)) << line << ": " << error;
}

inline std::string EnabledText(CDialog& dialog, int id)
{
    CWnd* item = dialog.GetDlgItem(id);
    return item && item->IsWindowEnabled() ? "enabled" : "disabled";
}

// Makes every later registry update fail while the stored values stay readable: the
// registry's lock file cannot be opened when a directory stands in its place.
inline void BlockRegistryWrites(const std::string& registryFile)
{
    const std::filesystem::path file(registryFile);
    const std::filesystem::path lock = file.string() + ".~~lock";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
}
