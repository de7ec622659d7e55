#pragma once

#include <functional>

// A target fetches a paste's text from the clipboard some milliseconds after
// it saw Ctrl+V. A second paste that replaced the clipboard before that would
// paste its own text twice, so it waits, without blocking the loop, until
// the text was asked for or a short time has passed.
namespace platform
{
class PasteGate
{
public:
    // True while the last paste's text is unfetched, or earlier presses wait.
    static bool MustWait();
    // Runs press once the gate opens, after every press queued before it.
    static void Queue(std::function<void()> press);
    // The paste keys were sent for the text now on our clipboard.
    static void PasteSent();
    // A target fetched the text: the gate opens.
    static void TextFetched();
};
} // namespace platform
