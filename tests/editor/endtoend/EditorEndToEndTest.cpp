// The editor in the real program: New on the list page, a Snipple typed in
// and saved, and its new hotkey pastes it into another application.
#include "support/InstalledVelquor.h"
#include "support/PipedProcess.h"
#include "support/X11TestClient.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace
{

// Blocks the calling thread; the test uses it between polls and to give focus changes time to
// settle before keys are sent.
void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs the whole command line through the shell, so callers must quote typed text themselves, as
// the type commands do. It returns true only when xdotool exits with status zero, which lets each
// call sit inside an ASSERT.
bool Xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// Polls the condition every 20 ms until it holds or the timeout passes. At the deadline it checks
// once more, so a condition that became true during the last sleep still counts. A 5000 ms timeout
// gives roughly 250 checks.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        Sleep(20);
    }
    return true;
}

// Needs both the X11 test client and a separate Xlib display, which is used only to translate
// coordinates. TearDown releases members in a fixed order: the paste target first, then the
// display, then the installation.
class EditorEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_x11.IsOpen());
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(nullptr, m_display);
        m_install = std::make_unique<InstalledVelquor>("e2e.vqd");
        ASSERT_TRUE(m_install->IsInstalled()) << "VELQUOR_BINARY must name the built program";
        m_databasePath = m_install->DatabasePath();
        // The paste target is given this path and writes what it receives there; the file sits in
        // the installation's folder.
        m_textFile = std::string(m_install->Folder().utf8_str()) + "/target.txt";
    }
    void TearDown() override
    {
        // m_velquor points into the installation's started process rather than owning it, so it is
        // cleared before m_install is reset.
        m_target.reset();
        m_velquor = nullptr;
        if (m_display)
            XCloseDisplay(m_display);
        m_install.reset();
    }

    void StartVelquor()
    {
        // Waits up to 15 s for a window titled "Velquor" owned by the started process; every later
        // click is placed relative to this window.
        m_velquor = &m_install->Start();
        m_mainWindow = m_x11.WaitForWindow(m_velquor->Pid(), "Velquor", 15000);
        ASSERT_NE(0u, m_mainWindow) << "the main window did not appear";
    }

    // Clicks at a point of a window's client area.
    void ClickAt(unsigned long window, int x, int y)
    {
        // xdotool's mousemove takes root-window coordinates, so the client-area point is mapped to
        // the root first. --sync waits until the pointer has arrived before clicking.
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), x, y, &rootX, &rootY,
                              &child);
        ASSERT_TRUE(Xdotool("mousemove --sync " + std::to_string(rootX) + " " +
                            std::to_string(rootY) + " click 1"));
    }

    // Compares the names of every window of the program's process; the test uses it to see when
    // the editor has closed.
    bool HasWindowNamed(const std::string& name)
    {
        for (unsigned long window : m_x11.WindowsOfProcess(m_velquor->Pid()))
            if (m_x11.WindowName(window) == name)
                return true;
        return false;
    }

    struct Row
    {
        std::string title, hotkey, text;
    };
    // Reads the SNIPPLE table straight from the database file, bypassing the program, so the test
    // checks what Save actually committed. Each call opens the database afresh.
    std::vector<Row> StoredRows()
    {
        std::vector<Row> rows;
        wxSQLite3Database db;
        db.Open(m_databasePath);
        wxSQLite3ResultSet result = db.ExecuteQuery("SELECT title, hotkey, template FROM SNIPPLE");
        while (result.NextRow())
            rows.push_back({std::string(result.GetString("title").utf8_str()),
                            std::string(result.GetString("hotkey").utf8_str()),
                            std::string(result.GetString("template").utf8_str())});
        // The result set is finalized before Close so no open statement remains on the connection.
        result.Finalize();
        db.Close();
        return rows;
    }

    std::string TargetText()
    {
        wxString text;
        // Returns an empty string until the target has created the file, so WaitUntil simply keeps
        // polling.
        if (!wxFileExists(m_textFile))
            return "";
        wxFFile file(m_textFile, "rb");
        if (file.IsOpened())
            file.ReadAll(&text, wxConvUTF8);
        return std::string(text.utf8_str());
    }

    X11TestClient m_x11;
    Display* m_display = nullptr;
    std::unique_ptr<InstalledVelquor> m_install;
    wxString m_databasePath;
    std::string m_textFile;
    ChildProcess* m_velquor = nullptr;
    std::unique_ptr<PipedProcess> m_target;
    unsigned long m_mainWindow = 0;
};

TEST_F(EditorEndToEnd, ASnippleMadeWithNewPastesThroughItsNewHotkey)
{
    StartVelquor();
    // The New button is the first one on the list page, below the page tabs.
    ClickAt(m_mainWindow, 18, 46);
    const unsigned long editor = m_x11.WaitForWindow(m_velquor->Pid(), "Snipple Editor", 5000);
    ASSERT_NE(0u, editor) << "New opened no editor";
    ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(editor)));
    Sleep(200);

    // Tab order: title, Shift, Ctrl, Alt, the key list's field and its arrow,
    // Clear, Delete, Save, text. From no choice, Up goes to the last item ""
    // and three more to "7".
    ASSERT_TRUE(Xdotool("type --delay 20 \"Bob's note\""));
    // After the title, Tab Tab passes Shift and lands on Ctrl, space ticks it, Tab space ticks
    // Alt, and Tab reaches the key field. There, four Ups select "7", giving Ctrl+Alt+7.
    ASSERT_TRUE(Xdotool("key --delay 40 Tab Tab space Tab space Tab Up Up Up Up"));
    // Five Tabs pass the arrow, Clear, Delete and Save and reach the text field.
    ASSERT_TRUE(Xdotool("key --delay 40 Tab Tab Tab Tab Tab"));
    ASSERT_TRUE(Xdotool("type --delay 20 \"it's here\""));
    // shift+Tab steps back from the text field to Save, and space presses it.
    ASSERT_TRUE(Xdotool("key --delay 40 shift+Tab space"));

    EXPECT_TRUE(WaitUntil([&] { return !HasWindowNamed("Snipple Editor"); }, 5000))
        << "Save did not end the editor";
    const std::vector<Row> rows = StoredRows();
    // Exactly one row proves Save stored the new Snipple once.
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("Bob's note", rows[0].title);
    EXPECT_EQ("Ctrl+Alt+7", rows[0].hotkey);
    EXPECT_EQ("it's here", rows[0].text);

    // PASTE_TARGET names a helper program that takes the text file's path. It answers READY when
    // started and FOCUSED after the focus command.
    m_target = std::make_unique<PipedProcess>(PASTE_TARGET, std::vector<std::string>{m_textFile});
    ASSERT_FALSE(m_target->WaitFor("READY", 10000).empty()) << "the target did not start";
    m_target->Send("focus");
    ASSERT_FALSE(m_target->WaitFor("FOCUSED", 5000).empty());
    Sleep(100);
    // The hotkey is sent only once the target has focus, so the paste lands in the target rather
    // than in the program.
    ASSERT_TRUE(Xdotool("key ctrl+alt+7"));
    EXPECT_TRUE(WaitUntil([&] { return TargetText() == "it's here"; }, 5000)) << TargetText();
    // The paste must not end the program.
    EXPECT_TRUE(m_velquor->IsRunning());
}
} // namespace
