/* The floor the hotkey bench measures against: the least a paster can do.
 * It grabs Ctrl+Alt+KEY on the root window; on each press it takes the
 * clipboard, lets go of the keyboard, releases Ctrl and Alt and types Ctrl+V
 * through XTest, then serves the text of TEXT_FILE to whoever asks.
 *   floor_paster KEYSYM TEXT_FILE      e.g. floor_paster 3 /tmp/text
 * Prints "READY" once the grab is in place. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Reads the whole file into a malloc'd buffer one byte longer than the file, which the caller
   keeps. Returns NULL if the file cannot be opened or the buffer cannot be allocated. A short read
   sets length to 0, so an empty text is served. */
static char* ReadWholeFile(const char* path, long* length)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return NULL;
    fseek(file, 0, SEEK_END);
    *length = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc(*length + 1);
    if (bytes && fread(bytes, 1, *length, file) != (size_t)*length)
        *length = 0;
    fclose(file);
    return bytes;
}

/* The grabbed press leaves Ctrl and Alt down and the keyboard held by this client. Releasing the
   grab and both keys first lets the focused window see a plain Ctrl+V rather than Ctrl+Alt+V.
   Control ends released. */
static void TypePaste(Display* display)
{
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    XUngrabKeyboard(display, CurrentTime);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, v, True, CurrentTime);
    XTestFakeKeyEvent(display, v, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

/* Answers one clipboard request. TARGETS gets the list of three atoms offered, UTF8_STRING or
   STRING gets the whole text in one property, and any other target is refused with property None. */
static void Serve(Display* display, const XSelectionRequestEvent* request, const char* text,
                  long length, Atom targets, Atom utf8)
{
    XSelectionEvent reply;
    memset(&reply, 0, sizeof reply);
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = request->requestor;
    reply.selection = request->selection;
    reply.target = request->target;
    reply.time = request->time;
    /* A requestor that names no property is answered in a property named after the target. */
    reply.property = request->property != None ? request->property : request->target;
    if (request->target == targets)
    {
        const Atom offered[] = {targets, utf8, XA_STRING};
        XChangeProperty(display, request->requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        (const unsigned char*)offered, 3);
    }
    else if (request->target == utf8 || request->target == XA_STRING)
        XChangeProperty(display, request->requestor, reply.property, request->target, 8,
                        PropModeReplace, (const unsigned char*)text, (int)length);
    else
        reply.property = None;
    /* The SelectionNotify is sent straight to the requestor with an empty event mask, telling it
       to read the property. */
    XSendEvent(display, request->requestor, False, 0, (XEvent*)&reply);
    XFlush(display);
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "usage: floor_paster KEYSYM TEXT_FILE\n");
        return 2;
    }
    long length = 0;
    char* text = ReadWholeFile(argv[2], &length);
    Display* display = XOpenDisplay(NULL);
    if (!text || !display)
    {
        fprintf(stderr, "no text or no X server\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    /* An unmapped 1×1 window serves only as the clipboard owner. */
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
    /* Mod1Mask is Alt. The grab matches Ctrl+Alt+KEY only when no other modifier, such as NumLock,
       is on. */
    XGrabKey(display, key, ControlMask | Mod1Mask, root, False, GrabModeAsync, GrabModeAsync);
    /* XSync puts the grab in place before READY is printed, so the bench does not press the key
       too early. */
    XSync(display, False);
    printf("READY\n");
    fflush(stdout);

    /* Runs until the process is killed. Only the grabbed key and selection requests are acted on. */
    for (;;)
    {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress && event.xkey.keycode == key)
        {
            /* Ownership is claimed with the press's own timestamp before the paste is typed, so
               the target's request for the clipboard comes back here as a SelectionRequest. */
            XSetSelectionOwner(display, clipboard, owner, event.xkey.time);
            TypePaste(display);
        }
        else if (event.type == SelectionRequest)
            Serve(display, &event.xselectionrequest, text, length, targets, utf8);
    }
}
