/*
 * Builds the controls that the program's windows share. Each builder creates its control as a
 * child of the given parent, adds it to the given sizer with set flags, and returns the pointer so
 * the caller can keep it or bind events to it. Centred and Expanding supply the sizer flags that
 * the builders and their callers use. GrowToBestSize raises a control's minimum size so that the
 * sizer never makes the control smaller than its content needs.
 */
#include "platform/ControlBuilders.h"

#include <wx/aui/auibook.h>
#include <wx/statbox.h>

namespace platform
{
wxSizerFlags Centred(int border)
{
    return wxSizerFlags().Centre().Border(wxALL, border);
}

wxSizerFlags Expanding(int proportion, int border)
{
    return wxSizerFlags(proportion).Expand().Border(wxALL, border);
}

void GrowToBestSize(wxWindow* control)
{
    // The minimum only grows, one dimension at a time: a creation size of 100 by 20 and a best
    // size of 120 by 18 give a minimum of 120 by 20.
    wxSize smallest = control->GetMinSize();
    smallest.IncTo(control->GetBestSize());
    control->SetMinSize(smallest);
}

wxPanel* AddPanelPage(wxAuiNotebook* notebook, wxWindowID id, const wxPoint& pos,
                      const wxSize& size, const wxString& caption)
{
    // The notebook is the panel's parent. Passing false to AddPage leaves the selected page as it
    // was.
    auto* panel = new wxPanel(notebook, id, pos, size, wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    notebook->AddPage(panel, caption, false);
    return panel;
}

wxBoxSizer* SetVerticalSizer(wxWindow* window)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    window->SetSizer(sizer);
    window->SetAutoLayout(true);
    return sizer;
}

wxStaticBoxSizer* AddGroup(wxWindow* parent, wxSizer* sizer, const wxString& label, int orient,
                           const wxSizerFlags& flags)
{
    auto* box =
        new wxStaticBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    auto* group = new wxStaticBoxSizer(box, orient);
    sizer->Add(group, flags);
    return group;
}

wxBitmapButton* AddPictureButton(wxWindow* parent, wxSizer* sizer, wxWindowID id,
                                 const wxPoint& pos, const wxString& name, const wxString& tip,
                                 int border)
{
    // wxNullBitmap leaves the button without a picture for now, and the 32 by 32 size is its
    // creation size.
    auto* button = new wxBitmapButton(parent, id, wxNullBitmap, pos, wxSize(32, 32), wxBU_AUTODRAW,
                                      wxDefaultValidator, name);
    button->SetToolTip(tip);
    sizer->Add(button, Centred(border));
    return button;
}

wxButton* AddTextButton(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxString& label,
                        const wxPoint& pos, const wxSize& size, const wxString& name,
                        const wxString& tip, const wxSizerFlags& flags)
{
    auto* button = new wxButton(parent, id, label, pos, size, 0, wxDefaultValidator, name);
    // The tooltip is set only when the tip is non-empty.
    if (!tip.empty())
        button->SetToolTip(tip);
    sizer->Add(button, flags);
    return button;
}

wxCheckBox* AddCheckBox(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxString& label,
                        const wxPoint& pos, const wxSize& size, const wxString& name,
                        const wxSizerFlags& flags)
{
    auto* box = new wxCheckBox(parent, id, label, pos, size, 0, wxDefaultValidator, name);
    GrowToBestSize(box);
    sizer->Add(box, flags);
    return box;
}

wxStaticLine* AddVerticalLine(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxPoint& pos,
                              int height, int border)
{
    // A width of -1 is the library's default, so only the height is fixed.
    auto* line = new wxStaticLine(parent, id, pos, wxSize(-1, height), wxLI_VERTICAL, "staticLine");
    sizer->Add(line, Centred(border));
    return line;
}
} // namespace platform
