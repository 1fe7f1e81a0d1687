/*
 * Lays frames left to right in rows and starts a new row when the next frame would pass the row
 * width. It sorts indices instead of the frames, so the places come back in the caller's order.
 * The side limit is tested once, on the finished size.
 */
#include "tools/atlaspack/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace atlaspack {

// Four 30 x 30 frames with padding 2 have an area of 4 * 32 * 32 = 4096, so the row width is 64
// and two frames fit in a row. A frame wider than the root sets the width itself.
int ShelfPacker::rowWidth(const std::vector<FrameSize>& sizes) const {
    double area = 0;
    int widest = 0;
    for (const FrameSize& s : sizes) {
        area += static_cast<double>(s.width + padding_) * (s.height + padding_);
        widest = std::max(widest, s.width);
    }
    return std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
}

std::optional<Packing> ShelfPacker::pack(const std::vector<FrameSize>& sizes, int maxSide) const {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps frames of equal height in input order, so equal input gives an equal
    // layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    const int limit = rowWidth(sizes);
    Packing packing;
    packing.places.resize(sizes.size());
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t i : order) {
        const FrameSize& s = sizes[i];
        if (x > 0 && x + s.width > limit) {
            y += shelfHeight + padding_;
            x = 0;
            shelfHeight = 0;
        }
        packing.places[i] = {x, y};
        packing.width = std::max(packing.width, x + s.width);
        packing.height = std::max(packing.height, y + s.height);
        x += s.width + padding_;
        shelfHeight = std::max(shelfHeight, s.height);
    }
    if (packing.width > maxSide || packing.height > maxSide) return std::nullopt;
    return packing;
}

}  // namespace atlaspack
