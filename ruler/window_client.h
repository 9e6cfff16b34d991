// What a backend sees of a ruler: the form as the client of one window. The
// backend never reaches the controls, the state or the commands behind it.
#pragma once

#include <string>

#include "ruler/pixels.h"
#include "ruler/system_colors.h"

namespace ruler {

// Where a point of the client area lies: a button keeps the mouse, the face
// drags the window.
enum class HitArea { button, face };

class WindowClient {
public:
    virtual Size client_size() const = 0;
    virtual const std::string& caption() const = 0;
    virtual const Bitmap& icon() const = 0;
    // Paints `area` of the client as it should look now into `canvas`, which
    // has the client's size; a button reaching into it is painted whole. A
    // backend keeps its canvas from paint to paint.
    virtual void paint(Bitmap& canvas, const SystemColors& colors, Rect area) const = 0;

    // Client coordinates, as for the mouse below.
    virtual HitArea hit_test(Point client) const = 0;
    // Client coordinates; a double click arrives as a second press.
    virtual void mouse_down(Point client) = 0;
    virtual void mouse_move(Point client) = 0;
    virtual void mouse_up(Point client) = 0;
    virtual void activated() = 0;
    virtual void deactivated() = 0;
    // The system or the user asks the window to close.
    virtual void close_requested() = 0;

protected:
    ~WindowClient() = default;
};

}  // namespace ruler
