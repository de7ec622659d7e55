// "Show Velquor on startup": the Run value becomes a desktop entry in the
// XDG autostart folder that starts this very executable.
#include "SettingsTestSupport.h"

#include "support/EventPump.h"
#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"
#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <gio/gdesktopappinfo.h>

namespace
{
using StartAtLogOnTest = FrameFixture;

// The key that holds the Run value; the tests expect the frame to mirror this value into an
// autostart desktop entry.
const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Reads the whole file as UTF-8, or returns an empty string when it cannot be opened. The launch
// test polls on this until the mark file appears.
wxString ReadFile(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The program that a desktop session would start from the entry, taken apart
// as GLib does it; empty when GLib finds the entry invalid or its program
// missing.
wxString ExecutableOfEntry(const wxString& path)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.utf8_str());
    if (!info)
        return wxString();
    // The Exec string is read raw, so its quoting and escapes are still in it and are undone
    // below.
    gchar* exec = g_desktop_app_info_get_string(info, "Exec");
    g_object_unref(info);
    wxString command = wxString::FromUTF8(exec ? exec : "");
    g_free(exec);
    // A literal percent is written %% in an Exec line, so a folder named "100% sure" appears there
    // as 100%%. Undoing this before splitting gives the program path as written.
    command.Replace("%%", "%");
    gchar** argv = nullptr;
    wxString executable;
    // g_shell_parse_argv strips the quotes and backslash escapes, and argv[0] is the program. A
    // parse failure leaves the result empty.
    if (g_shell_parse_argv(command.utf8_str(), nullptr, &argv, nullptr) && argv[0])
        executable = wxString::FromUTF8(argv[0]);
    g_strfreev(argv);
    return executable;
}

TEST_F(StartAtLogOnTest, CheckingWritesAnEntryThatStartsThisProgramAndUncheckingRemovesOnlyIt)
{
    VelquorFrm* frame = CreateFrame();
    const wxString autostart = RegistryKey::ConfigFolder() + "/autostart";
    // The autostart folder and a foreign entry are made first, so the test can show that
    // unchecking deletes only this program's entry.
    wxFileName::Mkdir(autostart, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString other = autostart + "/other.desktop";
    wxFFile(other, "wb").Write(wxString("[Desktop Entry]\nType=Application\nName=x\nExec=true\n"));

    ClickCheckBox(frame->WxCheckBoxShowOnStartup, true);
    const wxString entry = RegistryKey::AutostartEntryPath("Velquor");
    EXPECT_EQ(autostart + "/velquor.desktop", entry);
    const wxString executable = wxStandardPaths::Get().GetExecutablePath();
    // The Exec line holds the full executable path in double quotes, and GLib's parsing must give
    // back the same path.
    EXPECT_NE(wxNOT_FOUND, ReadFile(entry).Find("\nExec=\"" + executable + "\"\n"));
    EXPECT_EQ(executable, ExecutableOfEntry(entry));
    wxString data;
    EXPECT_TRUE(RegistryKey(kRunKey).QueryValue("Velquor", data));
    // The Run value holds the same path in double quotes.
    EXPECT_EQ("\"" + executable + "\"", data);
    EXPECT_EQ(1, StoredSetting("AutoStartUp"));

    ClickCheckBox(frame->WxCheckBoxShowOnStartup, false);
    EXPECT_FALSE(wxFileExists(entry));
    EXPECT_TRUE(wxFileExists(other));
    EXPECT_EQ(0, StoredSetting("AutoStartUp"));

    // Unchecking again with no entry left only writes the setting.
    StoreSetting("AutoStartUp", 1);
    ClickCheckBox(frame->WxCheckBoxShowOnStartup, false);
    EXPECT_EQ(0, StoredSetting("AutoStartUp"));
    EXPECT_TRUE(wxFileExists(other));
}

TEST_F(StartAtLogOnTest, WithoutAConfigurationFolderNoEntryIsMadeAndTheSettingIsStillWritten)
{
    VelquorFrm* frame = CreateFrame();
    TestHome::RemoveFolder(RegistryKey::ConfigFolder());
    ASSERT_FALSE(RegistryKey(kRunKey).Exists());
    // With the configuration folder gone, SetRunValue fails and must not recreate the folder.
    EXPECT_FALSE(frame->SetRunValue("Velquor", "/usr/bin/true", true));
    EXPECT_FALSE(wxDirExists(RegistryKey::ConfigFolder()));

    // The setting itself brings the folder back, but no entry.
    ClickCheckBox(frame->WxCheckBoxShowOnStartup, true);
    // Writing the setting recreates the configuration folder, yet no autostart folder is made.
    EXPECT_FALSE(wxDirExists(RegistryKey::ConfigFolder() + "/autostart"));
    EXPECT_EQ(1, StoredSetting("AutoStartUp"));

    ClickCheckBox(frame->WxCheckBoxShowOnStartup, false);
    EXPECT_EQ(0, StoredSetting("AutoStartUp"));
}

// What a desktop session does with the entry at log-on: GLib's launcher
// starts it. The program is a script that leaves a mark when it runs.
TEST_F(StartAtLogOnTest, TheEntryStartsTheProgramFromAnyPath)
{
    VelquorFrm* frame = CreateFrame();
    // Each folder name holds characters that need quoting or escaping in an Exec line: spaces,
    // shell quotes, $, backticks, backslashes and the % that starts field codes such as %u.
    const char* const folders[] = {
        "plain",        "with spaces",      "quote \" mark",
        "dollar $HOME", "back `tick`",      "back\\slash",
        "100% sure",    "%u field %% code", "all ' \" $ ` \\ % of them",
    };
    int run = 0;
    for (const char* name : folders)
    {
        SCOPED_TRACE(name);
        const wxString folder = m_home->Path() + "/" + wxString::FromUTF8(name);
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const wxString program = folder + "/velquor";
        const wxString mark = m_home->Path() + wxString::Format("/ran-%d", ++run);
        // The script writes its argument count to its own mark file, so a field code that expands
        // into an argument would show as a count other than 0.
        ASSERT_TRUE(wxFFile(program, "wb").Write("#!/bin/sh\necho \"$#\" > '" + mark + "'\n"));
        ASSERT_TRUE(wxFileName(program).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE |
                                                       wxPOSIX_USER_EXECUTE));

        ASSERT_TRUE(frame->SetRunValue("Velquor", program, true));
        const wxString entry = RegistryKey::AutostartEntryPath("Velquor");
        wxArrayString output, errors;
        // gio launch starts the entry through GLib's launcher. Its exit code covers only the
        // launch, so the mark file is polled afterwards.
        EXPECT_EQ(0, wxExecute("gio launch \"" + entry + "\"", output, errors, wxEXEC_SYNC))
            << wxJoin(errors, '\n') << ReadFile(entry);
        EXPECT_TRUE(PumpUntil([&] { return !ReadFile(mark).empty(); }))
            << "not started: " << ReadFile(entry);
        EXPECT_EQ("0\n", ReadFile(mark)) << "started without arguments";

        wxString data;
        EXPECT_TRUE(RegistryKey(kRunKey).QueryValue("Velquor", data));
        EXPECT_EQ("\"" + program + "\"", data);
    }
    // Turning the value off with an empty path removes the entry left by the last round.
    EXPECT_TRUE(frame->SetRunValue("Velquor", wxString(), false));
    EXPECT_FALSE(wxFileExists(RegistryKey::AutostartEntryPath("Velquor")));
}
} // namespace
