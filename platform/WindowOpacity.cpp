// Placeholder: the opacity is being written.
#include "platform/WindowOpacity.h"

namespace platform
{
bool SetWindowOpacity(wxTopLevelWindow*, int) { return false; }
int GetWindowOpacity(const wxTopLevelWindow*) { return 255; }
} // namespace platform
