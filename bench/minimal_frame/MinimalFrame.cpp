// An empty frame over the same wx libraries as the program: the floor under
// the program's own start, exit and memory.
#include <wx/app.h>
#include <wx/frame.h>

class MinimalApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame =
            new wxFrame(nullptr, wxID_ANY, "Minimal", wxDefaultPosition, wxSize(390, 495));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
