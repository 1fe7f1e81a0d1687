#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/media/HttpTransport.h"

namespace engine {

// The desktop's transport: one thread whose libcurl multi handle runs every GET at once.
class HttpWorker : public HttpTransport {
public:
    HttpWorker();
    // Abandons the transfers still running and joins the thread.
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(uint64_t id, HttpRequest request) override;
    std::vector<Finished> takeFinished() override;
    // Blocks until `count` finished transfers wait to be taken; false if `limit` passes first.
    bool waitForFinished(size_t count, std::chrono::milliseconds limit);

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
    std::condition_variable finishedGrew_;
    bool stopping_ = false;
    // Touched by the worker thread only.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::thread thread_;
};

}  // namespace engine
