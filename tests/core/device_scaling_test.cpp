// A face laid on device pixels at Wayland's scales: the buffer's size, which
// face pixel each device pixel shows, and what a changed part damages.
#include "ruler/device_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ruler::DeviceScaling;
using ruler::Point;
using ruler::Rect;
using ruler::Size;

struct Scale {
    const char* name;
    int n;  // 120ths
};
const Scale scales[] = {{"1.25", 150}, {"1.5", 180}, {"1.75", 210}, {"2", 240}, {"3", 360}};

// Rulers short and lengthened, a one-pixel face, odd lengths.
const int lengths[] = {1, 2, 3, 7, 51, 59, 260, 579, 745};

TEST(DeviceScaling, TheBufferIsTheFaceTimesTheScaleRoundedHalfwayUp) {
    const struct {
        Size face;
        int n;
        Size device;
    } cases[] = {
        {{579, 51}, 120, {579, 51}},  {{579, 51}, 150, {724, 64}},   {{579, 51}, 180, {869, 77}},
        {{579, 51}, 210, {1013, 89}}, {{579, 51}, 240, {1158, 102}}, {{51, 260}, 150, {64, 325}},
        {{51, 260}, 180, {77, 390}},  {{51, 260}, 210, {89, 455}},   {{1, 1}, 180, {2, 2}},
        {{2, 2}, 150, {3, 3}},        {{579, 51}, 90, {579, 51}},  // below one: one
    };
    for (const auto& c : cases) {
        const Size device = DeviceScaling(c.face, c.n).device_size();
        EXPECT_EQ(device.width, c.device.width) << c.face.width << " at " << c.n;
        EXPECT_EQ(device.height, c.device.height) << c.face.height << " at " << c.n;
    }
}

// The source of each device pixel along one axis, for a face `length` long.
std::vector<int> sources(int length, int n) {
    const DeviceScaling scaling({length, 1}, n);
    std::vector<int> along;
    for (int d = 0; d < scaling.device_size().width; ++d) along.push_back(scaling.source({d, 0}).x);
    return along;
}

TEST(DeviceScaling, EachDevicePixelShowsTheFacePixelItsCentreLiesIn) {
    for (const Scale& scale : scales) {
        for (const int length : lengths) {
            const std::vector<int> along = sources(length, scale.n);
            const double device = static_cast<double>(along.size());
            for (std::size_t d = 0; d < along.size(); ++d) {
                const double centre = (static_cast<double>(d) + 0.5) * length / device;
                ASSERT_EQ(along[d], static_cast<int>(std::floor(centre)))
                    << "device pixel " << d << " of " << length << " at " << scale.name;
            }
        }
    }
}

// Every face pixel shows, in order, as a block; the blocks along an axis
// differ by at most one device pixel, and at a whole scale all are that wide.
TEST(DeviceScaling, EveryFacePixelIsABlockAndBlocksDifferByAtMostOne) {
    for (const Scale& scale : scales) {
        for (const int length : lengths) {
            const std::string what = std::to_string(length) + " at " + scale.name;
            std::vector<int> widths(static_cast<std::size_t>(length), 0);
            int last = 0;
            for (const int source : sources(length, scale.n)) {
                ASSERT_TRUE(source == last || source == last + 1) << what;
                ASSERT_LT(source, length) << what;
                ++widths[static_cast<std::size_t>(source)];
                last = source;
            }
            const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
            EXPECT_GE(*narrowest, 1) << what;
            EXPECT_LE(*widest - *narrowest, 1) << what;
            if (scale.n % ruler::scale_denominator == 0) {
                EXPECT_EQ(*narrowest, scale.n / ruler::scale_denominator) << what;
                EXPECT_EQ(*widest, scale.n / ruler::scale_denominator) << what;
            }
        }
    }
}

// Damage must hold every device pixel that shows a changed face pixel, and
// nothing else; a part reaching past the face is cut at its edge.
TEST(DeviceScaling, AChangedPartDamagesExactlyTheDevicePixelsShowingIt) {
    constexpr Size face{9, 5};
    for (const Scale& scale : scales) {
        const DeviceScaling scaling(face, scale.n);
        const Size device = scaling.device_size();
        for (int left = -1; left <= face.width; ++left) {
            for (int right = left + 1; right <= face.width + 1; ++right) {
                const Rect part{left, 1, right, 3};
                const Rect damaged = scaling.device_area(part);
                const Rect within = part.intersect({0, 0, face.width, face.height});
                for (int y = 0; y < device.height; ++y) {
                    for (int x = 0; x < device.width; ++x) {
                        const bool shows_part = within.contains(scaling.source({x, y}));
                        ASSERT_EQ(damaged.contains({x, y}), shows_part)
                            << "device " << x << "," << y << " for " << left << ".." << right
                            << " at " << scale.name;
                    }
                }
            }
        }
    }
}

TEST(DeviceScaling, APartOutsideTheFaceDamagesNothing) {
    const DeviceScaling scaling({579, 51}, 180);
    for (const Rect part :
         {Rect{}, Rect{579, 0, 600, 51}, Rect{-20, -5, 0, 51}, Rect{3, 51, 9, 60}})
        EXPECT_TRUE(scaling.device_area(part).empty()) << part.left << "," << part.top;
}

}  // namespace
