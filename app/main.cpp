#include "app/VelquorFrmApp.h"
#include "platform/X11Backend.h"

wxIMPLEMENT_APP_NO_MAIN(VelquorFrmApp);

// The standard entry point, with one step before the library starts: GTK must
// speak X11, where the global hotkeys and key synthesis live.
int main(int argc, char** argv)
{
    platform::UseX11Backend();
    return wxEntry(argc, argv);
}
