#pragma once

#include "platform/automation/DialogScript.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/registry/Registry.h"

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

constexpr const char* kGradixKey = "Software\\Orlenby\\Gradix";

// The raw bytes of a stored value; nothing when the key or the value is missing.
inline std::optional<std::vector<BYTE>> StoredBytes(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kGradixKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> data(16);
    DWORD size = static_cast<DWORD>(data.size());
    const LONG result = RegQueryValueEx(key, name, nullptr, data.data(), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return data;
}

inline void StoreBytes(const char* name, const std::vector<BYTE>& data)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kGradixKey, &key), ERROR_SUCCESS);
    RegSetValueEx(key, name, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

inline std::vector<BYTE> LittleEndian(std::uint32_t bits)
{
    return { static_cast<BYTE>(bits), static_cast<BYTE>(bits >> 8), static_cast<BYTE>(bits >> 16),
        static_cast<BYTE>(bits >> 24) };
}

// Makes every later registry update fail while the stored values stay readable: the
// registry's lock file cannot be opened when a directory stands in its place.
inline void BlockRegistryWrites(const std::string& registryFile)
{
    const std::filesystem::path file(registryFile);
    const std::filesystem::path lock = file.string() + ".lock";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
}
