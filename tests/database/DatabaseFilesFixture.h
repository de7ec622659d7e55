#pragma once

#include "DialogExpectations.h"

#include "support/FrameFixture.h"

#include "app/VelquorFrm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

const int kNew = VelquorFrm::ID_WXBUTTONNEWDATABASE;
const int kSelect = VelquorFrm::ID_WXBUTTONSELECTDATABASE;
const int kImport = VelquorFrm::ID_WXBUTTONIMPORTDATABASE;
const int kExport = VelquorFrm::ID_WXBUTTONEXPORTDATABASE;

wxString Created(const wxString& name);
wxString Selected(const wxString& name);
std::string ReadBytes(const wxString& path);
void WriteBytes(const wxString& path, const std::string& bytes);
void MakeDatabaseWithSnipple(const wxString& path, const wxString& title);
std::vector<wxString> SnippleTitles(SnippleDatabase* db);
// One Snipple and a first note page that tell which file a page shows.
void SeedDatabase(const wxString& path, const wxString& title, const wxString& firstNote);
// The names of the files in a folder, hidden ones included, sorted.
std::vector<wxString> FilesIn(const wxString& folder);
// The permission bits of a file or folder, or -1 when it is missing.
int ModeOf(const wxString& path);

// The real window with its database files, driven through its buttons.
class DatabaseFilesTest : public FrameFixture
{
protected:
    void Click(int id);
    static wxString RememberedFile();
    std::vector<wxString> ListedFiles() const;
    void ChooseInList(const wxString& name);
    // The published database is open and what it stores lands in path.
    void ExpectSaveLandsIn(const wxString& path);
    // Runs New with a typed answer and expects it to become the active file.
    void NewDatabase(const wxString& answer, const wxString& expected);

    int m_saves = 0;
};
