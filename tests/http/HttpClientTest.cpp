/*
 * Runs the HTTP client against a real local Python server, covering how requests end, which
 * headers travel, and when callbacks run. The fixture starts a server and a client for each test;
 * a request goes out through send, and its callback runs only while the Director runs a frame.
 * Tests must therefore drive frames, usually through get(), or no reply is ever seen. The later
 * tests replace or destroy the fixture's client to check threading and shutdown.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/HttpClient.h"
#include "engine/media/HttpWorker.h"
#include "tests/support/LocalServer.h"

using namespace engine;

namespace {

// A port nobody listens on: bound once by us, then closed.
int unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose a free one. getsockname must then
    // read the chosen number back before the socket is closed.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Starts tests/http/test_server.py and drives frames until replies come.
class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test sends requests to an
    // empty base address.
    void SetUp() override { ASSERT_FALSE(base.empty()) << "the test server did not start"; }
    void TearDown() override {
        // The client goes before the Director is reset, since its replies are handed over during
        // the Director's frames.
        client.reset();
        Director::reset();
    }

    template <typename Done>
    bool runFramesUntil(Done done) {
        return LocalServer::runFramesUntil(done);
    }

    // Turns the asynchronous send into a blocking call by running frames until the callback has
    // filled in the reply. When time runs out it records a failure and returns nothing, so callers
    // check the result before reading it.
    std::optional<HttpResponse> get(HttpRequest request) {
        std::optional<HttpResponse> reply;
        client->send(std::move(request), [&reply](const HttpResponse& r) { reply = r; });
        EXPECT_TRUE(runFramesUntil([&] { return reply.has_value(); })) << "no reply in time";
        return reply;
    }

    // Members are initialised in the order they are declared, so the server must stand before
    // base, which is taken from it.
    LocalServer server{{"python3", TSUMEKOMI_SOURCE_DIR "/tests/http/test_server.py"}};
    const std::string& base = server.base();
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

HttpRequest requestFor(const std::string& url, long timeoutMs = 5000) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    return request;
}

std::string text(const std::vector<uint8_t>& body) { return std::string(body.begin(), body.end()); }

}  // namespace

TEST_F(HttpClientTest, EachWayAGetEnds) {
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
        size_t maxBody;
        bool succeeded;
        long status;
        std::string body;
        const char* error;
    };
    // Status 0 means the failure came before any response status; a reply cut off halfway or too
    // large still reports 200, but with an empty body. A 404 counts as failed yet keeps its body.
    // Fragments such as "onnect" and "rotocol" leave out the first letter so that either case
    // matches.
    const Case cases[] = {
        {"success", base + "/hello", 5000, 1024, true, 200, "hello, 東京駅", ""},
        {"not found", base + "/nothing", 5000, 1024, false, 404, "no such page", "404"},
        {"refused", "http://127.0.0.1:" + std::to_string(unusedPort()) + "/hello", 5000, 1024, false, 0, "",
         "onnect"},
        {"time-out", base + "/slow", 500, 1024, false, 0, "", "timed out"},
        {"time-out after half a reply", base + "/partial", 500, 1024, false, 200, "", "timed out"},
        {"redirect loop", base + "/loop", 5000, 1024, false, 302, "", "more than 5 redirects"},
        {"too large", base + "/big", 5000, 1024, false, 200, "", "larger than 1024 bytes"},
        {"other protocol", "file:///etc/passwd", 5000, 1024, false, 0, "", "rotocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = requestFor(c.url, c.timeoutMs);
        request.tag = c.name;
        request.maxBodyBytes = c.maxBody;
        const std::optional<HttpResponse> reply = get(request);
        // Fatal, because the lines below dereference the reply.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->succeeded, c.succeeded);
        EXPECT_EQ(reply->statusCode, c.status);
        EXPECT_EQ(text(reply->body), c.body);
        EXPECT_NE(reply->error.find(c.error), std::string::npos) << reply->error;
        // An empty fragment is found in any string, so the search above proves nothing for the
        // successful row. This line does: the error is empty exactly when the request succeeded.
        EXPECT_EQ(reply->error.empty(), c.succeeded);
        EXPECT_EQ(reply->tag, c.name);
        // The reply carries the address that was asked for, even in the redirect row where others
        // were visited.
        EXPECT_EQ(reply->url, c.url);
    }
}

TEST_F(HttpClientTest, HeadersAreSentAndLineBreaksRefused) {
    HttpRequest request = requestFor(base + "/header");
    request.headers = {"X-Tsumekomi: station 7"};
    EXPECT_EQ(text(get(request)->body), "station 7");

    // Created after the first request, so the captured warning can only come from the header with
    // the line break.
    LogCapture capture;
    request.headers = {"X-Tsumekomi: a\r\nX-Injected: b"};
    const std::optional<HttpResponse> reply = get(request);
    // The bad header is dropped but the request still goes out: the server answers, and the empty
    // body shows that it saw no X-Tsumekomi value.
    EXPECT_TRUE(reply->succeeded);
    EXPECT_EQ(text(reply->body), "");
    EXPECT_TRUE(capture.contains("line break"));
}

TEST_F(HttpClientTest, OurHeadersFollowARedirectOnlyWithinTheOrigin) {
    const struct {
        const char* path;
        // Both redirects succeed; only the value the final page saw differs. An empty string means
        // the header was left behind when the redirect left the origin.
        const char* seen;
    } cases[] = {{"/redirect-home", "station 7"}, {"/redirect-away", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request = requestFor(base + c.path);
        request.headers = {"X-Tsumekomi: station 7"};
        const std::optional<HttpResponse> reply = get(request);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->succeeded) << reply->error;
        EXPECT_EQ(text(reply->body), c.seen);
    }
}

TEST_F(HttpClientTest, RepliesComeOnTheMainThreadDuringFrames) {
    // The client takes ownership of the worker, but the reference stays valid while the client
    // lives. It lets the test wait for finished replies without running a frame, which get() could
    // not do.
    auto ownWorker = std::make_unique<HttpWorker>();
    HttpWorker& worker = *ownWorker;
    client = std::make_unique<HttpClient>(std::move(ownWorker));
    const std::thread::id mainThread = std::this_thread::get_id();
    int replies = 0;
    for (int i = 0; i < 4; ++i) {
        HttpRequest request = requestFor(base + "/hello");
        request.tag = std::to_string(i);
        client->send(request, [&](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(r.succeeded) << r.tag;
            ++replies;
        });
    }
    // Nothing is handed over outside a frame, even once every reply is in; the next frame
    // hands over all of them.
    ASSERT_TRUE(worker.waitForFinished(4, std::chrono::seconds(15))) << "no replies in time";
    // All four replies are finished by now, so a zero shows that the worker thread called no
    // callback itself.
    EXPECT_EQ(replies, 0);
    Director::getInstance()->mainLoop(1.0f / 30);
    EXPECT_EQ(replies, 4);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingCallbacks) {
    bool called = false;
    // The time-out of 10 seconds keeps this request from ending by itself before the client is
    // destroyed.
    client->send(requestFor(base + "/slow", 10000), [&](const HttpResponse&) { called = true; });
    client->send(requestFor(base + "/hello"), [&](const HttpResponse&) { called = true; });
    Director::getInstance()->mainLoop(1.0f / 30);
    client.reset();  // joins the worker without waiting for the slow reply
    // Gives a callback that survived the client ten frames in which to show itself.
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(1.0f / 30);
    EXPECT_FALSE(called);
}
