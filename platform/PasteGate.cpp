/*
 * Forwards each gate call to the single X11Keyboard instance, which keeps the waiting state and
 * the queue of presses.
 */
#include "platform/PasteGate.h"

#include "platform/X11Keyboard.h"

namespace platform
{
bool PasteGate::MustWait()
{
    return X11Keyboard::Instance().PasteMustWait();
}

void PasteGate::Queue(std::function<void()> press)
{
    X11Keyboard::Instance().QueuePress(std::move(press));
}

void PasteGate::PasteSent()
{
    X11Keyboard::Instance().PasteSent();
}

void PasteGate::TextFetched()
{
    X11Keyboard::Instance().TextFetched();
}
} // namespace platform
