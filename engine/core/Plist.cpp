#include "engine/core/Plist.h"

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace engine::plist {

namespace {

// Deeper trees than this are refused rather than recursed into.
constexpr int maxDepth = 128;

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Reads libplist nodes into values; the first problem ends the walk with its reason.
class Reader {
public:
    std::optional<Value> read(plist_t node, int depth) {
        if (depth > maxDepth) return fail("nested deeper than " + std::to_string(maxDepth));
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
                return Value(std::string(text ? text : "", text ? length : 0));
            }
            case PLIST_ARRAY:
                return readArray(node, depth);
            case PLIST_DICT:
                return readDict(node, depth);
            default:
                return fail("unsupported element (date, data or uid)");
        }
    }

    const std::string& error() const { return error_; }

private:
    std::optional<Value> fail(std::string reason) {
        error_ = std::move(reason);
        return std::nullopt;
    }

    // libplist keeps every integer unsigned: a negative one comes back as its two's complement.
    std::optional<Value> readInteger(plist_t node) {
        uint64_t raw = 0;
        plist_get_uint_val(node, &raw);
        const auto v = static_cast<int64_t>(raw);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return fail("integer " + std::to_string(v) + " is out of 32-bit range");
        }
        return Value(static_cast<int>(v));
    }

    std::optional<Value> readArray(plist_t node, int depth) {
        ValueVector items;
        const uint32_t size = plist_array_get_size(node);
        items.reserve(size);
        for (uint32_t i = 0; i < size; ++i) {
            std::optional<Value> item = read(plist_array_get_item(node, i), depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    std::optional<Value> readDict(plist_t node, int depth) {
        ValueMap entries;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        std::optional<Value> result;
        while (true) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iter, &key, &item);
            if (!item) {
                result = Value(std::move(entries));
                break;
            }
            std::optional<Value> value = read(item, depth + 1);
            if (value) entries[key ? key : ""] = std::move(*value);
            std::free(key);
            if (!value) break;
        }
        std::free(iter);
        return result;
    }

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

uint64_t readBigEndian(const uint8_t* p, size_t bytes) {
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The length of a binary string object at `p` (the marker's low nibble, or the integer
// object after it); advances `p` past it. Nothing when it runs past `end`.
std::optional<uint64_t> binaryLength(const uint8_t*& p, const uint8_t* end) {
    const uint64_t nibble = *p++ & 0x0f;
    if (nibble != 0x0f) return nibble;
    if (p >= end || (*p >> 4) != 0x1) return std::nullopt;
    const size_t bytes = size_t{1} << (*p & 0x0f);
    if (bytes > 8 || static_cast<size_t>(end - p) < 1 + bytes) return std::nullopt;
    const uint64_t length = readBigEndian(p + 1, bytes);
    p += 1 + bytes;
    return length;
}

// libplist 2.2 aborts (an assert) on a dictionary key whose UTF-16 text holds U+0000, so
// binary lists with such a string are refused before libplist sees them. Anything else
// odd about the layout is left to libplist, which rejects it.
bool hasUtf16Nul(const uint8_t* data, size_t size) {
    constexpr size_t trailerSize = 32;
    if (size < 8 + trailerSize || std::memcmp(data, "bplist00", 8) != 0) return false;
    const uint8_t* end = data + size - trailerSize;
    const size_t offsetSize = end[6];
    const uint64_t count = readBigEndian(end + 8, 8);
    const uint64_t table = readBigEndian(end + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || table >= size - trailerSize) return false;
    if (count > (size - trailerSize - table) / offsetSize) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t offset = readBigEndian(data + table + i * offsetSize, offsetSize);
        if (offset >= size - trailerSize || (data[offset] >> 4) != 0x6) continue;
        const uint8_t* p = data + offset;
        const std::optional<uint64_t> units = binaryLength(p, end);
        if (!units) continue;
        for (uint64_t u = 0; u < *units && end - p >= 2; ++u, p += 2) {
            if (p[0] == 0 && p[1] == 0) return true;
        }
    }
    return false;
}

std::optional<Value> parseBytes(const char* data, size_t size, std::string* error) {
    auto reject = [error](const std::string& reason) -> std::optional<Value> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (size == 0) return reject("empty input");
    if (size > std::numeric_limits<uint32_t>::max()) return reject("input too large");
    if (hasUtf16Nul(reinterpret_cast<const uint8_t*>(data), size)) return reject("a string holds U+0000");
    plist_t raw = nullptr;
    plist_from_memory(data, static_cast<uint32_t>(size), &raw);
    if (!raw) return reject("not a property list");
    PlistPtr root(raw);
    Reader reader;
    std::optional<Value> value = reader.read(raw, 0);
    if (!value) return reject(reader.error());
    return value;
}

}  // namespace

std::optional<Value> parse(const std::vector<uint8_t>& bytes, std::string* error) {
    return parseBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

std::optional<Value> parse(const std::string& text, std::string* error) {
    return parseBytes(text.data(), text.size(), error);
}

std::string toXml(const Value& root) {
    plist_t node = toNode(root);
    PlistPtr owner(node ? node : plist_new_dict());
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(owner.get(), &xml, &length);
    std::string text(xml ? xml : "", xml ? length : 0);
    plist_to_xml_free(xml);
    return text;
}

}  // namespace engine::plist
