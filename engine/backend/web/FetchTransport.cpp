/*
 * Runs each HTTP request as an asynchronous browser GET and queues the reply until it is
 * collected. submit starts the fetch and keeps its Transfer in running_; onDone finds the
 * transport again through userData, and finish turns the fetch into a response in finished_, which
 * takeFinished empties. A request that cannot start goes straight to finished_, so it is answered
 * too.
 */
#include "engine/backend/web/FetchTransport.h"

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<HttpTransport> HttpTransport::create() { return std::make_unique<FetchTransport>(); }

struct FetchTransport::Transfer {
    uint64_t id;
    HttpRequest request;
    // "Name", "value", ... and a null: the form fetch wants; the strings live here.
    std::vector<std::string> headerParts;
    std::vector<const char*> headerPointers;

    void splitHeaders() {
        for (const std::string& header : request.headers) {
            const size_t colon = header.find(':');
            if (!isSafeHeader(header) || colon == std::string::npos) {
                log("HttpClient: dropping a malformed header for %s", request.url.c_str());
                continue;
            }
            // Leading spaces go: "Accept:  text/plain" gives "Accept" and "text/plain"; nothing
            // after the colon gives an empty value.
            const size_t value = header.find_first_not_of(' ', colon + 1);
            headerParts.push_back(header.substr(0, colon));
            headerParts.push_back(value == std::string::npos ? "" : header.substr(value));
        }
        // Pointers are taken once headerParts has stopped growing: a push_back that reallocates
        // could leave earlier ones dangling.
        for (const std::string& part : headerParts) headerPointers.push_back(part.c_str());
        headerPointers.push_back(nullptr);
    }
};

FetchTransport::~FetchTransport() {
    for (auto& [fetch, transfer] : running_) emscripten_fetch_close(fetch);
}

void FetchTransport::submit(uint64_t id, HttpRequest request) {
    // On the heap, so the header strings and pointers keep their addresses when ownership moves
    // into running_.
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->splitHeaders();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = transfer->headerPointers.data();
    attr.timeoutMSecs = static_cast<unsigned long>(transfer->request.timeoutMs);
    attr.userData = this;
    // Emscripten reports a status such as 404 through onerror, so both outcomes share a handler
    // and finish sorts them by status.
    attr.onsuccess = &FetchTransport::onDone;
    attr.onerror = &FetchTransport::onDone;
    const bool web =
        transfer->request.url.starts_with("http://") || transfer->request.url.starts_with("https://");
    emscripten_fetch_t* fetch = web ? emscripten_fetch(&attr, transfer->request.url.c_str()) : nullptr;
    if (!fetch) {
        HttpResponse response;
        response.url = transfer->request.url;
        response.tag = transfer->request.tag;
        response.error = web ? "the browser did not start the request" : "only http and https are fetched";
        finished_.push_back({id, std::move(response)});
        return;
    }
    running_[fetch] = std::move(transfer);
}

std::vector<HttpTransport::Finished> FetchTransport::takeFinished() { return std::exchange(finished_, {}); }

void FetchTransport::onDone(emscripten_fetch_t* fetch) {
    static_cast<FetchTransport*>(fetch->userData)->finish(fetch);
}

void FetchTransport::finish(emscripten_fetch_t* fetch) {
    const auto found = running_.find(fetch);
    if (found == running_.end()) return;
    const Transfer& transfer = *found->second;
    HttpResponse response;
    response.url = transfer.request.url;
    response.tag = transfer.request.tag;
    response.statusCode = fetch->status;
    const auto bytes = static_cast<size_t>(fetch->numBytes);
    if (fetch->status == 0) {
        // The browser tells no more: a network error, a timeout or a refused cross-origin reply.
        response.error = "no reply";
    } else if (bytes > transfer.request.maxBodyBytes) {
        // A body of exactly the limit passes: with 1000, a reply of 1001 bytes gets this error and
        // no body.
        response.error = tooLargeError(transfer.request.maxBodyBytes);
    } else {
        response.error = statusError(response.statusCode);
        // Copied whatever the status says, so a reply with an error status still carries its body.
        response.body.assign(fetch->data, fetch->data + bytes);
    }
    response.succeeded = response.error.empty();
    finished_.push_back({transfer.id, std::move(response)});
    // This destroys what `transfer` refers to, so its id is read first; the body is copied before
    // the close frees the fetch.
    running_.erase(found);
    emscripten_fetch_close(fetch);
}

}  // namespace engine
