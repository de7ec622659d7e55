/*
 * Tests wxResourceManager, a static table mapping text ids to untyped pointers. Set, Get, Kill and
 * SetString are checked, along with how ids are normalised. Failures are logged and captured by
 * LogCapture. The fixture swaps in an empty table for each test and restores the previous one
 * afterwards, so tests neither see nor change entries made elsewhere.
 */
#include "support/LogCapture.h"

#include "shared/wxResourceManager.h"

#include <gtest/gtest.h>

namespace
{
class ResourceManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Cleanup leaves ms_table null, so the saved table must be put back in TearDown after it
        // runs.
        m_saved = wxResourceManager::ms_table;
        wxResourceManager::ms_table = new wxResourceTable;
    }
    void TearDown() override
    {
        wxResourceManager::Cleanup();
        wxResourceManager::ms_table = m_saved;
    }

    wxResourceTable* m_saved = nullptr;
    LogCapture m_log;
};

// Ids lose trailing blanks and tabs and are lower-cased. Leading blanks are kept, so "
// SQLDATABASE" is a different, unknown id.
TEST_F(ResourceManagerTest, IdentifiersAreTrimmedAtTheRightAndLowerCased)
{
    int database = 0;
    EXPECT_TRUE(wxResourceManager::Set("SQLDATABASE", &database));
    EXPECT_EQ(&database, wxResourceManager::Get("sqldatabase"));
    EXPECT_EQ(&database, wxResourceManager::Get("SQLDATABASE  \t"));
    EXPECT_TRUE(m_log.Errors().empty());

    // A blank at the left names another entry.
    EXPECT_EQ(nullptr, wxResourceManager::Get(" SQLDATABASE"));
    EXPECT_EQ(std::vector<wxString>{"Trying to get an unknown ID!"}, m_log.Errors());
    // The entry is stored under its normalised form, "sqldatabase".
    EXPECT_EQ(1u, wxResourceManager::ms_table->GetCount());
    EXPECT_EQ("sqldatabase", wxResourceManager::ms_table->Item(0).id);
}

// Set on an id that normalises to an existing one replaces the pointer without touching the old
// object. Kill removes the entry without affecting the object it pointed to. The one logged error
// comes from the Get after Kill.
TEST_F(ResourceManagerTest, SetReplacesAndKillRemovesWithoutFreeing)
{
    int first = 1, second = 2;
    EXPECT_TRUE(wxResourceManager::Set("db", &first));
    EXPECT_TRUE(wxResourceManager::Set("DB", &second));
    EXPECT_EQ(1u, wxResourceManager::ms_table->GetCount());
    EXPECT_EQ(&second, wxResourceManager::Get("db"));
    EXPECT_EQ(1, first);

    EXPECT_TRUE(wxResourceManager::Kill("Db "));
    EXPECT_EQ(nullptr, wxResourceManager::Get("db"));
    EXPECT_EQ(2, second);
    EXPECT_EQ(std::vector<wxString>{"Trying to get an unknown ID!"}, m_log.Errors());
}

TEST_F(ResourceManagerTest, NullPointersAreStoredLikeAnyOther)
{
    // A stored null pointer is returned without an error, unlike an unknown id, which also yields
    // null but logs a message.
    EXPECT_TRUE(wxResourceManager::Set("nothing", nullptr));
    EXPECT_EQ(nullptr, wxResourceManager::Get("nothing"));
    EXPECT_TRUE(m_log.Errors().empty());
}

struct MessageCase
{
    const char* operation;
    wxString id;
    const char* message;
};

TEST_F(ResourceManagerTest, EachFailureLogsItsMessageAndChangesNothing)
{
    int object = 0;
    wxResourceManager::Set("kept", &object);
    // Ids made only of blanks count as empty. Kill with an empty id logs the same message as Get.
    const MessageCase cases[] = {
        {"get", "", "Trying to get empty ID!"},
        {"get", "   ", "Trying to get empty ID!"},
        {"get", "missing", "Trying to get an unknown ID!"},
        {"set", " \t", "Trying to set empty ID!"},
        {"kill", "", "Trying to get empty ID!"},
        {"kill", "missing", "Trying to kill an unknown ID!"},
    };
    for (const MessageCase& c : cases)
    {
        // The log is cleared before each case so exactly one message is expected per failure.
        m_log.Clear();
        const std::string op = c.operation;
        if (op == "get")
            EXPECT_EQ(nullptr, wxResourceManager::Get(c.id));
        else if (op == "set")
            EXPECT_FALSE(wxResourceManager::Set(c.id, &object));
        else
            EXPECT_FALSE(wxResourceManager::Kill(c.id));
        EXPECT_EQ(std::vector<wxString>{c.message}, m_log.Errors()) << op << " '" << c.id << "'";
    }
    // No failed call added or removed an entry.
    EXPECT_EQ(1u, wxResourceManager::ms_table->GetCount());
    EXPECT_EQ(&object, wxResourceManager::Get("kept"));
}

TEST_F(ResourceManagerTest, SetStringStoresATerminatedCopy)
{
    wxString text = "Snipple \u2122";
    wxResourceManager::SetString("TEXT", text);
    const wchar_t* buffer = static_cast<const wchar_t*>(wxResourceManager::Get("text"));
    ASSERT_NE(nullptr, buffer);
    // The buffer holds the text plus a terminating NUL. Changing the string afterwards leaves the
    // buffer as it was, so it is a separate copy; the test frees it with delete[].
    EXPECT_EQ(text, wxString(buffer));
    EXPECT_EQ(L'\0', buffer[text.length()]);
    text = "changed";
    EXPECT_EQ(wxString("Snipple \u2122"), wxString(buffer));
    delete[] buffer;
}

TEST_F(ResourceManagerTest, CleanupIsHarmlessWithoutATable)
{
    // Both calls run with no table and leave ms_table null.
    wxResourceManager::Cleanup();
    EXPECT_EQ(nullptr, wxResourceManager::ms_table);
    wxResourceManager::Cleanup();
    EXPECT_EQ(nullptr, wxResourceManager::ms_table);
}
} // namespace
