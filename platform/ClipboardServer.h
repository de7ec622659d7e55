#pragma once

#include <cstddef>

namespace platform
{
// The quick side of the program's clipboard, beside the toolkit's own.
// Taking the clipboard anew through the toolkit costs four round trips to
// the X server (it asks who owns it, gives it up, asks again and takes it),
// and every request for the text passes the toolkit's dispatch and one more
// round trip; after a while of idling, each round trip is a wake-up of both
// processes. While the toolkit still holds the clipboard for the program,
// the window that holds it takes it again with one request that needs no
// answer, which clipboard managers hear of as of any new owner, and a
// request for the text as UTF-8 is answered straight from the bytes offered.
// Every other request (the list of targets, other formats, a text too large
// for one request) is left to the toolkit.
class ClipboardServer
{
public:
    // Learns which window of the toolkit holds the clipboard, right after the
    // toolkit took it; once is enough, as the toolkit keeps that window.
    static void LearnOwner();

    // Takes the clipboard again for the window learnt, queued before whatever
    // the program sends next; false when none is known.
    static bool ClaimAgain();

    // The UTF-8 bytes the toolkit serves for the text now on the clipboard;
    // they must stay valid until withdrawn or offered anew.
    static void Offer(const char* utf8, size_t length);
    static void Withdraw(const char* utf8);
};
} // namespace platform
