#pragma once

#include <functional>
#include <utility>

// A dialog of the main window made the first time it is used: building GTK's
// file chooser costs more than the rest of an empty start. Once made it is
// kept, so it remembers what the user last chose in it, and it goes with the
// window that holds it.
template <typename Dialog> class LazyDialog
{
public:
    using Factory = std::function<Dialog*()>;

    LazyDialog() = default;
    LazyDialog(const LazyDialog&) = delete;
    LazyDialog& operator=(const LazyDialog&) = delete;
    // GTK's colour dialog is no child that the window would take along; a
    // dialog that is one leaves the window's list of children as it goes.
    ~LazyDialog() { delete m_dialog; }

    void MakeWith(Factory make) { m_make = std::move(make); }

    Dialog* Get()
    {
        if (!m_dialog && m_make)
            m_dialog = m_make();
        return m_dialog;
    }
    Dialog* operator->() { return Get(); }
    bool IsMade() const { return m_dialog != nullptr; }

private:
    Factory m_make;
    Dialog* m_dialog = nullptr;
};
