// What a ruler window is alike on both Linux backends: the face it keeps for
// repaints, the sibling started beside its own program, the fixed colours,
// and closing as a flag the event loop reads.
#pragma once

#include <string>

#include "ruler/native_window.h"
#include "ruler/posix/face_repaint.h"
#include "ruler/window_client.h"

namespace ruler::posix {

class PosixWindow : public NativeWindow {
public:
    void invalidate(Rect area) override { repaint_.invalidate(area); }
    void open_sibling(const std::string& file_name) override;
    void close() override { closed_ = true; }
    SystemColors system_colors() const override { return fixed_system_colors; }

    bool closed() const { return closed_; }
    // Once after each batch of events: what they changed goes to the screen.
    virtual void update() = 0;
    // The user or the system asks the program to end (a signal).
    void end_requested() { client_.close_requested(); }

protected:
    PosixWindow(WindowClient& client, std::string own_executable)
        : client_(client), own_executable_(std::move(own_executable)) {}

    WindowClient& client_;
    FaceRepaint repaint_;

private:
    std::string own_executable_;
    bool closed_ = false;
};

}  // namespace ruler::posix
