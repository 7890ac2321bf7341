#pragma once

#include <string>
#include <string_view>

// The folder of a file, held open for the files kept beside it: its lock, its temporaries and
// copies of it. Their names are the file's name and a suffix; where that would be longer than
// the folder allows, the file's name is shortened first, so that they fit wherever it does.
class FileFolder {
public:
    explicit FileFolder(const std::string& filePath);
    ~FileFolder();
    FileFolder(const FileFolder&) = delete;
    FileFolder& operator=(const FileFolder&) = delete;

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Descriptor() const { return m_nDescriptor; }
    const std::string& FilePath() const { return m_strFilePath; }
    const std::string& FileName() const { return m_strFileName; }

    // The name beside the file that ends in `suffix`, of at most kLongestSuffix characters.
    std::string NameBeside(std::string_view suffix) const { return m_strStem + std::string(suffix); }
    // The path of such a name, for messages.
    std::string PathOf(const std::string& name) const;

    static constexpr std::size_t kLongestSuffix = 32;

private:
    std::string m_strFilePath;
    std::string m_strDirectory;
    std::string m_strFileName;
    std::string m_strStem;
    int m_nDescriptor { -1 };
};

std::string DirectoryOfFile(const std::string& path);
