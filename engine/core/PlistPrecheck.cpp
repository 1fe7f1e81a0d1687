#include "engine/core/PlistPrecheck.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {

namespace {

const std::string TOO_DEEP = "nested deeper than " + std::to_string(PlistPrecheck::MAX_DEPTH);

uint64_t readBigEndian(const uint8_t* p, size_t bytes) {
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool startsWith(const uint8_t* at, const uint8_t* end, const char* text) {
    const size_t length = std::strlen(text);
    return static_cast<size_t>(end - at) >= length && std::memcmp(at, text, length) == 0;
}

// Past the first `text` at or after `at`, or `end`.
const uint8_t* pastText(const uint8_t* at, const uint8_t* end, const char* text) {
    const size_t length = std::strlen(text);
    const uint8_t* found = std::search(at, end, text, text + length);
    return found == end ? end : found + length;
}

// The '>' that closes a tag, quoted attribute values skipped; `end` when there is none.
const uint8_t* tagEnd(const uint8_t* at, const uint8_t* end) {
    uint8_t quote = 0;
    for (; at < end; ++at) {
        if (quote) {
            if (*at == quote) quote = 0;
        } else if (*at == '"' || *at == '\'') {
            quote = *at;
        } else if (*at == '>') {
            return at;
        }
    }
    return end;
}

// The offset table and trailer of a binary list, read the way libplist reads them.
class BinaryLayout {
public:
    struct Refs {
        const uint8_t* first = nullptr;
        uint64_t count = 0;
    };

    // Nothing when the trailer makes no sense: libplist refuses such a list itself.
    static std::optional<BinaryLayout> read(const uint8_t* data, size_t size) {
        constexpr size_t trailerSize = 32;
        if (size < 8 + trailerSize || std::memcmp(data, "bplist00", 8) != 0) return std::nullopt;
        BinaryLayout layout;
        layout.data_ = data;
        layout.end_ = data + size - trailerSize;
        layout.offsetSize_ = layout.end_[6];
        layout.refSize_ = layout.end_[7];
        layout.count_ = readBigEndian(layout.end_ + 8, 8);
        layout.root_ = readBigEndian(layout.end_ + 16, 8);
        const uint64_t table = readBigEndian(layout.end_ + 24, 8);
        const size_t body = size - trailerSize;
        if (layout.offsetSize_ < 1 || layout.offsetSize_ > 8 || layout.refSize_ < 1 || layout.refSize_ > 8 ||
            table >= body || layout.count_ > (body - table) / layout.offsetSize_ ||
            layout.root_ >= layout.count_) {
            return std::nullopt;
        }
        layout.table_ = data + table;
        return layout;
    }

    uint64_t count() const { return count_; }
    uint64_t root() const { return root_; }

    // Where an object starts; nullptr when its offset points past the objects.
    const uint8_t* object(uint64_t index) const {
        const uint64_t offset = readBigEndian(table_ + index * offsetSize_, offsetSize_);
        return offset < static_cast<uint64_t>(end_ - data_) ? data_ + offset : nullptr;
    }

    // The length after a marker (its low nibble, or the integer object after it); moves
    // `p` past it. Nothing when it runs past the objects.
    std::optional<uint64_t> length(const uint8_t*& p) const {
        const uint64_t nibble = *p++ & 0x0f;
        if (nibble != 0x0f) return nibble;
        if (p >= end_ || (*p >> 4) != 0x1) return std::nullopt;
        const size_t bytes = size_t{1} << (*p & 0x0f);
        if (bytes > 8 || static_cast<size_t>(end_ - p) < 1 + bytes) return std::nullopt;
        const uint64_t value = readBigEndian(p + 1, bytes);
        p += 1 + bytes;
        return value;
    }

    // What an array, a set or a dictionary (keys too) refers to; none for other objects.
    Refs refsOf(uint64_t index) const {
        const uint8_t* p = object(index);
        if (!p) return {};
        const uint8_t kind = *p >> 4;
        if (kind != 0xa && kind != 0xc && kind != 0xd) return {};
        const std::optional<uint64_t> items = length(p);
        const uint64_t refs = items && kind == 0xd ? *items * 2 : items.value_or(0);
        if (!items || *items > static_cast<uint64_t>(end_ - p) / refSize_ / (kind == 0xd ? 2 : 1)) return {};
        return {p, refs};
    }

    uint64_t ref(const Refs& refs, uint64_t i) const {
        return readBigEndian(refs.first + i * refSize_, refSize_);
    }

    // libplist 2.2 aborts (an assert) on a UTF-16 string holding U+0000.
    bool hasUtf16Nul() const {
        for (uint64_t i = 0; i < count_; ++i) {
            const uint8_t* p = object(i);
            if (!p || (*p >> 4) != 0x6) continue;
            const std::optional<uint64_t> units = length(p);
            if (!units) continue;
            for (uint64_t u = 0; u < *units && end_ - p >= 2; ++u, p += 2) {
                if (p[0] == 0 && p[1] == 0) return true;
            }
        }
        return false;
    }

private:
    const uint8_t* data_ = nullptr;
    const uint8_t* end_ = nullptr;
    const uint8_t* table_ = nullptr;
    size_t offsetSize_ = 0;
    size_t refSize_ = 0;
    uint64_t count_ = 0;
    uint64_t root_ = 0;
};

// libplist copies an object each time it is referred to, so a few shared objects can
// stand for billions of values: the walk counts what the tree would hold.
class BinaryWalk {
public:
    explicit BinaryWalk(const BinaryLayout& layout)
        : layout_(layout),
          state_(layout.count(), State::New),
          values_(layout.count(), 0),
          height_(layout.count(), 0) {}

    // "" or why libplist must not build the tree.
    std::string problem() {
        enter(layout_.root());
        while (!path_.empty()) {
            Step& top = path_.back();
            if (top.next == top.refs.count) {
                leave();
                continue;
            }
            const uint64_t child = layout_.ref(top.refs, top.next++);
            if (child >= layout_.count()) continue;  // libplist refuses the list
            if (state_[child] == State::OnPath) return "an array or dictionary holds itself";
            if (state_[child] == State::Done) {
                if (path_.size() + height_[child] > PlistPrecheck::MAX_DEPTH) return TOO_DEEP;
                top.values = std::min(MAX_VALUES + 1, top.values + values_[child]);
                continue;
            }
            if (path_.size() == PlistPrecheck::MAX_DEPTH) return TOO_DEEP;
            enter(child);
        }
        return values_[layout_.root()] > MAX_VALUES
                   ? "holds more than " + std::to_string(MAX_VALUES) + " values"
                   : "";
    }

private:
    static constexpr uint64_t MAX_VALUES = 1 << 20;
    enum class State : uint8_t { New, OnPath, Done };
    struct Step {
        uint64_t object;
        BinaryLayout::Refs refs;
        uint64_t next = 0;
        uint64_t values = 1;
        size_t height = 0;
    };

    void enter(uint64_t object) {
        state_[object] = State::OnPath;
        path_.push_back({object, layout_.refsOf(object)});
    }

    void leave() {
        const Step done = path_.back();
        path_.pop_back();
        state_[done.object] = State::Done;
        values_[done.object] = static_cast<uint32_t>(done.values);
        height_[done.object] = static_cast<uint8_t>(done.height + 1);
        if (path_.empty()) return;
        path_.back().values = std::min(MAX_VALUES + 1, path_.back().values + done.values);
        path_.back().height = std::max(path_.back().height, done.height + 1);
    }

    const BinaryLayout& layout_;
    std::vector<State> state_;
    std::vector<uint32_t> values_;
    std::vector<uint8_t> height_;
    std::vector<Step> path_;
};

}  // namespace

std::string PlistPrecheck::problemWith(const uint8_t* data, size_t size) {
    if (size == 0) return "empty input";
    if (size > MAX_BYTES) return "larger than " + std::to_string(MAX_BYTES) + " bytes";
    return size >= 8 && std::memcmp(data, "bplist00", 8) == 0 ? binaryProblem(data, size)
                                                              : xmlProblem(data, size);
}

// Counts the nesting of every element; comments, declarations and character data are
// skipped. A document that ends early is left to libplist.
std::string PlistPrecheck::xmlProblem(const uint8_t* data, size_t size) {
    const uint8_t* const end = data + size;
    int depth = 0;
    for (const uint8_t* at = std::find(data, end, '<'); at < end; at = std::find(at, end, '<')) {
        if (startsWith(at, end, "<!--")) {
            at = pastText(at, end, "-->");
        } else if (startsWith(at, end, "<![CDATA[")) {
            at = pastText(at, end, "]]>");
        } else if (startsWith(at, end, "<?")) {
            at = pastText(at, end, "?>");
        } else {
            const uint8_t* close = tagEnd(at, end);
            if (close == end) break;
            if (at[1] == '/') {
                depth = std::max(0, depth - 1);
            } else if (at[1] != '!' && close[-1] != '/' && ++depth > MAX_DEPTH) {
                return TOO_DEEP;
            }
            at = close + 1;
        }
    }
    return "";
}

std::string PlistPrecheck::binaryProblem(const uint8_t* data, size_t size) {
    const std::optional<BinaryLayout> layout = BinaryLayout::read(data, size);
    if (!layout) return "";
    if (layout->hasUtf16Nul()) return "a string holds U+0000";
    return BinaryWalk(*layout).problem();
}

}  // namespace engine
