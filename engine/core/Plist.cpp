/*
 * Turns property list bytes into Value trees and back through libplist. Both parse overloads lead
 * to parseBytes, which has PlistPrecheck look at the raw bytes before libplist builds its tree,
 * then walks that tree with a Reader that copies it into Values. A failure at any step gives back
 * nothing, with the reason in the caller's error string if there is one. In the other direction
 * toXml has toNode build a libplist tree, prints it and copies the text out.
 */
#include "engine/core/Plist.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/PlistPrecheck.h"

namespace engine::plist {

namespace {

// plist_free releases a node with everything below it, so a PlistPtr may own only a root, not a
// node that already sits in a tree.
struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Reads libplist nodes into values; the first problem ends the walk with its reason.
class Reader {
public:
    explicit Reader(WideIntegers wide) : wide_(wide) {}

    // The tree is no deeper than PlistPrecheck lets through.
    std::optional<Value> read(plist_t node) {
        switch (plist_get_node_type(node)) {
            case PLIST_BOOLEAN: {
                uint8_t b = 0;
                plist_get_bool_val(node, &b);
                return Value(b != 0);
            }
            case PLIST_UINT:
                return readInteger(node);
            case PLIST_REAL: {
                double d = 0;
                plist_get_real_val(node, &d);
                return Value(d);
            }
            case PLIST_STRING: {
                uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                // Built from the reported length, not up to the first NUL; a null pointer gives an
                // empty string.
                return Value(std::string(text ? text : "", text ? length : 0));
            }
            case PLIST_ARRAY:
                return readArray(node);
            case PLIST_DICT:
                return readDict(node);
            default:
                return fail("unsupported element (date, data or uid)");
        }
    }

    const std::string& error() const { return error_; }

private:
    // The empty result travels up through readArray and readDict unchanged, so the reason set here
    // is the one parseBytes reports.
    std::optional<Value> fail(std::string reason) {
        error_ = std::move(reason);
        return std::nullopt;
    }

    // libplist keeps every integer unsigned: a negative one comes back as its two's complement.
    std::optional<Value> readInteger(plist_t node) {
        uint64_t raw = 0;
        plist_get_uint_val(node, &raw);
        // Brings the sign back: a raw value of 2^64 - 1 becomes -1.
        const auto v = static_cast<int64_t>(raw);
        constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
        constexpr int64_t highest = std::numeric_limits<int32_t>::max();
        if ((v < lowest || v > highest) && wide_ == WideIntegers::Refuse) {
            return fail("integer " + std::to_string(v) + " is out of 32-bit range");
        }
        // Clamping changes a value only under Saturate, where 3000000000 becomes 2147483647; under
        // Refuse it is already in range here.
        return Value(static_cast<int>(std::clamp(v, lowest, highest)));
    }

    std::optional<Value> readArray(plist_t node) {
        ValueVector items;
        const uint32_t size = plist_array_get_size(node);
        items.reserve(size);
        for (uint32_t i = 0; i < size; ++i) {
            std::optional<Value> item = read(plist_array_get_item(node, i));
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    std::optional<Value> readDict(plist_t node) {
        ValueMap entries;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        std::optional<Value> result;
        while (true) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iter, &key, &item);
            // A null item marks the end of the dictionary, and only then is the result filled;
            // leaving the loop on a failed value returns it empty.
            if (!item) {
                result = Value(std::move(entries));
                break;
            }
            std::optional<Value> value = read(item);
            if (value) entries[key ? key : ""] = std::move(*value);
            // The key belongs to the caller, so it is freed before the failure check, which may
            // leave the loop.
            std::free(key);
            if (!value) break;
        }
        std::free(iter);
        return result;
    }

    WideIntegers wide_;
    std::string error_;
};

// Null values have no plist form: they are left out.
plist_t toNode(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Integer:
            return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(value.asInt())));
        case Value::Type::Float:
            return plist_new_real(value.asFloat());
        case Value::Type::Bool:
            return plist_new_bool(value.asBool());
        case Value::Type::String:
            return plist_new_string(value.asString().c_str());
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const Value& item : value.asValueVector()) {
                // The array takes ownership of the node. Skipped nulls close the gap, so 1, null,
                // 3 is written as 1, 3 and later indices shift.
                if (plist_t node = toNode(item)) plist_array_append_item(array, node);
            }
            return array;
        }
        case Value::Type::Map: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.asValueMap()) {
                if (plist_t node = toNode(item)) plist_dict_set_item(dict, key.c_str(), node);
            }
            return dict;
        }
        default:
            return nullptr;
    }
}

std::optional<Value> parseBytes(const char* data, size_t size, std::string* error, WideIntegers wide) {
    auto reject = [error](const std::string& reason) -> std::optional<Value> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Has to run before plist_from_memory. Its size limit also keeps the narrowing to uint32_t
    // below from losing anything.
    const std::string problem = PlistPrecheck::problemWith(reinterpret_cast<const uint8_t*>(data), size);
    if (!problem.empty()) return reject(problem);
    plist_t raw = nullptr;
    plist_from_memory(data, static_cast<uint32_t>(size), &raw);
    if (!raw) return reject("not a property list");
    // From here the tree is freed on each return path; the Values hold copies and outlive it.
    PlistPtr root(raw);
    Reader reader(wide);
    std::optional<Value> value = reader.read(raw);
    if (!value) return reject(reader.error());
    return value;
}

}  // namespace

std::optional<Value> parse(const std::vector<uint8_t>& bytes, std::string* error, WideIntegers wide) {
    return parseBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), error, wide);
}

std::optional<Value> parse(const std::string& text, std::string* error, WideIntegers wide) {
    return parseBytes(text.data(), text.size(), error, wide);
}

std::string toXml(const Value& root) {
    plist_t node = toNode(root);
    // A null root yields no node, so an empty dictionary stands in for it.
    PlistPtr owner(node ? node : plist_new_dict());
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(owner.get(), &xml, &length);
    std::string text(xml ? xml : "", xml ? length : 0);
    // The buffer comes from libplist and is released only after the text has been copied.
    plist_to_xml_free(xml);
    return text;
}

}  // namespace engine::plist
