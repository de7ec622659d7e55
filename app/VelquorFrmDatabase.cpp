// Database files: the active file, the list of files, New, Select, Import
// and Export, and the settings page's first group.
#include "app/VelquorFrm.h"

#include "app/ExecutableFolder.h"
#include "app/ReplacingCopy.h"
#include "platform/ControlBuilders.h"
#include "platform/RegistryKey.h"
#include "platform/RegistryKeyPaths.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <cstring>
#include <string>

#include <unistd.h>

namespace
{
const char kFileValue[] = "VqdFile";
const char kExtension[] = ".vqd";
const char kJournalSuffix[] = "-journal";

wxString DataFolder()
{
    return ExecutableFolder() + "/Local";
}

wxString FullPath(const wxString& folder, const wxString& name)
{
    return folder + "/" + name;
}

bool HasDatabaseExtension(const wxString& name)
{
    return name.Right(4).CmpNoCase(kExtension) == 0;
}

// A typed or remembered name decides a path, so only a plain file name of the
// data folder is taken: nothing may land beside or above it.
bool IsBareFileName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == wxString::npos &&
           name.find(wxUniChar(0)) == wxString::npos;
}

// The Snipples are the user's own: other local users may not even list them.
bool PrepareDataFolder(const wxString& folder)
{
    wxLogNull muted;
    if (wxFileName::DirExists(folder))
        return true;
    return wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
}

// Creates the product key with an empty name on the first run.
wxString ReadRememberedFile()
{
    RegistryKey key(kProductKey);
    if (!key.Exists() && key.Create())
        key.SetValue(kFileValue, wxString());
    wxString file;
    if (!key.QueryValue(kFileValue, file))
        file.clear();
    return file;
}

void RememberFile(const wxString& file)
{
    RegistryKey key(kProductKey);
    if (key.Exists() || key.Create())
        key.SetValue(kFileValue, file);
}

SnippleDatabase* PublishedDatabaseQuietly()
{
    wxLogNull muted;
    return ActiveDatabase();
}

// The table only holds the pointer: whatever it held before is ours to end.
void ReplacePublishedDatabase(SnippleDatabase* next)
{
    SnippleDatabase* previous = PublishedDatabaseQuietly();
    PublishDatabase(next);
    if (previous != next)
        delete previous;
}

void ShowNotice(wxWindow* parent, const wxString& text)
{
    wxMessageBox(text, wxGetTranslation("Velquor"), wxICON_INFORMATION | wxSTAY_ON_TOP, parent);
}

void ShowFailure(wxWindow* parent, const wxString& text)
{
    wxMessageBox(text, wxGetTranslation("Velquor"), wxICON_ERROR | wxSTAY_ON_TOP, parent);
}

void ShowRefusedName(wxWindow* parent, const wxString& answer)
{
    ShowFailure(parent, wxString::Format(wxGetTranslation("\"%s\" is not a valid database name.\n\n"
                                                          "Type a file name without a folder."),
                                         answer));
}

void ShowOpenFailure(wxWindow* parent, const wxString& path)
{
    ShowFailure(
        parent,
        wxString::Format(wxGetTranslation("The database file \"%s\" could not be opened."), path));
}

void ShowNotADatabase(wxWindow* parent, const wxString& path)
{
    ShowFailure(parent,
                wxString::Format(wxGetTranslation("The database file \"%s\" could not be opened: "
                                                  "it is not a Velquor database."),
                                 path));
}

bool AllowsReplacing(wxWindow* parent, const wxString& path)
{
    const wxString question = wxString::Format(
        wxGetTranslation("\"%s\" already exists.\nDo you want to replace it?"), path);
    return wxMessageBox(question, wxGetTranslation("Velquor"),
                        wxYES_NO | wxICON_QUESTION | wxSTAY_ON_TOP, parent) == wxYES;
}

void ShowUnusableName(wxWindow* parent, const wxString& path)
{
    ShowFailure(parent,
                wxString::Format(wxGetTranslation("The database file \"%s\" could not be opened: "
                                                  "its name is not valid text. Rename the file "
                                                  "and select it again."),
                                 path));
}

// The engine opens a path by its UTF-8 text: a name that the file system
// spells otherwise (Latin-1 bytes, say) would make a new, empty file.
bool EngineNamesTheSameFile(const wxString& path)
{
    return std::string(path.fn_str()) == std::string(path.utf8_str());
}

// The engine names its journal after the file: a name that leaves no room
// for it gives a file that no statement can write to.
bool LeavesRoomForJournal(const wxString& path)
{
    const wxFileName file(path);
    const long longest = ::pathconf(file.GetPath().fn_str(), _PC_NAME_MAX);
    const size_t limit = longest > 0 ? static_cast<size_t>(longest) : 255;
    return std::string(file.GetFullName().fn_str()).size() + std::strlen(kJournalSuffix) <= limit;
}

// Opens the file and publishes it in place of the previous database, which
// then goes; a file that cannot be opened publishes nothing, so the previous
// one stays open and in use.
bool PublishDatabase(wxWindow* parent, const wxString& path)
{
    if (!EngineNamesTheSameFile(path))
    {
        ShowUnusableName(parent, path);
        return false;
    }
    if (!LeavesRoomForJournal(path))
    {
        ShowOpenFailure(parent, path);
        return false;
    }
    // A missing file is made; opening any other file would make it a
    // database and report every statement on it.
    if (wxFileExists(path) && !SnippleDatabase::IsDatabaseFile(path, true))
    {
        ShowNotADatabase(parent, path);
        return false;
    }
    auto* db = new SnippleDatabase(path);
    if (!db->IsOpen())
    {
        delete db;
        ShowOpenFailure(parent, path);
        return false;
    }
    ReplacePublishedDatabase(db);
    return true;
}

// The active file's entry becomes the choice; without one nothing is chosen.
void ChooseActiveEntry(VelquorFrm& frame)
{
    wxComboBox* list = frame.WxComboBoxVelquorDatabase;
    list->SetSelection(list->FindString(frame.m_databaseFile, true));
}

// New and Select: the same road, with or without a fresh name.
void SwitchDatabase(VelquorFrm& frame, bool forceNew, const char* doneText)
{
    // The previous database stays open until its successor is published.
    SnippleDatabase* previous = PublishedDatabaseQuietly();
    frame.OpenVelquorDatabase(frame.WxComboBoxVelquorDatabase->GetValue(), forceNew);
    const bool opened = PublishedDatabaseQuietly() != previous;
    // A New that opened nothing (a cancelled prompt, say) leaves the pages as
    // they are, with whatever was typed on them.
    if (opened || !forceNew)
    {
        frame.LoadSnippleList();
        frame.LoadNotes();
    }
    frame.FillDatabaseList(frame.m_databaseFolder);
    ChooseActiveEntry(frame);
    // The opener has already told the user when nothing new was opened.
    if (!opened)
        return;
    wxMessageBox(frame.WxComboBoxVelquorDatabase->GetValue() + doneText,
                 wxGetTranslation("Velquor"), wxICON_INFORMATION | wxSTAY_ON_TOP, &frame);
}

} // namespace

void VelquorFrm::CreateDatabaseGroup()
{
    m_databaseGroupSizer =
        platform::AddGroup(WxPanelSettings, m_settingsPageSizer, "Velquor Database", wxVERTICAL,
                           platform::Expanding(0, 2));

    m_databaseRow1Sizer = new wxBoxSizer(wxHORIZONTAL);
    m_databaseGroupSizer->Add(m_databaseRow1Sizer, 0, wxEXPAND | wxALL, 5);
    WxStaticTextVelquorDatabase = new wxStaticText(WxPanelSettings, ID_WXSTATICTEXTVELQUORDATABASE,
                                                   "Database :", wxPoint(5, 7), wxDefaultSize, 0,
                                                   "WxStaticTextVelquorDatabase");
    m_databaseRow1Sizer->Add(WxStaticTextVelquorDatabase, 0, wxALIGN_CENTER | wxALL, 5);
    WxComboBoxVelquorDatabase =
        new wxComboBox(WxPanelSettings, ID_WXCOMBOBOXVELQUORDATABASE, "", wxPoint(72, 5),
                       wxSize(160, 21), 0, nullptr, wxCB_SIMPLE | wxCB_SORT | wxCB_READONLY,
                       wxDefaultValidator, "WxComboBoxVelquorDatabase");
    m_databaseRow1Sizer->Add(WxComboBoxVelquorDatabase, 1, wxEXPAND | wxALL, 5);

    m_databaseRow2Sizer = new wxBoxSizer(wxHORIZONTAL);
    m_databaseGroupSizer->Add(m_databaseRow2Sizer, 0, wxALIGN_CENTER | wxALL, 5);
    const auto addButton = [this](wxWindowID id, const wxString& label, const wxPoint& pos,
                                  const wxString& name, const wxString& tip)
    {
        return platform::AddTextButton(WxPanelSettings, m_databaseRow2Sizer, id, label, pos,
                                       wxSize(60, 27), name, tip, platform::Centred(5));
    };
    WxButtonNewDatabase = addButton(ID_WXBUTTONNEWDATABASE, "New", wxPoint(5, 5),
                                    "WxButtonNewDatabase", "Create new Velquor database");
    WxButtonSelectDatabase =
        addButton(ID_WXBUTTONSELECTDATABASE, "Select", wxPoint(75, 5), "WxButtonSelectDatabase",
                  "Activate selected  Velquor database");
    WxStaticLineDatabase = platform::AddVerticalLine(
        WxPanelSettings, m_databaseRow2Sizer, ID_WXSTATICLINEDATABASE, wxPoint(145, 7), 23, 5);
    WxButtonImportDatabase = addButton(ID_WXBUTTONIMPORTDATABASE, "Import", wxPoint(158, 5),
                                       "WxButtonImportDatabase", "Import Velquor database file");
    WxButtonExportDatabase =
        addButton(ID_WXBUTTONEXPORTDATABASE, "Export", wxPoint(228, 5), "WxButtonExportDatabase",
                  "Export active Velquor database file");
}

void VelquorFrm::OpenVelquorDatabase(const wxString& name, bool forceNew)
{
    const wxString folder = DataFolder();
    if (!PrepareDataFolder(folder))
    {
        // The one error of the opener that the user must see despite the muting.
        wxLogError("Failed to create User directory.");
        return;
    }
    wxLogNull muted;
    // Known even when no file opens, so the files there can be listed.
    m_databaseFolder = folder;

    wxString user = wxGetUserId();
    wxString file = ReadRememberedFile();
    if (!name.empty())
        file = WxComboBoxVelquorDatabase->GetValue();
    if (forceNew)
    {
        file.clear();
        user.clear();
    }
    // Without settings no answer would be remembered, and the prompt would
    // come back at every start: the login-named file is taken at once.
    if (file.empty() && !forceNew && RegistryKey::IsStoreUnreadable())
    {
        file = user + kExtension;
    }
    else if (!IsBareFileName(file) || !wxFileExists(FullPath(folder, file)))
    {
        const wxString answer =
            wxGetTextFromUser("Please type your Velquor database name.", "Input User",
                              user + kExtension, this, wxDefaultCoord, wxDefaultCoord, true);
        // A cancelled New leaves the active database as it is.
        if (answer.empty() && forceNew)
            return;
        if (answer.empty())
            file = user + kExtension;
        else if (!IsBareFileName(answer))
            return ShowRefusedName(this, answer);
        else
            file = HasDatabaseExtension(answer) ? answer : answer + kExtension;
    }

    if (!PublishDatabase(this, FullPath(folder, file)))
        return;
    RememberFile(file);
    m_databaseFile = file;
}

const char* VelquorFrm::DatabaseFileWildcard()
{
    // GTK matches patterns by case, while the list and the opener take the
    // extension in any case; the label stays the plain one.
    return "*.vqd|*.[vV][qQ][dD]";
}

void VelquorFrm::LoadActiveDatabase()
{
    // Said once, here: the readers and writers go on with their defaults.
    if (RegistryKey::IsStoreUnreadable())
        ShowFailure(this, wxString::Format(wxGetTranslation("The settings file \"%s\" cannot be "
                                                            "read. Velquor's settings can neither "
                                                            "be read nor stored until it can."),
                                           RegistryKey::StoreFilePath()));
    OpenVelquorDatabase(wxEmptyString, false);
    if (!m_databaseFolder.empty())
        ReplacingCopy::RemoveAbandoned(m_databaseFolder);
    LoadSnippleList();
    LoadNotes();
    FillDatabaseList(m_databaseFolder);
    ChooseActiveEntry(*this);
}

void VelquorFrm::FillDatabaseList(wxString folder)
{
    WxComboBoxVelquorDatabase->Clear();
    // No folder was ever made; wxDir refuses an empty name.
    if (folder.empty())
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    // The opener accepts the extension in any case, and this file system
    // matches wildcards by case, so the extension is compared here.
    wxString entry;
    for (bool found = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); found;
         found = dir.GetNext(&entry))
    {
        if (HasDatabaseExtension(entry))
            WxComboBoxVelquorDatabase->Append(entry);
    }
}

void VelquorFrm::WxButtonExportDatabaseClick(wxCommandEvent& WXUNUSED(event))
{
    WxSaveFileDialog1->SetFilename(m_databaseFile);
    if (WxSaveFileDialog1->ShowModal() != wxID_OK)
        return;
    const wxString path = WxSaveFileDialog1->GetPath();
    if (path.empty())
        return;
    const wxString active = FullPath(m_databaseFolder, m_databaseFile);
    // Without an active file there is nothing to copy, and the target stays.
    if (m_databaseFile.empty() || !wxFileExists(active))
        return ShowFailure(this, wxGetTranslation("Export failed."));
    // Copying the active file onto itself would replace the file under the
    // open connection; it is already there.
    if (wxFileName(active).SameAs(wxFileName(path)))
        return ShowNotice(this, wxGetTranslation("Export successful."));
    if (wxFileExists(path) && !AllowsReplacing(this, path))
        return;
    if (ReplacingCopy(active, path).ReplaceTarget())
        ShowNotice(this, wxGetTranslation("Export successful."));
    else
        ShowFailure(this, wxGetTranslation("Export failed."));
}

void VelquorFrm::WxButtonImportDatabaseClick(wxCommandEvent& WXUNUSED(event))
{
    if (WxOpenFileDialog1->ShowModal() != wxID_OK)
        return;
    const wxString path = WxOpenFileDialog1->GetPath();
    if (path.empty())
        return;
    // Without a data folder the target would leave it; a file that is not a
    // database must not replace one.
    if (m_databaseFolder.empty() || !SnippleDatabase::IsDatabaseFile(path, false))
        return ShowFailure(this, wxGetTranslation("Import failed."));
    const wxString name = wxFileName(path).GetFullName();
    const wxString target = FullPath(m_databaseFolder, name);
    if (wxFileExists(target) && !AllowsReplacing(this, target))
        return;

    ReplacingCopy copy(path, target);
    if (!copy.IsMade())
        return ShowFailure(this, wxGetTranslation("Import failed."));
    // The open connection must never go on working on a replaced file.
    const bool ontoActive = name == m_databaseFile && PublishedDatabaseQuietly();
    if (ontoActive)
        PublishedDatabaseQuietly()->CloseDatabase();
    const bool moved = copy.ReplaceTarget();
    if (ontoActive)
    {
        PublishDatabase(this, target);
        LoadSnippleList();
        LoadNotes();
    }
    if (!moved)
        return ShowFailure(this, wxGetTranslation("Import failed."));
    FillDatabaseList(m_databaseFolder);
    ShowNotice(this, wxGetTranslation("Import successful."));
}

void VelquorFrm::WxButtonSelectDatabaseClick(wxCommandEvent& WXUNUSED(event))
{
    SwitchDatabase(*this, false, " database has been selected.");
}

void VelquorFrm::WxButtonNewDatabaseClick(wxCommandEvent& WXUNUSED(event))
{
    SwitchDatabase(*this, true, " database has been created.");
}
