/*
 * Sends each request to the transport under a fresh id and keeps its callback in a map under that
 * id. A timer in the director's scheduler collects finished transfers and matches them to their
 * callbacks.
 */
#include "engine/media/HttpClient.h"

#include "engine/core/Director.h"
#include "engine/media/HttpTransport.h"

namespace engine {

namespace {

HttpClient* instance = nullptr;
const char* const frameKey = "HttpClient.replies";

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance) instance = new HttpClient();
    return instance;
}

void HttpClient::destroyInstance() {
    delete instance;
    instance = nullptr;
}

HttpClient::HttpClient() : HttpClient(HttpTransport::create()) {}

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

HttpClient::~HttpClient() {
    // The scheduled lambda holds this client's pointer, so it must not outlive the client. Without
    // a director there is no hook to remove.
    if (Director* director = Director::peekInstance()) director->getScheduler()->unschedule(this, frameKey);
}

void HttpClient::send(HttpRequest request, Callback callback) {
    const uint64_t id = ++lastId_;
    callbacks_[id] = std::move(callback);
    transport_->submit(id, std::move(request));
    hookIntoFrames();
}

// Checked on every send: a director made afresh (tests reset it) has no hook yet.
void HttpClient::hookIntoFrames() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(this, frameKey)) return;
    scheduler->schedule(
        this, frameKey, [this](float) { dispatchReplies(); }, 0, Scheduler::REPEAT_FOREVER, 0, false);
}

void HttpClient::dispatchReplies() {
    for (HttpTransport::Finished& finished : transport_->takeFinished()) {
        const auto found = callbacks_.find(finished.id);
        if (found == callbacks_.end()) continue;
        // Taken out of the map before it runs, because a callback may call send, which adds to the
        // same map. It also runs once at most.
        Callback callback = std::move(found->second);
        callbacks_.erase(found);
        if (callback) callback(finished.response);
    }
}

}  // namespace engine
