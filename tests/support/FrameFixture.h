#pragma once

#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class VelquorFrm;
class SnippleDatabase;

// A test with a real main window: a home of its own, the executable folder
// pointed at a temporary folder (so the data folder is <temp>/Local), and the
// registry naming "test.vqd" (an empty file there) as the active file, so no
// prompt appears.
class FrameFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window as start-up does (not shown). The registry and the
    // data folder can be prepared before.
    VelquorFrm* CreateFrame();
    void DestroyFrame();

    // A temporary folder removed only after the window has gone: a file
    // dialog of the window that still browses a removed folder shows GTK's
    // own error box, which no test can answer.
    wxString MakeScratchFolder(const wxString& prefix);

    wxString DataFolder() const { return m_exeFolder + "/Local"; }
    wxString ActiveFilePath() const { return DataFolder() + "/test.vqd"; }
    static const char* ProductKey();
    // The open database as published under "SQLDATABASE", or null.
    static SnippleDatabase* PublishedDatabase();

    std::unique_ptr<TestHome> m_home;
    wxString m_exeFolder;
    VelquorFrm* m_frame = nullptr;
    std::vector<wxString> m_scratchFolders;
};
