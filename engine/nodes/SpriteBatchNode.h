#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"

namespace engine {

// Holds sprites of one texture. Our renderer batches quads of one texture by itself, so
// the node only keeps the texture and draws its children in order.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    bool init(const std::string& file);
    bool init(Texture* texture);

    const char* getClassName() const override { return "SpriteBatchNode"; }
    // "picture": the file the texture came from, when made from one.
    void addDumpProperties(ValueMap& properties) const override;
    // nullptr when the file could not be loaded (the texture cache logged why).
    Texture* getTexture() const { return texture_.get(); }

private:
    RefPtr<Texture> texture_;
    std::string file_;
};

}  // namespace engine
