#pragma once

// Ends the run from wherever it is asked, even from inside the event loop of
// an open dialog or message box, which would otherwise hold the end back.
class ProgramEnd
{
public:
    static void Request();
};
