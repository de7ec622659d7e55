// Saving a Snipple: every check that stands between the editor's controls and
// the store.
#include "editor/SnippleEditorDlg.h"

#include "shared/wxHotkey.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{
const wxString kCaption = "Velquor";
const long kWarningStyle = wxICON_EXCLAMATION | wxSTAY_ON_TOP;
const size_t kMaxTitleLength = 80;

struct ReservedHotkey
{
    const char* hotkey;
    const char* reason;
};

// Combinations that the desktop's own shortcuts already use.
const ReservedHotkey kReservedHotkeys[] = {
    {"Ctrl+A", "to select all the items in the active window."},
    {"Ctrl+C", "to copy the item or items to the Clipboard."},
    {"Ctrl+F", "to display the Find all files dialog box."},
    {"Ctrl+G", "to display the Go to folder dialog box."},
    {"Ctrl+N", "to display the New dialog box."},
    {"Ctrl+O", "to display the Open dialog box."},
    {"Ctrl+P", "to display the Print dialog box."},
    {"Ctrl+S", "to display the Save dialog box."},
    {"Ctrl+V", "to paste the copied item or items from the Clipboard."},
    {"Ctrl+X", "tTo cut the item or items selected to the Clipboard."},
    {"Ctrl+Z", "to undo the last action."},
};

// Alt+Q shows and hides the main window.
const char* const kShowHideHotkey = "Alt+Q";
} // namespace

void SnippleEditorDlg::WxBitmapButtonSaveSnippleClick(wxCommandEvent&)
{
    SnippleDatabase* database = ActiveDatabase();

    wxString title = WxEditSnippleTitle->GetValue();
    title.Trim(true);
    if (!CheckTitleLength(title))
        return;

    const wxString hotkey = HotkeyFromControls();
    if (!ConfirmHotkeyWithoutKey())
        return;

    if (!IsFreeForThisSnipple(database, title, hotkey))
        return;
    if (IsReservedHotkey(hotkey))
        return;

    if (!Store(database, title, hotkey, WxEditSnippleText->GetValue()))
        return;
    EndModal(1);
}

// A failed statement has shown the store's box; the editor then stays open
// with what was typed, so the user can save again or copy it. A Snipple that
// vanished meanwhile (deleted elsewhere) is stored anew rather than lost.
bool SnippleEditorDlg::Store(SnippleDatabase* database, const wxString& title,
                             const wxString& hotkey, const wxString& text)
{
    bool reachedRow = false;
    if (m_uid != 0 && !database->UpdateSnipple(m_uid, title, hotkey, text, &reachedRow))
        return false;
    return reachedRow || database->InsertSnipple(title, hotkey, text);
}

bool SnippleEditorDlg::CheckTitleLength(const wxString& title)
{
    if (title.length() > kMaxTitleLength)
    {
        wxMessageBox("Snipple title should be no more thane than 80 characters", kCaption,
                     kWarningStyle, this);
        return false;
    }
    if (title.empty())
    {
        wxMessageBox("No Snipple title found.", kCaption, kWarningStyle, this);
        return false;
    }
    return true;
}

wxString SnippleEditorDlg::HotkeyFromControls() const
{
    int modifiers = 0;
    if (WxCheckBoxShiftHotkey->GetValue())
        modifiers |= wxMOD_SHIFT;
    if (WxCheckBoxCtrlHotkey->GetValue())
        modifiers |= wxMOD_CONTROL;
    if (WxCheckBoxAltHotkey->GetValue())
        modifiers |= wxMOD_ALT;
    return wxHotkey::HotkeyText(modifiers, WxComboBoxHotkeyList->GetValue());
}

bool SnippleEditorDlg::ConfirmHotkeyWithoutKey()
{
    const bool anyModifier = WxCheckBoxShiftHotkey->GetValue() ||
                             WxCheckBoxCtrlHotkey->GetValue() || WxCheckBoxAltHotkey->GetValue();
    if (!WxComboBoxHotkeyList->GetValue().empty() || !anyModifier)
        return true;
    const int answer = wxMessageBox("No alphanumeric hotkey selected.\nContinue saving?", kCaption,
                                    wxYES_NO | wxCANCEL | kWarningStyle, this);
    return answer == wxYES;
}

// A title or hotkey may be in use only by the Snipple being edited. Without a
// database the lookup counts as failed: nothing is said, nothing is stored.
bool SnippleEditorDlg::IsFreeForThisSnipple(SnippleDatabase* database, const wxString& title,
                                            const wxString& hotkey)
{
    if (!database)
        return false;

    bool found = false;
    long uid = 0;
    if (!database->FindSnippleByTitle(title, &found, &uid))
        return false;
    if (found && uid != m_uid)
    {
        ShowWarning(wxString::Format("'%s' title is already created.", title));
        return false;
    }

    if (hotkey.empty())
        return true;
    found = false;
    if (!database->FindSnippleByHotkey(hotkey, &found, &uid))
        return false;
    if (found && uid != m_uid)
    {
        ShowWarning(wxString::Format("'%s' hotkey is already created.", hotkey));
        return false;
    }
    return true;
}

bool SnippleEditorDlg::IsReservedHotkey(wxString hotkey)
{
    for (const ReservedHotkey& reserved : kReservedHotkeys)
    {
        if (hotkey == reserved.hotkey)
        {
            ShowWarning(wxString::Format("The hotkey '%s' is reserved %s", reserved.hotkey,
                                         reserved.reason));
            return true;
        }
    }
    if (hotkey == kShowHideHotkey)
    {
        ShowWarning("The hotkey 'Alt+Q' is reserved to hide or show Velquor");
        return true;
    }
    return false;
}

void SnippleEditorDlg::ShowWarning(const wxString& message)
{
    wxMessageBox(wxGetTranslation(message), wxGetTranslation(kCaption), kWarningStyle, this);
}
