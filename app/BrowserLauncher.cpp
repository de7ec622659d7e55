/*
 * Sends each browser launch to a replaceable launcher held in a function-local static, or to the
 * library's default browser while that launcher is empty.
 */
#include "app/BrowserLauncher.h"

#include <wx/utils.h>

namespace
{
BrowserLaunchFunction& CurrentLauncher()
{
    static BrowserLaunchFunction launcher;
    return launcher;
}
} // namespace

bool LaunchBrowser(const wxString& url, int flags)
{
    if (CurrentLauncher())
        return CurrentLauncher()(url, flags);
    return wxLaunchDefaultBrowser(url, flags);
}

void SetBrowserLauncher(BrowserLaunchFunction launcher)
{
    CurrentLauncher() = std::move(launcher);
}
