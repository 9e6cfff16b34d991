/*
 * Lists the Xlib functions the X11 backend calls in one macro table and passes that table, with
 * the library's file name, to RULER_CLIENT_LIBRARY. The table takes a macro as its parameter and
 * applies it to one entry after another, so whatever is needed per function is generated from a
 * single list. An entry carries a function's type twice over: as a declaration's parameter list
 * and as the matching argument list for a call. Code elsewhere reaches the resulting library
 * object through xlib(). Entries beginning with _X are Xlib's internal functions, declared in
 * Xlibint.h, whose request macros expand to calls of some of them.
 */
#include "ruler/linux/xlib_calls.h"

#include <cstddef>

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>

// Each call: its result, name, parameters, and the arguments passed on.
#define XLIB_CALLS(CALL)                                                                          \
    CALL(int, XChangeProperty,                                                                    \
         (Display * d, Window w, Atom property, Atom type, int format, int mode,                  \
          const unsigned char* data, int count),                                                  \
         (d, w, property, type, format, mode, data, count))                                       \
    CALL(int, XChangeWindowAttributes,                                                            \
         (Display * d, Window w, unsigned long mask, XSetWindowAttributes* attributes),           \
         (d, w, mask, attributes))                                                                \
    CALL(Bool, XCheckIfEvent,                                                                     \
         (Display * d, XEvent * event, Bool(*predicate)(Display*, XEvent*, XPointer),             \
          XPointer argument),                                                                     \
         (d, event, predicate, argument))                                                         \
    CALL(int, XCloseDisplay, (Display * d), (d))                                                  \
    CALL(int, XConfigureWindow,                                                                   \
         (Display * d, Window w, unsigned int mask, XWindowChanges* changes),                     \
         (d, w, mask, changes))                                                                   \
    CALL(Colormap, XCreateColormap, (Display * d, Window w, Visual * visual, int alloc),          \
         (d, w, visual, alloc))                                                                   \
    CALL(GC, XCreateGC, (Display * d, Drawable drawable, unsigned long mask, XGCValues* values),  \
         (d, drawable, mask, values))                                                             \
    CALL(Window, XCreateWindow,                                                                   \
         (Display * d, Window parent, int x, int y, unsigned int width, unsigned int height,      \
          unsigned int border, int depth, unsigned int window_class, Visual* visual,              \
          unsigned long mask, XSetWindowAttributes* attributes),                                  \
         (d, parent, x, y, width, height, border, depth, window_class, visual, mask, attributes)) \
    CALL(int, XDeleteProperty, (Display * d, Window w, Atom property), (d, w, property))          \
    CALL(int, XDestroyWindow, (Display * d, Window w), (d, w))                                    \
    CALL(char*, XDisplayName, (const char* name), (name))                                         \
    CALL(int, XEventsQueued, (Display * d, int mode), (d, mode))                                  \
    CALL(int, XFlush, (Display * d), (d))                                                         \
    CALL(int, XFree, (void* data), (data))                                                        \
    CALL(int, XFreeGC, (Display * d, GC gc), (d, gc))                                             \
    CALL(int, XGetErrorText, (Display * d, int code, char* text, int length),                     \
         (d, code, text, length))                                                                 \
    CALL(Status, XGetWindowAttributes, (Display * d, Window w, XWindowAttributes * attributes),   \
         (d, w, attributes))                                                                      \
    CALL(int, XGetWindowProperty,                                                                 \
         (Display * d, Window w, Atom property, long offset, long length, Bool remove,            \
          Atom wanted, Atom* type, int* format, unsigned long* count, unsigned long* left,        \
          unsigned char** data),                                                                  \
         (d, w, property, offset, length, remove, wanted, type, format, count, left, data))       \
    CALL(Status, XInitImage, (XImage * image), (image))                                           \
    CALL(Status, XInternAtoms,                                                                    \
         (Display * d, char** names, int count, Bool only_if_exists, Atom* atoms),                \
         (d, names, count, only_if_exists, atoms))                                                \
    CALL(int, XMapWindow, (Display * d, Window w), (d, w))                                        \
    CALL(int, XMoveResizeWindow,                                                                  \
         (Display * d, Window w, int x, int y, unsigned int width, unsigned int height),          \
         (d, w, x, y, width, height))                                                             \
    CALL(int, XMoveWindow, (Display * d, Window w, int x, int y), (d, w, x, y))                   \
    CALL(int, XNextEvent, (Display * d, XEvent * event), (d, event))                              \
    CALL(Display*, XOpenDisplay, (const char* name), (name))                                      \
    CALL(int, XPutImage,                                                                          \
         (Display * d, Drawable drawable, GC gc, XImage * image, int source_x, int source_y,      \
          int x, int y, unsigned int width, unsigned int height),                                 \
         (d, drawable, gc, image, source_x, source_y, x, y, width, height))                       \
    CALL(Bool, XQueryExtension,                                                                   \
         (Display * d, const char* name, int* opcode, int* first_event, int* first_error),        \
         (d, name, opcode, first_event, first_error))                                             \
    CALL(Bool, XQueryPointer,                                                                     \
         (Display * d, Window w, Window * root, Window * child, int* root_x, int* root_y, int* x, \
          int* y, unsigned int* mask),                                                            \
         (d, w, root, child, root_x, root_y, x, y, mask))                                         \
    CALL(Status, XQueryTree,                                                                      \
         (Display * d, Window w, Window * root, Window * parent, Window * *children,              \
          unsigned int* count),                                                                   \
         (d, w, root, parent, children, count))                                                   \
    CALL(int, XResizeWindow, (Display * d, Window w, unsigned int width, unsigned int height),    \
         (d, w, width, height))                                                                   \
    CALL(int, XSelectInput, (Display * d, Window w, long mask), (d, w, mask))                     \
    CALL(Status, XSendEvent, (Display * d, Window w, Bool propagate, long mask, XEvent* event),   \
         (d, w, propagate, mask, event))                                                          \
    CALL(XErrorHandler, XSetErrorHandler, (XErrorHandler handler), (handler))                     \
    CALL(XIOErrorHandler, XSetIOErrorHandler, (XIOErrorHandler handler), (handler))               \
    CALL(int, XSetInputFocus, (Display * d, Window focus, int revert_to, Time time),              \
         (d, focus, revert_to, time))                                                             \
    CALL(void, XSetWMNormalHints, (Display * d, Window w, XSizeHints * hints), (d, w, hints))     \
    CALL(void, XSetWMProperties,                                                                  \
         (Display * d, Window w, XTextProperty * name, XTextProperty * icon_name, char** argv,    \
          int argc, XSizeHints* normal_hints, XWMHints* hints, XClassHint* class_hint),           \
         (d, w, name, icon_name, argv, argc, normal_hints, hints, class_hint))                    \
    CALL(int, XStoreColors, (Display * d, Colormap colormap, XColor * colors, int count),         \
         (d, colormap, colors, count))                                                            \
    CALL(Status, XStringListToTextProperty, (char** list, int count, XTextProperty* text),        \
         (list, count, text))                                                                     \
    CALL(Bool, XTranslateCoordinates,                                                             \
         (Display * d, Window from, Window to, int from_x, int from_y, int* x, int* y,            \
          Window* child),                                                                         \
         (d, from, to, from_x, from_y, x, y, child))                                              \
    CALL(int, XUngrabPointer, (Display * d, Time time), (d, time))                                \
    CALL(Bool, XkbIgnoreExtension, (Bool ignore), (ignore))                                       \
    CALL(void, _XDeqAsyncHandler, (Display * d, _XAsyncHandler * handler), (d, handler))          \
    CALL(void, _XEatDataWords, (Display * d, unsigned long count), (d, count))                    \
    CALL(void*, _XGetRequest, (Display * d, CARD8 type, size_t length), (d, type, length))        \
    CALL(int, _XRead, (Display * d, char* data, long size), (d, data, size))                      \
    CALL(Status, _XReply, (Display * d, xReply * reply, int extra, Bool discard),                 \
         (d, reply, extra, discard))                                                              \
    CALL(void, _XSend, (Display * d, const char* data, long size), (d, data, size))

// An entry's two lists stand in parentheses of their own, so that their commas do not split them
// into further macro arguments. Put after the name, the first gives a declaration and the second a
// call: XMoveWindow yields int XMoveWindow(Display * d, Window w, int x, int y) and XMoveWindow(d,
// w, x, y). The argument list must keep the order of the parameters, since swapping two ints such
// as x and y would still compile. Some results are void, so a macro given to the table cannot
// store every result in a variable. Macros such as DefaultScreen, which read the Display
// structure, call nothing and need no entry. The name asked for is the versioned one, which is
// there without the development package that brings the plain libX11.so.
RULER_CLIENT_LIBRARY("libX11.so.6", XLIB_CALLS)

namespace ruler::client_libraries {

// Returns a reference, so callers share one object and whatever state it holds; nothing is called
// on it here.
ClientLibrary& xlib() { return library; }

}  // namespace ruler::client_libraries
