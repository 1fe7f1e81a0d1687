#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How a GET ended.
struct HttpResponse {
    std::string url;
    std::string tag;
    bool succeeded = false;     // a complete reply with a 2xx status
    long statusCode = 0;        // 0 when no reply came
    std::vector<uint8_t> body;  // empty unless the whole reply arrived
    std::string error;          // why it did not succeed
};

}  // namespace engine
