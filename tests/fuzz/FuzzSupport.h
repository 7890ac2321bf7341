#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A broken promise is a finding: say which and abort, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// A directory of its own for each fuzzing process, holding the files that the code under test
// reads by path; in memory-backed /dev/shm when there is one, and removed at the end.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::filesystem::path& parent = MemoryBacked())
        : m_path(parent / ("gradix-fuzz-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }

    // Writes one file afresh and returns its path.
    std::string Write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream(m_path / name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return File(name);
    }

    // Empties the directory of what the last input left behind, but for the file `keep`.
    void Clear(const std::string& keep = {}) const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored)) {
            if (entry.path().filename() != keep)
                std::filesystem::remove_all(entry.path(), ignored);
        }
    }

private:
    static std::filesystem::path MemoryBacked()
    {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_path;
};
