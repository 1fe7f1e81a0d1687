/*
 * Converts an atlas's frame list between a Value tree and a FrameList. fromValue checks the
 * texture name, then the frames map, then each rectangle, and stops at the first thing wrong, so a
 * list is returned whole or not at all. toValue builds the same shape back, with coordinates cut
 * to whole numbers.
 */
#include "engine/media/FrameList.h"

#include <cmath>

#include "engine/core/FileUtils.h"

namespace engine {

namespace {

const char* const RECT_KEYS[4] = {"x", "y", "w", "h"};

bool isNumber(const Value& value) {
    // A number written as a string is refused, not converted.
    return value.getType() == Value::Type::Integer || value.getType() == Value::Type::Float;
}

std::optional<Rect> readRect(const Value& value) {
    const ValueMap& map = value.asValueMap();
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const auto found = map.find(RECT_KEYS[i]);
        if (found == map.end() || !isNumber(found->second)) return std::nullopt;
        v[i] = found->second.asFloat();
        // NaN passes every comparison below, and the texture's bounds check after it.
        if (!std::isfinite(v[i])) return std::nullopt;
    }
    // An origin of 0 is valid but an empty rectangle is not: 0, 0, 16, 16 passes while 0, 0, 16, 0
    // is refused. Upper bounds aren't checked here, as the texture's size isn't known.
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Rect(v[0], v[1], v[2], v[3]);
}

// Lets each check return its reason in one statement; with a null error the reason is dropped.
std::optional<FrameList> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<FrameList> FrameList::fromValue(const Value& root, std::string* error) {
    const ValueMap& map = root.asValueMap();
    const auto texture = map.find("texture");
    if (texture == map.end() || texture->second.getType() != Value::Type::String ||
        texture->second.asString().empty()) {
        return fail(error, "no \"texture\" name");
    }
    // A frame list may only name a picture of the asset folders, not any file on the disk.
    if (!FileUtils::staysInSearchPaths(texture->second.asString())) {
        return fail(error, "\"texture\" must name a file inside the asset folders");
    }
    const auto frames = map.find("frames");
    if (frames == map.end() || frames->second.getType() != Value::Type::Map)
        return fail(error, "no \"frames\" map");
    FrameList list;
    list.texture = texture->second.asString();
    for (const auto& [name, value] : frames->second.asValueMap()) {
        const auto rect = readRect(value);
        if (!rect) return fail(error, "frame \"" + name + "\" has no valid x, y, w, h");
        list.frames.push_back({name, *rect});
    }
    return list;
}

Value FrameList::toValue() const {
    ValueMap frameMap;
    for (const Frame& frame : frames) {
        const Rect& r = frame.rect;
        // The casts drop fractions, so 10.7 is written as 10. Of two frames with the same name the
        // later one wins.
        frameMap[frame.name] = ValueMap{{"x", static_cast<int>(r.origin.x)},
                                        {"y", static_cast<int>(r.origin.y)},
                                        {"w", static_cast<int>(r.size.width)},
                                        {"h", static_cast<int>(r.size.height)}};
    }
    return ValueMap{{"texture", texture}, {"frames", std::move(frameMap)}};
}

}  // namespace engine
