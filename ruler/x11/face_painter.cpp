/*
 * Sends a rectangle of a face to the window with PutImage, by one of two paths that the
 * constructor picks once from the server's pixmap formats, byte order and colour masks. Where the
 * server's pixels match ours in size and byte order, rows are written into Xlib's request buffer
 * one by one; otherwise the whole rectangle is converted and XPutImage does the rest. Both paths
 * use pixels_ as scratch space, whose contents mean nothing between calls. Neither calls XFlush,
 * so the end of a face may wait in the buffer until the connection is next flushed.
 */
#include "ruler/x11/face_painter.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <span>
#include <stdexcept>

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>

namespace ruler::x11 {
namespace {

constexpr int native_byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// The depth alone does not tell how a pixel is stored: depth 24 can take 24 or 32 bits, and the
// formats listed at connection say which. A depth without an entry counts as no.
bool four_bytes_a_pixel(Display* display, int depth) {
    const std::span formats(display->pixmap_format, static_cast<std::size_t>(display->nformats));
    return std::any_of(formats.begin(), formats.end(), [&](const ScreenFormat& format) {
        return format.depth == depth && format.bits_per_pixel == 32;
    });
}

}  // namespace

FacePainter::FacePainter(Display* display, const TrueColorVisual& visual, Window window)
    : display_(display),
      visual_(visual.visual),
      depth_(visual.depth),
      window_(window),
      gc_(XCreateGC(display, window, 0, nullptr)),
      pixel_values_(channel_masks(visual.visual)),
      usual_layout_(visual.visual->red_mask == 0xff0000 && visual.visual->green_mask == 0xff00 &&
                    visual.visual->blue_mask == 0xff),
      server_takes_our_pixels_(four_bytes_a_pixel(display, visual.depth) &&
                               ImageByteOrder(display) == native_byte_order) {}

// Sends a request, so the display must still be open when the painter goes.
FacePainter::~FacePainter() { XFreeGC(display_, gc_); }

// The same coordinates serve as source in the face and destination in the window, and nothing here
// clips: `area` must lie within the face.
void FacePainter::put(const Bitmap& face, Rect area) {
    // write_request divides by the bytes in a row, so a zero width must not get that far.
    if (area.empty()) return;
    if (server_takes_our_pixels_) {
        write_request(face, area);
    } else {
        put_through_xlib(face, area);
    }
}

// `right` is exclusive. Returns the end of what was written, so that put_through_xlib can pack one
// row right after another.
std::vector<std::uint32_t>::iterator FacePainter::convert_row(
    const Bitmap& face, int y, int left, int right, std::vector<std::uint32_t>::iterator out) {
    const auto row = face.pixels().begin() + static_cast<std::ptrdiff_t>(y) * face.width();
    if (usual_layout_) return std::transform(row + left, row + right, out, pixel_word);
    // std::transform takes its function by value; the reference spares a copy of pixel_values_ for
    // every row.
    return std::transform(row + left, row + right, out, std::cref(pixel_values_));
}

// In the converted case the pointer is good only until the next call, which overwrites the same
// scratch row.
const char* FacePainter::row_data(const Bitmap& face, int y, Rect area) {
    if (usual_layout_) {
        return reinterpret_cast<const char*>(
            face.pixels().data() + static_cast<std::ptrdiff_t>(y) * face.width() + area.left);
    }
    pixels_.resize(static_cast<std::size_t>(area.width()));
    convert_row(face, y, area.left, area.right, pixels_.begin());
    return reinterpret_cast<const char*>(pixels_.data());
}

// A whole converted copy would be memory touched for the first time, which
// on a start costs more than converting.
// Xlib's request macros name the display `dpy`.
void FacePainter::write_request(const Bitmap& face, Rect area) {
    Display* dpy = display_;
    const auto row_bytes = static_cast<unsigned long>(area.width()) * 4;
    // A face wider than the server takes in one request goes in bands of
    // rows, as Xlib would send it.
    const auto most_bytes = static_cast<unsigned long>(dpy->max_request_size) * 4;
    // The header's bytes come off first. With a limit of 65535 words, 262140 bytes, and rows of
    // 1000 pixels, (262140 - 24) / 4000 gives 65 rows, so 200 rows go as 65, 65, 65 and 5. The
    // floor of one keeps the loop advancing.
    const int rows_per_request =
        static_cast<int>((std::max)(1ul, (most_bytes - sz_xPutImageReq) / row_bytes));
    for (int top = area.top; top < area.bottom; top += rows_per_request) {
        const int rows = (std::min)(rows_per_request, area.bottom - top);
        // Held until the last row is in, so that no other thread's request lands between the
        // header and its pixels.
        LockDisplay(dpy);
        xPutImageReq* req = nullptr;
        GetReq(PutImage, req);
        req->drawable = window_;
        req->gc = gc_->gid;
        req->width = static_cast<CARD16>(area.width());
        req->height = static_cast<CARD16>(rows);
        req->dstX = static_cast<INT16>(area.left);
        req->dstY = static_cast<INT16>(top);
        req->format = ZPixmap;
        req->leftPad = 0;
        req->depth = static_cast<CARD8>(depth_);
        // Counted in four-byte words on top of the header's own: 65 rows of 1000 pixels make 6 +
        // 65000. It must be final before the first Data call, which may already send the header
        // off.
        req->length = static_cast<CARD16>(req->length + rows * row_bytes / 4);
        for (int y = top; y < top + rows; ++y) {
            Data(dpy, row_data(face, y, area), static_cast<long>(row_bytes));
        }
        UnlockDisplay(dpy);
        SyncHandle();
    }
}

void FacePainter::put_through_xlib(const Bitmap& face, Rect area) {
    pixels_.resize(static_cast<std::size_t>(area.width()) *
                   static_cast<std::size_t>(area.height()));
    auto out = pixels_.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        out = convert_row(face, y, area.left, area.right, out);
    }

    // Describes our memory, not the server's layout; XPutImage compares the two and converts. The
    // image only borrows pixels_, so it must not go to XDestroyImage, which would free them.
    XImage image{};
    image.width = area.width();
    image.height = area.height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(pixels_.data());
    image.byte_order = native_byte_order;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bits_per_pixel = 32;
    image.bytes_per_line = area.width() * 4;
    image.red_mask = visual_->red_mask;
    image.green_mask = visual_->green_mask;
    image.blue_mask = visual_->blue_mask;
    if (!XInitImage(&image)) throw std::runtime_error("cannot describe the face as an X image");
    XPutImage(display_, window_, gc_, &image, 0, 0, area.left, area.top,
              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()));
}

}  // namespace ruler::x11
