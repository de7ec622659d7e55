/*
 * Checks how wxHotkey reads a hotkey text back. The parameterised cases split texts into a key and
 * a modifier mask. IsRegistrableHotkey accepts only texts in the formatter's own form and notes
 * each refused one on stderr.
 */
#include "support/LogCapture.h"
#include "support/WxPrinters.h"

#include "shared/wxHotkey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct TextCase
{
    const char* text;
    const char* key;
    int modifiers;
};

class HotkeyText : public testing::TestWithParam<TextCase>
{
};

// The mask uses the wx values Alt 1, Ctrl 2 and Shift 4. Only exactly spelled modifier words
// count, and repeats merge. The key is the first other part, even an empty one: "Ctrl+A+B" gives
// "A" and 2, and "+A" gives "" and 0.
TEST_P(HotkeyText, SplitsIntoKeyAndModifiers)
{
    const TextCase& c = GetParam();
    wxHotkey hotkey;
    EXPECT_EQ(wxString(c.key), hotkey.GetHotkeyKey(c.text));
    EXPECT_EQ(c.modifiers, hotkey.GetHotkeyModifiers(c.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, HotkeyText, testing::Values(
    TextCase{"Shift+Ctrl+Alt+Z", "Z", 7},
    TextCase{"Alt+5", "5", 1},
    TextCase{"Ctrl+Alt+Q", "Q", 3},
    TextCase{"Ctrl+", "", 2},
    TextCase{"Shift+Ctrl+Alt+", "", 7},
    TextCase{"", "", 0},
    TextCase{"+", "", 0},
    TextCase{"+++", "", 0},
    TextCase{"ctrl+a", "ctrl", 0},
    TextCase{"SHIFT+A", "SHIFT", 0},
    TextCase{"A+Ctrl", "A", 2},
    TextCase{"Ctrl+A+B", "A", 2},
    TextCase{"Shift+Shift+A", "A", 4},
    TextCase{"Ctrl++A", "", 2},
    TextCase{"Ctrl++", "", 2},
    TextCase{"+A", "", 0},
    TextCase{"Alt+ Q", " Q", 1},
    TextCase{"Z", "Z", 0}));
// clang-format on

TEST(HotkeyText, OnlyTheEditorsOwnTextsAreRegistrable)
{
    wxHotkey hotkey;
    for (const char* text :
         {"Shift+Ctrl+Alt+Z", "Ctrl+Alt+1", "Alt+Q", "Shift+9", "A", "Ctrl+", "Shift+Ctrl+Alt+"})
        EXPECT_TRUE(hotkey.IsRegistrableHotkey(text)) << text;
    // Captures the wx log so the refusals can be shown to stay out of it.
    LogCapture log;
    const char* foreign[] = {"",           "ctrl+A",      "SHIFT+A", "Ctrl+a",
                             "Alt+Ctrl+A", "Ctrl+Ctrl+A", "Ctrl+AB", "Ctrl++A",
                             "+",          "Ctrl+Alt+ ",  "Alt+é",   "Ctrl+A+"};
    testing::internal::CaptureStderr();
    // Twice, as every reload asks again.
    for (int round = 0; round < 2; ++round)
        for (const char* text : foreign)
            EXPECT_FALSE(hotkey.IsRegistrableHotkey(wxString::FromUTF8(text))) << text;
    const std::string noted = testing::internal::GetCapturedStderr();
    // The GUI log would show a box: nothing goes there.
    EXPECT_TRUE(log.Entries().empty());
    // Two rounds make 24 refusals but only 12 lines: each distinct text is noted once, in double
    // quotes, however often it is asked about.
    EXPECT_EQ(sizeof foreign / sizeof *foreign,
              size_t(std::count(noted.begin(), noted.end(), '\n')))
        << noted;
    EXPECT_NE(std::string::npos, noted.find("\"ctrl+A\"")) << noted;
}
} // namespace
