/*
 * Hands each request for synthesised keys to the single X11Keyboard instance.
 */
#include "platform/KeySynthesizer.h"

#include "platform/X11Keyboard.h"

namespace platform
{
void SynthesizeModifiersUp()
{
    X11Keyboard::Instance().SynthesizeModifiersUp();
}

void SynthesizePaste()
{
    X11Keyboard::Instance().SynthesizePaste();
}

void RestorePasteKey()
{
    X11Keyboard::Instance().RestorePasteKey();
}
} // namespace platform
