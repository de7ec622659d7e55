#pragma once

#include <wx/string.h>

#include <functional>

// Opens a location in the default browser (xdg-open here). Tests put a
// launcher of their own in its place so that no real browser ever starts.
using BrowserLaunchFunction = std::function<bool(const wxString& url, int flags)>;

bool LaunchBrowser(const wxString& url, int flags = 0);
// An empty function restores the default browser.
void SetBrowserLauncher(BrowserLaunchFunction launcher);
