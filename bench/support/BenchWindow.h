#pragma once

#include <wx/string.h>

class VelquorFrm;

// Readies this process for the real main window, as start-up would: a
// temporary folder stands for the executable's (the data in <folder>/Local)
// with a home of its own, wx runs on the X server with its log on standard
// error, and the resource archive and the named-object table are there. The
// registry names "bench.vqd", written with the given rows, as the active
// file. Answers the folder; empty when there is no X server. The bench
// declares its wx application (wxIMPLEMENT_APP_NO_MAIN) before.
wxString StartBenchProcess(int argc, char** argv, int snipples, int withHotkeys);
// Destroys the window, ends wx and removes the folder.
void EndBenchProcess(VelquorFrm* frame, const wxString& folder);
