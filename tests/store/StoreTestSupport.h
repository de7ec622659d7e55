#pragma once

#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <memory>
#include <vector>

// Answers the store's error box and checks its exact text, caption and style.
class ExpectErrorBox : public wxExpectModalBase<wxMessageDialog, ExpectErrorBox>
{
public:
    explicit ExpectErrorBox(const wxString& message) : m_message(message) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(m_message, box->GetMessage());
        EXPECT_EQ("Velquor Error", box->GetTitle());
        const long buttonsAndIcons = wxOK | wxCANCEL | wxYES_NO | wxICON_MASK | wxSTAY_ON_TOP;
        EXPECT_EQ(wxOK | wxICON_ERROR, box->GetMessageDialogStyle() & buttonsAndIcons);
        EXPECT_EQ(nullptr, box->GetParent());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "error box \"" + m_message + "\""; }

private:
    wxString m_message;
};

// A fresh folder per test, removed afterwards.
class StoreTest : public testing::Test
{
protected:
    StoreTest() : m_folder(TestHome::MakeTempFolder("velquor-store")) {}
    ~StoreTest() override { TestHome::RemoveFolder(m_folder); }

    wxString PathOf(const wxString& name) const { return m_folder + "/" + name; }
    std::unique_ptr<SnippleDatabase> Open(const wxString& name = "test.vqd") const
    {
        return std::make_unique<SnippleDatabase>(PathOf(name));
    }

    wxString m_folder;
};

// One call of every statement method, with the number its error box carries
// and the statement text it runs.
struct StatementCall
{
    const char* name;
    int number;
    const char* statement;
    std::function<bool(SnippleDatabase&)> call;
};

std::vector<StatementCall> EveryStatementCall();

// The file's change counter: SQLite bumps it once per committed write.
unsigned FileChangeCounter(const wxString& path);
