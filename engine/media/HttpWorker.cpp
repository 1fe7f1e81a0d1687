/*
 * Carries out HTTP GETs on one worker thread that drives a single libcurl multi handle. submit
 * queues a Transfer and wakes the thread; run starts queued jobs, lets curl work, collects what
 * ended and sleeps again; finish turns each ended transfer into a response that takeFinished hands
 * over. The mutex guards the queue, the finished list and the stop flag, while curl's own work
 * runs without it, so callers do not wait on the network. Redirects are followed hop by hop on the
 * same easy handle, under one deadline.
 */
#include "engine/media/HttpWorker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<HttpTransport> HttpTransport::create() { return std::make_unique<HttpWorker>(); }

namespace {

// How long the thread sleeps in curl when nothing happens; a wake-up ends it early.
constexpr int idleWaitMs = 1000;

// Five hops are followed; a sixth redirect fails the transfer.
constexpr int maxRedirects = 5;

using Clock = std::chrono::steady_clock;

// "scheme://host:port" of a URL, "" when it cannot be read.
std::string originOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string origin;
    char* parts[3] = {};
    const CURLUPart names[3] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    bool ok = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    for (int i = 0; i < 3; ++i) {
        // CURLU_DEFAULT_PORT fills in the scheme's port when the URL names none, so an https URL
        // with ":443" and one without it give the same origin.
        ok = ok && curl_url_get(parsed, names[i], &parts[i], CURLU_DEFAULT_PORT) == CURLUE_OK;
    }
    if (ok) origin = std::string(parts[0]) + "://" + parts[1] + ":" + parts[2];
    // Parts that were never fetched are still null, which curl_free accepts, so one clean-up
    // serves success and failure.
    for (char* part : parts) curl_free(part);
    curl_url_cleanup(parsed);
    // Scheme and host ignore case, so origins are compared in lower case.
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return origin;
}

// The static runs curl_global_init once per process, and a later HttpWorker sees the same result.
bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

// One GET from submit to finish, across all its hops. curl keeps pointers to this object and its
// error buffer, so it lives on the heap and must not move while its handle is in use.
struct HttpWorker::Transfer {
    uint64_t id;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<uint8_t> body;
    std::string failure;  // why the transfer was given up, if it was
    std::string origin;   // of the URL asked for
    int redirects = 0;
    Clock::time_point deadline;
    char error[CURL_ERROR_SIZE] = {};

    // The handle must already be out of the multi handle: collectDone and ~HttpWorker remove it
    // before the transfer dies.
    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    // Refusing the bytes makes curl abort the transfer.
    static size_t receive(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // Checked before the bytes are stored, so the body never grows past the limit: with 100
        // allowed and 90 held, a chunk of 10 fits and one of 11 is refused.
        if (transfer->body.size() + bytes > transfer->request.maxBodyBytes) {
            transfer->failure = tooLargeError(transfer->request.maxBodyBytes);
            return 0;
        }
        transfer->body.insert(transfer->body.end(), data, data + bytes);
        return bytes;
    }

    bool setUp() {
        easy = curl_easy_init();
        if (!easy) return false;
        for (const std::string& header : request.headers) {
            if (!isSafeHeader(header)) {
                log("HttpClient: dropping a header with a line break for %s", request.url.c_str());
                continue;
            }
            headers = curl_slist_append(headers, header.c_str());
        }
        origin = originOf(request.url);
        // The clock starts here on the worker thread, so time spent in the queue does not count.
        deadline = Clock::now() + std::chrono::milliseconds(request.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The option stays on the handle for later hops, so a redirect to another scheme fails as
        // well.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Keeps curl from using signals for its timeouts, which would not be sound in a program
        // with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        return true;
    }

    // Where a finished hop's redirect leads, "" when it leads nowhere.
    std::string redirectTarget() const {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        return status >= 300 && status <= 399 && location ? location : "";
    }

    // Sets the handle up for the next hop, within what is left of the time; false (with
    // the failure) when there is no next hop. Our own headers stay with the origin asked
    // for: another host never sees them.
    bool prepareHop(const std::string& url) {
        // With a timeout of 30000 ms and 12000 already spent, the next hop gets 18000.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (++redirects > maxRedirects) failure = "more than " + std::to_string(maxRedirects) + " redirects";
        // Zero must not reach CURLOPT_TIMEOUT_MS below, where it would mean no limit at all.
        if (left <= 0) failure = "timed out while redirected";
        if (!failure.empty()) return false;
        // Drops the redirect reply's own body, which would otherwise stand in front of the final
        // one.
        body.clear();
        // Nothing sets the headers again, so a chain that returns to the first origin goes on
        // without them.
        if (originOf(url) != origin) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
        return true;
    }
};

HttpWorker::HttpWorker() : multi_(curlReady() ? curl_multi_init() : nullptr) {
    if (!multi_) {
        log("HttpClient: libcurl did not start; requests will fail");
        return;
    }
    // Started last, when multi_ is known to be good. Without it there is no thread, and submit
    // answers each request itself.
    thread_ = std::thread(&HttpWorker::run, this);
}

HttpWorker::~HttpWorker() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the poll early; otherwise the join could wait up to idleWaitMs.
    curl_multi_wakeup(multi_);
    thread_.join();
    // With the thread joined, running_ may be touched here. Handles leave the multi handle before
    // clear() frees them, and the multi handle goes last.
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
}

void HttpWorker::submit(uint64_t id, HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    std::lock_guard lock(mutex_);
    if (!multi_) {
        // The failure goes through finished_ like any other result, so the caller still gets an
        // answer for this id.
        finish(*transfer, CURLE_FAILED_INIT);
        return;
    }
    queued_.push_back(std::move(transfer));
    // A wake-up sent while the thread is not polling makes its next poll return at once, so a job
    // queued just after startQueued does not wait out the sleep.
    curl_multi_wakeup(multi_);
}

std::vector<HttpTransport::Finished> HttpWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    // Leaves an empty list behind, so each response is handed over once.
    return std::exchange(finished_, {});
}

bool HttpWorker::waitForFinished(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return finishedGrew_.wait_for(lock, limit, [&] { return finished_.size() >= count; });
}

void HttpWorker::run() {
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        // Before curl_multi_perform, so new jobs begin in the same round.
        startQueued();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        collectDone();
        curl_multi_poll(multi_, nullptr, 0, idleWaitMs, nullptr);
    }
}

void HttpWorker::startQueued() {
    std::vector<std::unique_ptr<Transfer>> jobs;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole batch at once, so setUp runs without the mutex.
        jobs.swap(queued_);
    }
    for (auto& transfer : jobs) {
        if (!transfer->setUp() || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            std::lock_guard lock(mutex_);
            finish(*transfer, CURLE_FAILED_INIT);
            continue;
        }
        running_[transfer->easy] = std::move(transfer);
    }
}

void HttpWorker::collectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out first: the message is not valid once its handle is removed from the multi
        // handle.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, easy);
        const auto found = running_.find(easy);
        if (found == running_.end()) continue;
        // Redirects are followed here, not by curl, which would take our headers along.
        const std::string next = result == CURLE_OK ? found->second->redirectTarget() : "";
        // The entry stays in running_ for the next hop. If prepareHop refuses, its failure text
        // becomes the response's error, although curl's result was CURLE_OK.
        if (!next.empty() && found->second->prepareHop(next) &&
            curl_multi_add_handle(multi_, easy) == CURLM_OK) {
            continue;
        }
        // Declared before the lock, so the transfer is freed after the mutex is released.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        running_.erase(found);
        std::lock_guard lock(mutex_);
        finish(*transfer, result);
    }
}

// Called with the mutex held.
void HttpWorker::finish(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    response.url = transfer.request.url;
    response.tag = transfer.request.tag;
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    // Our own reason goes first, because curl would only report a failed write for a body we
    // refused.
    if (!transfer.failure.empty()) {
        response.error = transfer.failure;
    } else if (result != CURLE_OK) {
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    } else {
        response.error = statusError(response.statusCode);
    }
    // Half a reply is no reply.
    if (result == CURLE_OK && transfer.failure.empty()) response.body = std::move(transfer.body);
    // A 404 that came whole keeps its body, but its status error makes it unsuccessful.
    response.succeeded = response.error.empty();
    finished_.push_back({transfer.id, std::move(response)});
    finishedGrew_.notify_all();
}

}  // namespace engine
