#pragma once

class wxAnyButton;

namespace platform
{
// GTK's button theme pads a button by about 9 pixels a side, which would clip
// a 24-pixel picture in a 32-pixel button; this narrows the padding of one
// button so its picture fits the size it was given.
void FitPictureInButton(wxAnyButton* button);
} // namespace platform
