// Puts a composed face on the window in one request, so the screen never
// shows a half-drawn frame.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "ruler/channel_masks.h"
#include "ruler/pixels.h"
#include "ruler/x11/visual_choice.h"

namespace ruler::x11 {

class FacePainter {
public:
    FacePainter(Display* display, const TrueColorVisual& visual, Window window);
    ~FacePainter();
    FacePainter(const FacePainter&) = delete;
    FacePainter& operator=(const FacePainter&) = delete;

    // Sends only `area` of the face; the rest of the window keeps what it shows.
    void put(const Bitmap& face, Rect area);

private:
    // Where the server takes four bytes a pixel in our byte order, each row
    // goes straight into the request: as the face holds it where the visual
    // lays its channels out as the face does, else through a converted row.
    void write_request(const Bitmap& face, Rect area);
    // Elsewhere Xlib fits the face to the server's layout, from all of it
    // converted first.
    void put_through_xlib(const Bitmap& face, Rect area);
    std::vector<std::uint32_t>::iterator convert_row(const Bitmap& face, int y, int left, int right,
                                                     std::vector<std::uint32_t>::iterator out);
    // Row `y` of `area` as the request carries it.
    const char* row_data(const Bitmap& face, int y, Rect area);

    Display* display_;
    Visual* visual_;
    int depth_;
    Window window_;
    GC gc_;
    PixelValues pixel_values_;
    // Eight bits a channel in the usual places: a face pixel is already the
    // pixel value, not three look-ups.
    bool usual_layout_;
    bool server_takes_our_pixels_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace ruler::x11
