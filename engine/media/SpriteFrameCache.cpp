/*
 * Builds named frames out of frame lists and hands them out by name. A list goes through FrameList
 * for parsing and TextureCache for its texture, and its frames are stored only once every
 * rectangle has passed the bounds check. Two maps work together: one from name to frame, the other
 * from list path to the names it brought, which serves both as the "already loaded" mark and as
 * the guide for removal.
 */
#include "engine/media/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/FrameList.h"
#include "engine/media/TextureCache.h"

namespace engine {

namespace {
// Returns a reference to the pointer, so destroyInstance can reset it and the next getInstance
// starts with an empty cache.
SpriteFrameCache*& instance() {
    static SpriteFrameCache* cache = nullptr;
    return cache;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) instance() = new SpriteFrameCache();
    return instance();
}

void SpriteFrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    if (isSpriteFramesWithFileLoaded(plistPath)) return true;
    if (!FileUtils::getInstance()->isFileExist(plistPath)) {
        log("SpriteFrameCache: no frame list \"%s\"", plistPath.c_str());
        return false;
    }
    std::string error;
    const auto list =
        FrameList::fromValue(Value(FileUtils::getInstance()->getValueMapFromFile(plistPath)), &error);
    if (!list) {
        log("SpriteFrameCache: bad frame list \"%s\": %s", plistPath.c_str(), error.c_str());
        return false;
    }
    Texture* texture = TextureCache::getInstance()->addImage(list->texture);
    if (!texture) return false;  // the texture cache said why
    // All rectangles are checked before any is stored, so a bad list leaves both maps as they were
    // and a later call reads it again.
    const Rect bounds(Vec2(), texture->getContentSize());
    for (const auto& frame : list->frames) {
        if (frame.rect.getMaxX() > bounds.getMaxX() || frame.rect.getMaxY() > bounds.getMaxY()) {
            log("SpriteFrameCache: bad frame list \"%s\": frame \"%s\" lies outside its texture",
                plistPath.c_str(), frame.name.c_str());
            return false;
        }
    }
    // Made even for a list without frames, which then counts as loaded too.
    auto& names = framesOfList_[plistPath];
    for (const auto& frame : list->frames) {
        addSpriteFrame(SpriteFrame::create(texture, frame.rect, frame.name), frame.name);
        names.insert(frame.name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return framesOfList_.contains(plistPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame is ignored and leaves an earlier frame of that name in place.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) {
        log("SpriteFrameCache: no frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    const auto list = framesOfList_.find(plistPath);
    if (list == framesOfList_.end()) return;
    for (const auto& name : list->second) frames_.erase(name);
    // Goes last, because the loop reads the names from this entry; afterwards the list can be
    // loaded again.
    framesOfList_.erase(list);
}

}  // namespace engine
