/*
 * Holds on to one texture, found by file name or handed in, and reports the file name in the tree
 * dump.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/media/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) { return createRef<SpriteBatchNode>(file); }

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    return createRef<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(const std::string& file) {
    // Kept even when loading fails, so the dump still names the file.
    file_ = file;
    return init(TextureCache::getInstance()->addImage(file));
}

bool SpriteBatchNode::init(Texture* texture) {
    texture_ = texture;
    return true;
}

void SpriteBatchNode::addDumpProperties(ValueMap& properties) const {
    if (!file_.empty()) properties["picture"] = file_;
}

}  // namespace engine
