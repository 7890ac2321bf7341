#pragma once

#include "platform/registry/Registry.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/RunPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// Points the registry at a file in a fresh directory of its own for the length of one test.
// The file's own directory ("gradix") is not created, as on a first run.
class TemporaryRegistry {
public:
    TemporaryRegistry() { SetRegistryFilePath(FilePath()); }

    ~TemporaryRegistry() { SetRegistryFilePath({}); }

    TemporaryRegistry(const TemporaryRegistry&) = delete;
    TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

    const std::filesystem::path& Directory() const { return m_directory.Path(); }
    std::filesystem::path FileDirectory() const { return Directory() / "gradix"; }
    std::string FilePath() const { return (FileDirectory() / "registry.reg").string(); }

    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string Text() const { return ReadText(FilePath()); }

    void Write(std::string_view text) const
    {
        std::filesystem::create_directories(FileDirectory());
        std::ofstream(FilePath(), std::ios::binary) << text;
    }

private:
    TempDirectory m_directory;
};
