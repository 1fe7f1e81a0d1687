#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/SpriteFrame.h"

namespace engine {

// Named sprite frames, filled from frame lists ("tp/blocks0.plist": the texture's name
// and a rectangle per frame name) or by hand.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops every frame (tests start afresh).
    static void destroyInstance();

    // Loads the list and its texture through the TextureCache; a list already loaded is
    // not read again. False, with a log line, when the list or its texture is unusable.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    // A frame of the same name is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr, with a log line, when there is no frame of that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;

    // The frames that list added.
    void removeSpriteFramesFromFile(const std::string& plistPath);

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesOfList_;
};

}  // namespace engine
