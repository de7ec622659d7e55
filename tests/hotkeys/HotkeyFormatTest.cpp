// The one text for a combination: the editor stores it and a press rebuilds
// it, so the two meet only if both go through this formatter.
#include "shared/wxHotkey.h"

#include <gtest/gtest.h>

namespace
{
TEST(HotkeyFormat, ModifiersComeInTheirFixedOrderBeforeTheKey)
{
    struct Case
    {
        int modifiers;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT, "Z", "Shift+Ctrl+Alt+Z"},
        {wxMOD_ALT | wxMOD_SHIFT, "5", "Shift+Alt+5"},
        {wxMOD_CONTROL | wxMOD_ALT, "Q", "Ctrl+Alt+Q"},
        {0, "A", "A"},
        // Modifiers without a key, as the editor stores them once confirmed.
        {wxMOD_CONTROL, "", "Ctrl+"},
        {0, "", ""},
        // The Windows key is no part of a hotkey text.
        {wxMOD_META | wxMOD_CONTROL, "1", "Ctrl+1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wxString(c.text), wxHotkey::HotkeyText(c.modifiers, c.key));
    }
}
} // namespace
