#pragma once

#include <emscripten/fetch.h>

#include <map>

#include "engine/media/HttpTransport.h"

namespace engine {

// The page's transport: the browser's fetch, on the page's own thread. Replies arrive
// between frames; HttpClient collects them during the next one.
class FetchTransport : public HttpTransport {
public:
    FetchTransport() = default;
    // Closes what is still running: those replies never arrive.
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void submit(uint64_t id, HttpRequest request) override;
    std::vector<Finished> takeFinished() override;

private:
    struct Transfer;

    static void onDone(emscripten_fetch_t* fetch);
    void finish(emscripten_fetch_t* fetch);

    std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> running_;
    std::vector<Finished> finished_;
};

}  // namespace engine
