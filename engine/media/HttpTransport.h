#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/HttpRequest.h"
#include "engine/media/HttpResponse.h"

namespace engine {

// Where HttpClient's GETs travel: libcurl on a worker thread on the desktop, the
// browser's fetch on a page. The owner queues jobs and collects what finished; nothing
// here calls back into the game.
class HttpTransport {
public:
    struct Finished {
        uint64_t id;
        HttpResponse response;
    };

    // The platform's own transport.
    static std::unique_ptr<HttpTransport> create();

    virtual ~HttpTransport() = default;
    virtual void submit(uint64_t id, HttpRequest request) = 0;
    virtual std::vector<Finished> takeFinished() = 0;

    // A header with a line break would smuggle in headers of its own.
    static bool isSafeHeader(const std::string& header) {
        return header.find_first_of("\r\n") == std::string::npos;
    }
    static std::string tooLargeError(size_t maxBodyBytes) {
        return "reply larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    // The error of a reply that came whole: "" for a 2xx status.
    static std::string statusError(long statusCode) {
        return statusCode >= 200 && statusCode <= 299 ? "" : "HTTP status " + std::to_string(statusCode);
    }
};

}  // namespace engine
