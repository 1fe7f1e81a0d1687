#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/media/Image.h"

namespace engine {

// Pixels ready to draw. The renderer keeps its own copy on its device, keyed by id, and
// drops it when the texture goes.
class Texture : public Ref {
public:
    static Texture* create(Image image);
    bool init(Image image);
    ~Texture() override;

    const Image& getImage() const { return image_; }
    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    Size getContentSize() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    uint64_t getId() const { return id_; }

    // Called with the id of every texture as it is destroyed.
    static int addDestroyObserver(std::function<void(uint64_t)> observer);
    static void removeDestroyObserver(int handle);

private:
    Image image_;
    uint64_t id_ = 0;
};

}  // namespace engine
