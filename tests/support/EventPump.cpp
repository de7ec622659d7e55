/*
 * Drives the GLib main context and wx's pending events by hand in short steps, either for a fixed
 * time or until a condition holds.
 */
#include "support/EventPump.h"

#include <glib.h>
#include <wx/app.h>
#include <wx/time.h>

namespace
{
void PumpOnce()
{
    while (g_main_context_iteration(nullptr, FALSE))
    {
    }
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}
} // namespace

void PumpEvents(int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    do
    {
        PumpOnce();
        if (milliseconds > 0)
            wxMilliSleep(2);
    } while (wxGetLocalTimeMillis() < end);
    // A final pass after the deadline means even PumpEvents(0) pumps twice.
    PumpOnce();
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + timeoutMilliseconds;
    while (!condition())
    {
        // At the deadline, the condition is checked once more and that answer is returned.
        if (wxGetLocalTimeMillis() >= end)
            return condition();
        PumpOnce();
        wxMilliSleep(2);
    }
    return true;
}
