/*
 * Runs the program without a user and checks what the open command does to the document and where
 * its dialog lies. A test fills the driver's list of actions, starts the program and sends the
 * command; while the command runs, RunModal plays the list against the dialog and records what the
 * test then compares. The actions must therefore be in place before the command is sent. The
 * fixture owns both the driver and the folder of files that the actions name.
 */
#include "platform/automation/DialogScript.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/window/HostDriver.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Answers the open-file dialog with script lines, as a headless run does, and notes what it saw.
class ScriptedDriver : public HostDriver {
public:
    int RunApplication() override { return 0; }
    void NotifyQuit(int) override { }

    bool RunModal(CWnd& window, const std::function<bool()>& isOpen) override
    {
        auto* dialog = dynamic_cast<CFileDialog*>(&window);
        if (!dialog)
            return false;
        // Read before the actions run, because the last of them closes the dialog.
        dialog->GetWindowRect(&m_geometry);
        for (const Words& words : m_actions) {
            std::string error;
            // ASSERT_TRUE needs a void function, so a refused action is reported here and the ones
            // after it still run.
            EXPECT_TRUE(ApplyDialogScriptAction(*dialog, words, error)) << error;
            m_openAfter.push_back(isOpen());
        }
        return true;
    }

    bool AnswerMessage(const std::string& text) override
    {
        m_messages.push_back(text);
        return true;
    }

    std::vector<Words> m_actions;
    CRect m_geometry;
    std::vector<bool> m_openAfter;
    std::vector<std::string> m_messages;
};

struct OpenCase {
    std::string name;
    std::vector<Words> actions; // "$DIR" stands for a folder holding note.txt and sub/inner.txt
    std::string opened; // the document's file afterwards, below "$DIR"; empty: none
    // One entry for each action, in order: true if the dialog was still open after it.
    std::vector<bool> openAfter;
    int messages;
};

void PrintTo(const OpenCase& row, std::ostream* stream) { *stream << row.name; }

class OpenFileFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        // The folder has to exist first, since an ofstream creates no directories.
        std::filesystem::create_directory(m_files.Path() / "sub");
        std::ofstream(m_files.File("note.txt")) << "never read\n";
        std::ofstream(m_files.File("sub/inner.txt")) << "never read\n";
        CFileDialog::InstallAsOpenFilePrompt();
        HostDriver::Install(&m_driver);
    }

    void TearDown() override
    {
        // The installed pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        HostDriver::Install(nullptr);
        CWinApp::SetOpenFilePrompt({});
        ShellFixture::TearDown();
    }

    std::string Expand(const std::string& text) const
    {
        // Replaces the first "$DIR" and its four characters: "$DIR/note.txt" becomes the folder's
        // path plus "/note.txt", while "ok" has none and comes back unchanged.
        const auto at = text.find("$DIR");
        return at == std::string::npos ? text : text.substr(0, at) + m_files.Path().string() + text.substr(at + 4);
    }

    std::string DocumentFile() { return View().GetDocument()->GetPathName(); }

    TempDirectory m_files;
    ScriptedDriver m_driver;
};

class OpenFileTest : public OpenFileFixture, public testing::WithParamInterface<OpenCase> { };

TEST_P(OpenFileTest, ChoosingAFileMakesItTheDocumentAndCancelDoesNothing)
{
    for (Words words : GetParam().actions) {
        for (std::string& word : words)
            word = Expand(word);
        m_driver.m_actions.push_back(words);
    }
    StartProgram();
    // Leaves the start mode before the dialog opens, so that the last check can tell whether the
    // command changed the mode.
    Command(IDM_RULER);

    EXPECT_TRUE(Command(ID_FILE_OPEN));

    EXPECT_EQ(DocumentFile(), GetParam().opened.empty() ? "" : Expand("$DIR/" + GetParam().opened));
    EXPECT_EQ(m_driver.m_openAfter, GetParam().openAfter);
    EXPECT_EQ(static_cast<int>(m_driver.m_messages.size()), GetParam().messages)
        << testing::PrintToString(m_driver.m_messages);
    EXPECT_EQ(View().Mode(), ModeRuler);
}

// The folder row needs two rounds: "ok" on sub keeps the dialog open without a message, and the
// bare inner.txt is then looked up inside sub. An "ok" without a name is silent too, while a
// missing file gives one message.
INSTANTIATE_TEST_SUITE_P(Answers, OpenFileTest,
    testing::Values(
        OpenCase { "Chosen", { { "set", "1152", "$DIR/note.txt" }, { "ok" } }, "note.txt", { true, false }, 0 },
        OpenCase { "Cancelled", { { "set", "1152", "$DIR/note.txt" }, { "cancel" } }, "", { true, false }, 0 },
        OpenCase { "NoNameKeepsItOpen", { { "ok" }, { "cancel" } }, "", { true, false }, 0 },
        OpenCase { "MissingFileKeepsItOpen", { { "set", "1152", "$DIR/gone.txt" }, { "ok" }, { "cancel" } }, "",
            { true, true, false }, 1 },
        OpenCase { "FolderIsEntered",
            { { "set", "1152", "$DIR/sub" }, { "ok" }, { "set", "1152", "inner.txt" }, { "ok" } }, "sub/inner.txt",
            { true, true, true, false }, 0 }),
    [](const testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

struct PlacementCase {
    std::string name;
    int width;
    int height;
    CRect expected;
};

void PrintTo(const PlacementCase& row, std::ostream* stream) { *stream << row.name; }

class OpenFilePlacementTest : public OpenFileFixture, public testing::WithParamInterface<PlacementCase> { };

TEST_P(OpenFilePlacementTest, CoversTheWorkAreaOfASmallScreenOnly)
{
    const PlacementCase& row = GetParam();
    m_driver.m_actions = { { "cancel" } };
    StartProgram(row.width, row.height);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_driver.m_geometry, row.expected);
}

// The small screens are filled from row 26 down, 294 rows on the portrait one and 214 on the
// landscape one. The large screen expects the same 240 by 294 rectangle as the portrait one, not a
// bigger dialog.
INSTANTIATE_TEST_SUITE_P(Screens, OpenFilePlacementTest,
    testing::Values(PlacementCase { "Portrait240x320", 240, 320, CRect { 0, 26, 240, 320 } },
        PlacementCase { "Landscape320x240", 320, 240, CRect { 0, 26, 320, 240 } },
        PlacementCase { "Large480x640", 480, 640, CRect { 0, 26, 240, 320 } }),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}
