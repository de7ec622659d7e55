/*
 * Ties a registry key path to the object that holds its values. The constructor picks Autostart
 * for the Run key and StoredKey for every other key. The static helpers find the configuration
 * folder and the store file.
 */
#include "platform/RegistryKey.h"

#include "platform/Autostart.h"
#include "platform/RegistryKeyPaths.h"
#include "platform/RegistryStore.h"
#include "platform/StoredKey.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
std::unique_ptr<RegistryValues> ValuesOf(const wxString& normalPath)
{
    // Both sides are normalised and compared without regard to case, so a differently cased Run
    // path with a trailing backslash still selects Autostart.
    if (normalPath.CmpNoCase(RegistryStore::NormaliseKeyPath(kRunKey)) == 0)
        return std::make_unique<Autostart>();
    return std::make_unique<StoredKey>(normalPath);
}
} // namespace

RegistryKey::RegistryKey(const wxString& fullPath)
    : m_path(RegistryStore::NormaliseKeyPath(fullPath)), m_values(ValuesOf(m_path))
{
}

wxString RegistryKey::ConfigFolder()
{
    wxString folder;
    // An XDG_CONFIG_HOME that is unset or relative is passed over, as the XDG base directory rules
    // require.
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && wxFileName(folder).IsAbsolute())
        return RegistryStore::NormaliseKeyPath(folder);
    wxString home;
    // When HOME is unset or empty, the home folder falls back to wxGetHomeDir.
    if (!wxGetEnv("HOME", &home) || home.empty())
        home = wxGetHomeDir();
    return home + "/.config";
}

wxString RegistryKey::StoreFilePath()
{
    return ConfigFolder() + "/velquor/registry.txt";
}

bool RegistryKey::IsStoreUnreadable()
{
    return RegistryStore::IsUnreadable(StoreFilePath());
}

wxString RegistryKey::AutostartEntryPath(const wxString& valueName)
{
    return Autostart::EntryPath(valueName);
}
