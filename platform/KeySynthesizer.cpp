// Placeholder: the XTest synthesis is being written.
#include "platform/KeySynthesizer.h"

namespace platform
{
void SynthesizeModifiersUp() {}
void SynthesizePaste() {}
} // namespace platform
