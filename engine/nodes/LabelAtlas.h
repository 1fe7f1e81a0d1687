#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"

namespace engine {

// Text drawn from a character map: a picture cut into cells of one size, read left to
// right and top to bottom, holding consecutive characters from `startCharMap` on. Each
// character takes one cell's width; one outside the map leaves its cell empty.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              int startCharMap);

    const char* getClassName() const override { return "LabelAtlas"; }
    void addDumpProperties(ValueMap& properties) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void draw(const DrawContext& context) override;

private:
    // Texels of the cell of that character; false when the map has none.
    bool cellOf(unsigned char character, Rect& cell) const;

    RefPtr<Texture> texture_;
    std::string text_;
    int itemWidth_ = 0, itemHeight_ = 0;
    int startCharMap_ = 0;
};

}  // namespace engine
