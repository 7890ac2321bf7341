/*
 * Gives a test a uniquely named directory under the system's temporary path, tied to the lifetime
 * of the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh directory for one test, removed with everything in it afterwards.
class TempDirectory {
public:
    TempDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gradix-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDirectory()
    {
        // With an error code passed in, a failed removal is reported there instead of thrown,
        // which would end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
