#include "app/PostScriptPageDC.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace
{
// A context made from a bare cairo_t has no size of its own, and the HTML
// printout scales by the size of its DC.
class SizedGCDCImpl : public wxGCDCImpl
{
public:
    SizedGCDCImpl(wxDC* owner, cairo_t* cairo, int width, int height)
        : wxGCDCImpl(owner,
                     wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo)),
          m_pageWidth(width), m_pageHeight(height)
    {
    }

protected:
    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = m_pageWidth;
        if (height)
            *height = m_pageHeight;
    }
    void DoGetSizeMM(int* width, int* height) const override
    {
        // One point is 25.4 / 72 millimetres.
        if (width)
            *width = wxRound(m_pageWidth * 25.4 / 72);
        if (height)
            *height = wxRound(m_pageHeight * 25.4 / 72);
    }

private:
    int m_pageWidth;
    int m_pageHeight;
};
} // namespace

PostScriptPageDC::PostScriptPageDC(cairo_t* cairo, int width, int height)
    : wxDC(new SizedGCDCImpl(this, cairo, width, height))
{
}
