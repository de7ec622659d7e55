#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>

class wxAuiNotebook;

// The controls that several windows build alike. Each builder makes one
// control with its fixed identifier, position, size and name, and puts it
// into the sizer that lays it out.
namespace platform
{
// Sizer places with a border all round: the item centred in its place, or
// stretched over it (the library rejects an alignment beside the stretch).
wxSizerFlags Centred(int border);
wxSizerFlags Expanding(int proportion, int border);

// The sizes given at creation stay the smallest sizes, but GTK's themes need
// more room for a check box's label or a drop-down's arrow than those give.
void GrowToBestSize(wxWindow* control);

// A borderless panel as a new last page of the notebook, not selected.
wxPanel* AddPanelPage(wxAuiNotebook* notebook, wxWindowID id, const wxPoint& pos,
                      const wxSize& size, const wxString& caption);

// Gives the window a vertical box sizer that lays it out; answers the sizer.
wxBoxSizer* SetVerticalSizer(wxWindow* window);

// A group box, with the wildcard identifier, and the sizer of its contents.
wxStaticBoxSizer* AddGroup(wxWindow* parent, wxSizer* sizer, const wxString& label, int orient,
                           const wxSizerFlags& flags);

// A 32 by 32 picture button, centred; its picture is set later.
wxBitmapButton* AddPictureButton(wxWindow* parent, wxSizer* sizer, wxWindowID id,
                                 const wxPoint& pos, const wxString& name, const wxString& tip,
                                 int border);

// A push button; an empty tip gives it no tooltip.
wxButton* AddTextButton(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxString& label,
                        const wxPoint& pos, const wxSize& size, const wxString& name,
                        const wxString& tip, const wxSizerFlags& flags);

// A check box at least as large as its label needs.
wxCheckBox* AddCheckBox(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxString& label,
                        const wxPoint& pos, const wxSize& size, const wxString& name,
                        const wxSizerFlags& flags);

// A vertical line between two groups of buttons, centred.
wxStaticLine* AddVerticalLine(wxWindow* parent, wxSizer* sizer, wxWindowID id, const wxPoint& pos,
                              int height, int border);
} // namespace platform
