#pragma once

#include <functional>

// Runs the GLib main context and wx's pending events for a while; wxYield
// refuses to nest inside a dialog's loop, this does not.
void PumpEvents(int milliseconds = 0);
// Pumps until the condition holds or the time is up; answers the condition.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);
