#include "platform/PasteGate.h"

#include "platform/KeySynthesizer.h"

#include <gtk/gtk.h>

#include <deque>

namespace
{
// Long enough for a busy target, short enough that a press whose target
// never fetches (a terminal, a window without a text field) is not missed.
const guint kLongestWaitMs = 200;

bool g_closed = false;
bool g_running = false;
bool g_hooked = false;
guint g_timeout = 0;
std::deque<std::function<void()>> g_waiting;

gboolean RunWaiting(gpointer)
{
    platform::RestorePasteKey();
    while (!g_closed && !g_waiting.empty())
    {
        std::function<void()> press = std::move(g_waiting.front());
        g_waiting.pop_front();
        g_running = true;
        press();
        g_running = false;
    }
    return G_SOURCE_REMOVE;
}

// Not from inside the request: the toolkit is still answering it, and a new
// paste would replace the data it answers with. Idle priority puts the
// waiting presses after the events already queued, the request's own
// included.
void Open()
{
    if (!g_closed)
        return;
    g_closed = false;
    if (g_timeout != 0)
        g_source_remove(g_timeout);
    g_timeout = 0;
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunWaiting, nullptr, nullptr);
}

gboolean OnTimeout(gpointer)
{
    g_timeout = 0;
    Open();
    return G_SOURCE_REMOVE;
}

// The toolkit hands our clipboard's data to a requestor through this signal
// of the owning widget; it is not emitted for the list of targets, which the
// toolkit answers itself, so every emission is a fetch of the text.
gboolean OnSelectionGet(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 2)
        return TRUE;
    auto* data = static_cast<GtkSelectionData*>(g_value_get_boxed(&values[1]));
    if (data && gtk_selection_data_get_selection(data) == GDK_SELECTION_CLIPBOARD)
        Open();
    return TRUE;
}

void HookOnce()
{
    if (g_hooked)
        return;
    g_hooked = true;
    gpointer widgetClass = g_type_class_ref(GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(g_signal_lookup("selection-get", GTK_TYPE_WIDGET), 0, OnSelectionGet,
                               nullptr, nullptr);
    g_type_class_unref(widgetClass);
}
} // namespace

namespace platform
{
bool PasteGate::MustWait()
{
    return g_closed || (!g_waiting.empty() && !g_running);
}

void PasteGate::Queue(std::function<void()> press)
{
    g_waiting.push_back(std::move(press));
}

void PasteGate::PasteSent()
{
    HookOnce();
    g_closed = true;
    if (g_timeout != 0)
        g_source_remove(g_timeout);
    g_timeout = g_timeout_add(kLongestWaitMs, OnTimeout, nullptr);
}
} // namespace platform
