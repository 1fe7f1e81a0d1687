#pragma once

#include <optional>
#include <vector>

namespace atlaspack {

struct Placement {
    int x = 0, y = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<Placement> places;  // in the order of the sizes given
};

struct FrameSize {
    int width = 0, height = 0;
};

// Shelf packing: tallest frames first, rows of a width near the square root of the total
// area, `padding` pixels between frames. Power-of-two sides are not needed by our renderer.
class ShelfPacker {
public:
    explicit ShelfPacker(int padding) : padding_(padding) {}
    // Nothing when the frames do not fit in maxSide x maxSide.
    std::optional<Packing> pack(const std::vector<FrameSize>& sizes, int maxSide) const;

private:
    int rowWidth(const std::vector<FrameSize>& sizes) const;

    int padding_;
};

}  // namespace atlaspack
