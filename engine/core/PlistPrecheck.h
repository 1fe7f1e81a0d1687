#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// What the raw bytes of a property list must pass before libplist sees them. libplist
// builds its tree by recursion, so a file nested some 100,000 deep overflows the stack
// before any check on the tree could run; it also asserts on a UTF-16 key holding U+0000.
// Anything else odd about the layout is left to libplist, which rejects it.
class PlistPrecheck {
public:
    static constexpr size_t MAX_BYTES = 4 * 1024 * 1024;
    // Nesting levels: XML elements, or objects along a path of a binary list.
    static constexpr int MAX_DEPTH = 128;

    // "" when libplist may read the bytes, else why not.
    static std::string problemWith(const uint8_t* data, size_t size);

private:
    static std::string xmlProblem(const uint8_t* data, size_t size);
    static std::string binaryProblem(const uint8_t* data, size_t size);
};

}  // namespace engine
