/* A small editor window for the end-to-end tests and the latency bench: a
 * multi-line GTK text field that takes Ctrl+V as a paste (xterm would insert
 * a literal ^V).
 *
 * Usage: paste_target TEXT_FILE
 * On every change the whole text is written to TEXT_FILE (replaced
 * atomically) and "CHANGED <monotonic ns> <characters>" goes to stdout.
 * Once the window is mapped and focused it prints "READY <window id>".
 * Commands on stdin: "clear" empties the text (answers "CLEARED"), "focus"
 * takes the input focus again (answers "FOCUSED"). */
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

static const char* g_textFile;
static GtkTextBuffer* g_buffer;
static GtkWidget* g_window;
static GtkWidget* g_view;

static long long MonotonicNs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void OnChanged(GtkTextBuffer* buffer, gpointer unused)
{
    (void)unused;
    const long long at = MonotonicNs();
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    gchar* partial = g_strconcat(g_textFile, ".part", NULL);
    g_file_set_contents(partial, text, -1, NULL);
    rename(partial, g_textFile);
    printf("CHANGED %lld %ld\n", at, g_utf8_strlen(text, -1));
    fflush(stdout);
    g_free(partial);
    g_free(text);
}

static void TakeFocus(void)
{
    GdkWindow* window = gtk_widget_get_window(g_window);
    Display* display = GDK_WINDOW_XDISPLAY(window);
    XRaiseWindow(display, GDK_WINDOW_XID(window));
    XSetInputFocus(display, GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    XSync(display, False);
    gtk_widget_grab_focus(g_view);
}

static gboolean OnFocusIn(GtkWidget* widget, GdkEvent* event, gpointer unused)
{
    (void)widget;
    (void)event;
    (void)unused;
    static gboolean announced = FALSE;
    if (!announced)
    {
        announced = TRUE;
        printf("READY %lu\n", (unsigned long)GDK_WINDOW_XID(gtk_widget_get_window(g_window)));
        fflush(stdout);
    }
    return FALSE;
}

static gboolean OnMapped(GtkWidget* widget, GdkEvent* event, gpointer unused)
{
    (void)widget;
    (void)event;
    (void)unused;
    TakeFocus();
    return FALSE;
}

static gboolean OnCommand(GIOChannel* channel, GIOCondition condition, gpointer unused)
{
    (void)unused;
    if (condition & (G_IO_HUP | G_IO_ERR))
    {
        gtk_main_quit();
        return FALSE;
    }
    gchar* line = NULL;
    if (g_io_channel_read_line(channel, &line, NULL, NULL, NULL) != G_IO_STATUS_NORMAL)
    {
        gtk_main_quit();
        return FALSE;
    }
    g_strstrip(line);
    if (strcmp(line, "clear") == 0)
    {
        gtk_text_buffer_set_text(g_buffer, "", -1);
        printf("CLEARED\n");
    }
    else if (strcmp(line, "focus") == 0)
    {
        TakeFocus();
        printf("FOCUSED\n");
    }
    fflush(stdout);
    g_free(line);
    return TRUE;
}

int main(int argc, char** argv)
{
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    if (argc < 2)
    {
        fprintf(stderr, "usage: paste_target TEXT_FILE\n");
        return 2;
    }
    g_textFile = argv[1];

    g_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(g_window), "Paste Target");
    gtk_window_move(GTK_WINDOW(g_window), 600, 100);
    gtk_window_set_default_size(GTK_WINDOW(g_window), 400, 300);
    g_view = gtk_text_view_new();
    g_buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(g_view));
    gtk_container_add(GTK_CONTAINER(g_window), g_view);
    g_signal_connect(g_buffer, "changed", G_CALLBACK(OnChanged), NULL);
    g_signal_connect(g_window, "map-event", G_CALLBACK(OnMapped), NULL);
    g_signal_connect(g_window, "focus-in-event", G_CALLBACK(OnFocusIn), NULL);
    g_signal_connect(g_window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, G_IO_IN | G_IO_HUP | G_IO_ERR, OnCommand, NULL);

    gtk_widget_show_all(g_window);
    gtk_main();
    return 0;
}
