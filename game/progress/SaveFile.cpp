/*
 * Puts a property list layer over KeptFile: the judge given here works on a dictionary, and the
 * constructor wraps it in one that parses raw bytes first.
 */
#include "game/progress/SaveFile.h"

#include "engine/core/Plist.h"

using namespace engine;

namespace {

std::optional<Value> rootOf(const std::vector<uint8_t>& bytes, std::string* reason) {
    // Judging and reading both parse through here, so bytes the judge accepted parse the same way
    // when read.
    return plist::parse(bytes, reason, plist::WideIntegers::Saturate);
}

}  // namespace

SaveFile::SaveFile(std::string name, Judge judge)
    : file_(std::move(name), MAX_BYTES,
            [judge = std::move(judge)](const std::vector<uint8_t>& bytes,
                                       std::string& damage) -> std::optional<Progress> {
                std::string reason;
                const std::optional<Value> root = rootOf(bytes, &reason);
                if (!root) {
                    damage = "not a property list: " + reason;
                } else if (root->getType() != Value::Type::Map) {
                    damage = "not a dictionary";
                } else {
                    // When this judge refuses, damage stays empty and KeptFile fills in its
                    // general reason.
                    return judge(root->asValueMap());
                }
                return std::nullopt;
            }) {}

ValueMap SaveFile::read() const {
    const std::optional<std::vector<uint8_t>> bytes = file_.read();
    // KeptFile returns bytes only, so the chosen file is parsed again.
    std::optional<Value> root = bytes ? rootOf(*bytes, nullptr) : std::nullopt;
    return root ? std::move(root->asValueMap()) : ValueMap{};
}

bool SaveFile::write(const ValueMap& root) const { return file_.write(plist::toXml(Value(root))); }
