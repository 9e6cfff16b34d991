/*
 * Picks an output by its index in the list of areas, or tells that none fits. An empty area stands
 * for an output that cannot be chosen; it keeps its slot, so an index here is also one into the
 * list the areas were made from.
 */
#include "ruler/wayland/output_choice.h"

#include <algorithm>

#include "ruler/centring_area.h"

namespace ruler::wayland {
namespace {

long long area_of(Rect rect) {
    return rect.empty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

int clamped(int start, int length, int low, int high) {
    // The lower bound is applied last, so it wins for an oversized window: on 0 to 1920, a length
    // of 300 at 1800 goes to 1620, while a length of 2000 gives -80 and then 0.
    return std::max(low, std::min(start, high - length));
}

}  // namespace

std::optional<std::size_t> centring_output(const OutputAreas& outputs) {
    std::vector<Monitor> monitors;
    for (const Rect area : outputs) monitors.push_back({area, false});
    if (const auto chosen = centring_monitor(monitors, Rect{})) {
        // Looked up by value: of outputs with equal areas the first is taken.
        return static_cast<std::size_t>(std::find(outputs.begin(), outputs.end(), *chosen) -
                                        outputs.begin());
    }
    const auto shown =
        std::find_if(outputs.begin(), outputs.end(), [](Rect area) { return !area.empty(); });
    if (shown == outputs.end()) return std::nullopt;
    return static_cast<std::size_t>(shown - outputs.begin());
}

std::optional<std::size_t> output_at(const OutputAreas& outputs, Point point) {
    const auto under = std::find_if(outputs.begin(), outputs.end(),
                                    [&](Rect area) { return area.contains(point); });
    if (under == outputs.end()) return std::nullopt;
    return static_cast<std::size_t>(under - outputs.begin());
}

std::optional<std::size_t> output_holding_most(const OutputAreas& outputs, Rect window) {
    std::optional<std::size_t> best;
    long long most = 0;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const long long part = area_of(outputs[i].intersect(window));
        // Strictly more, from zero: no overlap never counts.
        if (part > most) {
            most = part;
            best = i;
        }
    }
    return best;
}

Point clamped_into(Rect output, Point position, Size size) {
    return {clamped(position.x, size.width, output.left, output.right),
            clamped(position.y, size.height, output.top, output.bottom)};
}

}  // namespace ruler::wayland
