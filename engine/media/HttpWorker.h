#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/media/HttpRequest.h"
#include "engine/media/HttpResponse.h"

namespace engine {

// The transfer thread: one libcurl multi handle runs every GET at once. The owner queues
// jobs and collects what finished; nothing here calls back.
class HttpWorker {
public:
    struct Finished {
        uint64_t id;
        HttpResponse response;
    };

    HttpWorker();
    // Abandons the transfers still running and joins the thread.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(uint64_t id, HttpRequest request);
    std::vector<Finished> takeFinished();

private:
    struct Transfer;

    void run();
    void startQueued();
    void collectDone();
    void finish(Transfer& transfer, CURLcode result);

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> queued_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    // Touched by the worker thread only.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::thread thread_;
};

}  // namespace engine
