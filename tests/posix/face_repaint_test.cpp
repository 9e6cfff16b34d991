// What a Linux window repaints: only what its client invalidated, and of that
// only what changed, while what it keeps as shown stays the client's face.
#include "ruler/posix/face_repaint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ruler::Bitmap;
using ruler::HitArea;
using ruler::Point;
using ruler::Rect;
using ruler::Rgb;
using ruler::Size;
using ruler::SystemColors;
using ruler::posix::FaceRepaint;

// A client whose face is a bitmap the test draws on; it remembers the areas
// it was asked to paint.
class PictureClient final : public ruler::WindowClient {
public:
    explicit PictureClient(Size size) : face(size.width, size.height, grey) {}

    Size client_size() const override { return face.size(); }
    const std::string& caption() const override { return name; }
    const Bitmap& icon() const override { return face; }
    void paint(Bitmap& canvas, const SystemColors&, Rect area) const override {
        painted.push_back(area);
        canvas.blit(face, {}, paints_beyond_area ? face.bounds() : area);
    }
    HitArea hit_test(Point) const override { return HitArea::face; }
    void mouse_down(Point) override {}
    void mouse_move(Point) override {}
    void mouse_up(Point) override {}
    void activated() override {}
    void deactivated() override {}
    void close_requested() override {}

    static constexpr Rgb grey{240, 240, 240};
    Bitmap face;
    // As a control drawn whole when the area cuts through it.
    bool paints_beyond_area = false;
    std::string name = "Spanbar";
    mutable std::vector<Rect> painted;
};

constexpr Rgb black{0, 0, 0};
constexpr SystemColors colours{};

struct FaceRepaintTest : ::testing::Test {
    // The face first shown, as after the window's first paint.
    FaceRepaintTest() {
        repaint.invalidate(client.face.bounds());
        repaint.repaint(client, colours);
        client.painted.clear();
    }
    PictureClient client{{20, 10}};
    FaceRepaint repaint;
};

TEST_F(FaceRepaintTest, TheFirstPaintSendsTheWholeFace) {
    FaceRepaint fresh;
    fresh.invalidate(Rect::at({2, 2}, {3, 3}));
    EXPECT_EQ(fresh.repaint(client, colours), std::vector<Rect>{client.face.bounds()});
    EXPECT_EQ(client.painted, std::vector<Rect>{client.face.bounds()});
    EXPECT_EQ(fresh.shown(), client.face);
}

TEST_F(FaceRepaintTest, NothingInvalidatedIsNothingPainted) {
    client.face.set_pixel(3, 3, black);
    EXPECT_FALSE(repaint.due());
    EXPECT_TRUE(repaint.repaint(client, colours).empty());
    EXPECT_TRUE(client.painted.empty());
}

TEST_F(FaceRepaintTest, OnlyWhatChangedWithinTheInvalidatedAreaIsSent) {
    const Rect area = Rect::at({4, 2}, {8, 6});
    repaint.invalidate(area);
    EXPECT_TRUE(repaint.repaint(client, colours).empty()) << "nothing changed";
    EXPECT_EQ(client.painted, std::vector<Rect>{area});

    client.face.set_pixel(6, 5, black);
    client.face.set_pixel(9, 3, black);
    repaint.invalidate(area);
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{Rect::at({6, 3}, {4, 3})});
    EXPECT_EQ(repaint.shown(), client.face);
    EXPECT_FALSE(repaint.due());
}

// Outside the area the screen was not sent anything, so what is kept as shown
// must not change there either.
TEST_F(FaceRepaintTest, AClientPaintingBeyondTheAreaChangesNothingShownOutsideIt) {
    const Bitmap first = client.face;
    client.paints_beyond_area = true;
    client.face.set_pixel(5, 5, black);
    client.face.set_pixel(15, 5, black);
    repaint.invalidate(Rect::at({0, 0}, {10, 10}));
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{Rect::at({5, 5}, {1, 1})});
    Bitmap expected = first;
    expected.set_pixel(5, 5, black);
    EXPECT_EQ(repaint.shown(), expected);

    client.face.set_pixel(16, 6, black);
    repaint.invalidate(Rect::at({10, 0}, {10, 10}));
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{Rect::at({15, 5}, {2, 2})});
    EXPECT_EQ(repaint.shown(), client.face);
}

TEST_F(FaceRepaintTest, AResizedFaceIsPaintedWholeAndSendsWhatItAdds) {
    Bitmap wider(30, 10, PictureClient::grey);
    wider.fill(Rect::at({25, 0}, {5, 10}), black);
    client.face = wider;
    repaint.invalidate(Rect::at({0, 0}, {1, 1}));
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{Rect::at({20, 0}, {10, 10})});
    EXPECT_EQ(client.painted, std::vector<Rect>{wider.bounds()});
    EXPECT_EQ(repaint.shown(), wider);
}

TEST_F(FaceRepaintTest, ALostScreenOrANewBufferGetsTheWholeFace) {
    repaint.forget_shown(client.face.size());
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{client.face.bounds()});

    repaint.invalidate(Rect::at({1, 1}, {1, 1}));
    EXPECT_EQ(repaint.repaint(client, colours, true), std::vector<Rect>{client.face.bounds()});
    EXPECT_EQ(client.painted.back(), client.face.bounds());
    EXPECT_EQ(repaint.shown(), client.face);
}

// As a window drawing in the buffers the screen reads: a face drawn anew goes
// over whatever the memory held, and one moved on from a buffer still being
// read carries on from what it showed, leaving that buffer as it was.
TEST_F(FaceRepaintTest, PaintsInTheMemoryItIsGivenAndCarriesItsFaceOver) {
    const Size size = client.face.size();
    std::vector<Rgb> first(200, black);
    std::vector<Rgb> second(200, black);
    repaint.forget_shown(size);
    EXPECT_EQ(repaint.repaint(client, colours, true, Bitmap(size, first)),
              std::vector<Rect>{client.face.bounds()});
    EXPECT_EQ(repaint.shown().pixels().data(), first.data());
    EXPECT_EQ(Bitmap(size, first), client.face);

    const Bitmap before = client.face;
    repaint.move_shown(Bitmap(size, second));
    client.face.set_pixel(6, 5, black);
    repaint.invalidate(Rect::at({4, 2}, {8, 6}));
    EXPECT_EQ(repaint.repaint(client, colours), std::vector<Rect>{Rect::at({6, 5}, {1, 1})});
    EXPECT_EQ(repaint.shown().pixels().data(), second.data());
    EXPECT_EQ(Bitmap(size, second), client.face);
    EXPECT_EQ(Bitmap(size, first), before);
}

}  // namespace
