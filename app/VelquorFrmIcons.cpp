/*
 * Builds the main window's and the tray's icons from built-in pictures.
 */
#include "app/VelquorFrmIcons.h"

#include "xpm/Velquor16.xpm"
#include "xpm/Velquor32.xpm"

wxIcon VelquorWindowIcon()
{
    return wxIcon(Velquor32);
}

wxIcon VelquorTrayIcon()
{
    return wxIcon(Velquor16);
}
