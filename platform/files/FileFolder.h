#pragma once

#include <functional>
#include <string>
#include <string_view>

// The folder of a file, held open for the files kept beside it: its lock, its temporaries and
// copies of it. Their names are the file's name and a suffix; where that would be longer than
// the folder allows, the file's name is shortened first, so that they fit wherever it does.
//
// The lock's and the temporaries' names hold kOwnMarker, which the name of a file that is
// saved must not (IsOwnName): so neither can ever be that file or another file saved beside it.
class FileFolder {
public:
    explicit FileFolder(const std::string& filePath);
    ~FileFolder();
    FileFolder(const FileFolder&) = delete;
    FileFolder& operator=(const FileFolder&) = delete;

    bool IsOpen() const { return m_nDescriptor >= 0; }
    // errno of the folder's opening, when it failed.
    int OpenError() const { return m_nOpenError; }
    int Descriptor() const { return m_nDescriptor; }
    const std::string& FilePath() const { return m_strFilePath; }
    const std::string& FileName() const { return m_strFileName; }

    // The name beside the file that ends in `suffix`, of at most kLongestSuffix characters.
    std::string NameBeside(std::string_view suffix) const { return m_strStem + std::string(suffix); }
    // The name beside the file of one of its own files: the marker, then `suffix`.
    std::string OwnName(std::string_view suffix) const
    {
        return NameBeside(std::string(kOwnMarker) + std::string(suffix));
    }
    // The path of such a name, for messages.
    std::string PathOf(const std::string& name) const;
    // Calls `visit` with the name of each file in the folder until it returns true; calls it
    // for none where the folder cannot be listed.
    void ForEachName(const std::function<bool(const char*)>& visit) const;

    static constexpr std::size_t kLongestSuffix = 32;
    static constexpr std::string_view kOwnMarker = ".~~";
    static bool IsOwnName(std::string_view name) { return name.find(kOwnMarker) != std::string_view::npos; }

private:
    std::string m_strFilePath;
    std::string m_strDirectory;
    std::string m_strFileName;
    std::string m_strStem;
    int m_nDescriptor { -1 };
    int m_nOpenError { 0 };
};

std::string DirectoryOfFile(const std::string& path);
