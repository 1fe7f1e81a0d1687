#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/media/HttpRequest.h"
#include "engine/media/HttpResponse.h"

namespace engine {

class HttpTransport;

// Asynchronous GETs. Transfers run outside the frames (on a worker thread, or in the
// browser); each reply's callback runs on the main thread inside a later Director::mainLoop
// (the client hooks a timer of its own into the director's scheduler when it sends).
// Destroying the client abandons what is still running: those callbacks never run.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    static void destroyInstance();

    HttpClient();
    explicit HttpClient(std::unique_ptr<HttpTransport> transport);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest request, Callback callback);
    // Runs the callbacks of the transfers that have finished (the per-frame hook calls it).
    // A callback must not destroy the client.
    void dispatchReplies();

private:
    void hookIntoFrames();

    std::unique_ptr<HttpTransport> transport_;
    std::map<uint64_t, Callback> callbacks_;  // main thread only
    uint64_t lastId_ = 0;
};

}  // namespace engine
