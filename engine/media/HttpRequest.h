#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// One GET for HttpClient.
struct HttpRequest {
    std::string url;                   // http or https only
    std::vector<std::string> headers;  // "Name: value" each
    std::string tag;                   // handed back in the response
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;                 // the whole transfer
    size_t maxBodyBytes = 4 * 1024 * 1024;  // a longer reply is refused
};

}  // namespace engine
