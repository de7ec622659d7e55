#include "app/VelquorFrmApp.h"
#include "platform/MemoryReuse.h"
#include "platform/X11Backend.h"

wxIMPLEMENT_APP_NO_MAIN(VelquorFrmApp);

// The standard entry point, with two steps before the library starts: GTK
// must speak X11, where the global hotkeys and key synthesis live, and freed
// memory is kept for the next paste.
int main(int argc, char** argv)
{
    platform::KeepFreedMemoryForReuse();
    platform::UseX11Backend();
    return wxEntry(argc, argv);
}
