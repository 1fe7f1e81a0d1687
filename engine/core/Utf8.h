#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The characters of a UTF-8 text (its code points), not its bytes.
size_t utf8Characters(const std::string& text);

}  // namespace engine
