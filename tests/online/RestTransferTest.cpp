/*
 * Runs real transfers through a ThreadCollection against the local server and checks them from
 * both ends: what the callbacks reported and what the server logged. A test builds a job with
 * makeJob, gives it to launch with an Outcome to fill, and pumps the pool from its own thread,
 * which is where the callbacks run. logged then finds the request as the server saw it.
 * StoppedJobTest adds a single-worker pool and a marker job, so that the absence of a callback can
 * be checked without guessing how long to wait.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "online/CurlRestRequestJob.h"
#include "online/OnlineServerTest.h"
#include "online/RestRequestJob.h"
#include "online/RestService.h"
#include "util/ThreadCollection.h"

namespace {

// What the callbacks of one job reported.
struct Outcome {
    // Zero means that nothing has been reported yet, which is what the pumping loops wait on. Both
    // callbacks count here, so a job that reported twice would show 2.
    int calls = 0;
    bool success = false;
    bool cancelled = false;
    bool networkError = false;
    int code = 0;
    std::string body;
    RestCallTagData tag;
    std::thread::id thread;
    std::shared_ptr<RestRequestJob> job;
};

// Starts the job with callbacks that record into out and, when order is given, append name to it.
// out and order are held by reference and pointer, so they must outlive the callbacks; name is
// copied.
void launch(const std::shared_ptr<RestRequestJob>& job, const std::shared_ptr<ThreadCollection>& pool,
            Outcome& out, std::vector<std::string>* order = nullptr, const std::string& name = "") {
    RestRequestJob::launchRequest(
        job, pool,
        [&out, order, name](int code, const std::string& body, const RestCallTagData& tag,
                            std::shared_ptr<RestRequestJob> self) {
            ++out.calls;
            out.success = true;
            out.code = code;
            out.body = body;
            out.tag = tag;
            out.thread = std::this_thread::get_id();
            out.job = std::move(self);
            if (order) order->push_back(name);
        },
        [&out, order, name](bool cancelled, bool networkError, int code, const std::string& body,
                            const RestCallTagData& tag, std::shared_ptr<RestRequestJob> self) {
            ++out.calls;
            out.cancelled = cancelled;
            out.networkError = networkError;
            out.code = code;
            out.body = body;
            out.tag = tag;
            out.thread = std::this_thread::get_id();
            out.job = std::move(self);
            if (order) order->push_back(name);
        });
}

std::shared_ptr<RestRequestJob> makeJob(RestRequestType type, const std::shared_ptr<RestService>& service,
                                        const std::string& path, const std::string& body = "") {
    std::shared_ptr<RestRequestJob> job = RestRequestJob::CreateJob(type, service, nullptr);
    job->setMethod(path);
    job->setBody(body);
    return job;
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in address is still 0, which asks the system to pick a free one; getsockname then
    // reads back which it was. Closing the socket leaves that port without a listener, so a
    // connection to it is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

class RestTransferTest : public OnlineServerTest {
protected:
    // Fetches the log afresh and returns the first request with this path, or null. The pointer
    // leads into entries, so the next call to logged makes it invalid.
    const Json::Value* logged(const std::string& path) {
        entries = server->requests();
        for (const Json::Value& entry : entries) {
            if (entry["path"].asString() == path) return &entry;
        }
        return nullptr;
    }

    std::vector<Json::Value> entries;
};

TEST_F(RestTransferTest, RequestsGoOutWithTheirMethodBodyAndHeaders) {
    struct Row {
        const char* name;
        RestRequestType type;
        std::string body;
        const char* method;
        const char* contentType;
    };
    const std::string json = "{\"a\":\"b\"}\n";
    // A Content-Type goes out only with a body, so the empty POST and PUT have none. A type
    // outside the enum, here 9, is sent as a GET.
    const std::vector<Row> rows = {
        {"get", RestRequestTypeGet, "", "GET", ""},
        {"post", RestRequestTypePost, json, "POST", "application/json"},
        {"post-empty", RestRequestTypePost, "", "POST", ""},
        {"put", RestRequestTypePut, json, "PUT", "application/json"},
        {"put-empty", RestRequestTypePut, "", "PUT", ""},
        {"delete", RestRequestTypeDelete, "", "DELETE", ""},
        {"unknown-type", static_cast<RestRequestType>(9), "", "GET", ""},
    };
    // The path is appended to the service URL exactly as it stands.
    auto service = localService("/base");
    auto pool = std::make_shared<ThreadCollection>(4);
    // Sized before the first launch and never resized, because the callbacks keep references to
    // the elements.
    std::vector<Outcome> outcomes(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        launch(makeJob(rows[i].type, service, std::string("/info/") + rows[i].name, rows[i].body), pool,
               outcomes[i]);
    }
    // The callbacks run inside the pumping, so no outcome changes outside this call and the checks
    // below need no lock.
    ASSERT_TRUE(pumpUntil(*pool, [&] {
        for (const Outcome& o : outcomes)
            if (o.calls == 0) return false;
        return true;
    }));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_TRUE(outcomes[i].success);
        EXPECT_EQ(outcomes[i].code, 200);
        const Json::Value* request = logged(std::string("/base/info/") + rows[i].name);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ((*request)["method"].asString(), rows[i].method);
        EXPECT_EQ((*request)["body"].asString(), rows[i].body);
        // header returns "" both for an empty header and for a missing one; the count tells them
        // apart.
        int contentTypes = 0;
        EXPECT_EQ(header(*request, "Content-Type", &contentTypes), rows[i].contentType);
        // An empty expected type has the terminator as its first character and so asks for no
        // header at all; otherwise there must be exactly one.
        EXPECT_EQ(contentTypes, rows[i].contentType[0] ? 1 : 0);
        int cookies = 0;
        header(*request, "Cookie", &cookies);
        EXPECT_EQ(cookies, 0);
    }
}

TEST_F(RestTransferTest, CookiesTravelAsOneHeader) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> set;
        int headers;
        const char* value;
    };
    // All pairs share a single Cookie header, and a service without cookies sends none. A cookie
    // with an empty value still counts as a cookie and is sent as "e=;".
    const std::vector<Row> rows = {
        {"none", {}, 0, ""},
        {"version", {{"version", "0.8.1"}}, 1, "version=0.8.1;"},
        {"sorted", {{"b", "2"}, {"a", "1"}}, 1, "a=1;b=2;"},
        {"empty-value", {{"e", ""}}, 1, "e=;"},
    };
    auto pool = std::make_shared<ThreadCollection>(4);
    std::vector<Outcome> outcomes(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The cookies belong to the service, so each row needs its own or they would pile up from
        // row to row.
        auto service = localService();
        for (const auto& [name, value] : rows[i].set) service->setCookieData(name, value);
        launch(makeJob(RestRequestTypeGet, service, std::string("/cookies/") + rows[i].name), pool, outcomes[i]);
    }
    ASSERT_TRUE(pumpUntil(*pool, [&] {
        for (const Outcome& o : outcomes)
            if (o.calls == 0) return false;
        return true;
    }));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const Json::Value* request = logged(std::string("/cookies/") + rows[i].name);
        ASSERT_NE(request, nullptr);
        int count = 0;
        EXPECT_EQ(header(*request, "Cookie", &count), rows[i].value);
        EXPECT_EQ(count, rows[i].headers);
    }
}

TEST_F(RestTransferTest, ResultsAreClassifiedAndReportedOnTheMainThread) {
    struct Row {
        const char* name;
        std::string url;
        std::string path;
        bool trustLocal;
        bool success;
        bool networkError;
        int code;
        std::string body;
    };
    const std::string https = server->httpsUrl();
    // When the server answers, its code and body are passed on even for a failure, with 299 and
    // 300 on either side of the border. When no answer is accepted, the code is -1 and the body
    // empty. The last row fails although the plain server is running and the certificate setting
    // is right: a URL with http is refused for its scheme.
    const std::vector<Row> rows = {
        {"no content", https, "/status/204", true, true, false, 204, ""},
        {"last success", https, "/status/299", true, true, false, 299, "status 299"},
        {"first failure", https, "/status/300", true, false, false, 300, "status 300"},
        {"not found", https, "/status/404", true, false, false, 404, "status 404"},
        {"server error", https, "/status/500", true, false, false, 500, "status 500"},
        {"refused", "https://127.0.0.1:" + std::to_string(closedPort()), "/x", true, false, true, -1, ""},
        {"untrusted certificate", https, "/untrusted", false, false, true, -1, ""},
        {"plain http", server->plainUrl(), "/plain", true, false, true, -1, ""},
    };
    auto pool = std::make_shared<ThreadCollection>(4);
    std::vector<Outcome> outcomes(rows.size());
    std::vector<std::shared_ptr<RestRequestJob>> jobs;
    for (size_t i = 0; i < rows.size(); ++i) {
        RestTransferSettings settings = localSettings();
        // This replaces the bundle that vouches for the server's certificate, so the secure
        // connection cannot be set up.
        if (!rows[i].trustLocal) settings.caBundle = server->folderPath() + "/no-such-bundle.pem";
        auto service = std::make_shared<RestService>(rows[i].url, settings);
        auto job = makeJob(RestRequestTypeGet, service, rows[i].path);
        // The tag differs per row: row 3 carries guid 1003 and the name "not found". With four
        // workers running at once, this shows that a callback gets the tag of its own job.
        job->setTagData({RakNet::RakNetGUID(static_cast<uint64_t>(1000 + i)), rows[i].name});
        jobs.push_back(job);
        launch(job, pool, outcomes[i]);
    }
    ASSERT_TRUE(pumpUntil(*pool, [&] {
        for (const Outcome& o : outcomes)
            if (o.calls == 0) return false;
        return true;
    }));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const Outcome& o = outcomes[i];
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.success, rows[i].success);
        EXPECT_FALSE(o.cancelled);
        EXPECT_EQ(o.networkError, rows[i].networkError);
        EXPECT_EQ(o.code, rows[i].code);
        EXPECT_EQ(o.body, rows[i].body);
        EXPECT_EQ(o.tag.guid.g, static_cast<uint64_t>(1000 + i));
        EXPECT_EQ(o.tag.data, rows[i].name);
        // The transfer ran on a worker, but the callback has to run on the thread that pumps,
        // which is this one.
        EXPECT_EQ(o.thread, std::this_thread::get_id());
        EXPECT_EQ(o.job, jobs[i]);
    }
    // Neither the refused plain request nor the untrusted one reached a handler.
    EXPECT_EQ(logged("/plain"), nullptr);
    EXPECT_EQ(logged("/untrusted"), nullptr);
}

TEST_F(RestTransferTest, StalledServerIsCutOffByTheTotalTimeOut) {
    RestTransferSettings settings = localSettings();
    // Far below the pump's limit of 15 s, which in turn is below the server's 30 s. If the
    // time-out did not work, the pump would give up before any reply could come.
    settings.totalTimeoutMs = 500;
    auto service = std::make_shared<RestService>(server->httpsUrl(), settings);
    auto pool = std::make_shared<ThreadCollection>(1);
    Outcome outcome;
    launch(makeJob(RestRequestTypeGet, service, "/stall"), pool, outcome);
    // The server answers only after 30 s; the time-out ends the call long before.
    ASSERT_TRUE(pumpUntil(*pool, [&] { return outcome.calls > 0; }, std::chrono::milliseconds(15000)));
    EXPECT_FALSE(outcome.success);
    // A time-out is reported as a network error with code -1, just like a refused connection, and
    // not as a cancellation.
    EXPECT_TRUE(outcome.networkError);
    EXPECT_EQ(outcome.code, -1);
    EXPECT_EQ(outcome.body, "");
}

TEST_F(RestTransferTest, RepliesAboveTheCapAreCutOff) {
    struct Row {
        const char* path;
        bool success;
        size_t bytes;
    };
    const size_t cap = RestTransferSettings::DEFAULT_MAX_REPLY_BYTES;
    // The cap itself is still allowed: 1048576 bytes pass and 1048577 fail. /big announces its
    // size in a header, while the size of /bigclose only shows by counting the bytes as they
    // arrive, so both ways of noticing are covered.
    const std::vector<Row> rows = {
        {"/big/1048576", true, cap},
        {"/big/1048577", false, 0},
        {"/bigclose/1048576", true, cap},
        {"/bigclose/1048577", false, 0},
    };
    auto service = localService();
    auto pool = std::make_shared<ThreadCollection>(4);
    std::vector<Outcome> outcomes(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) launch(makeJob(RestRequestTypeGet, service, rows[i].path), pool, outcomes[i]);
    ASSERT_TRUE(pumpUntil(*pool, [&] {
        for (const Outcome& o : outcomes)
            if (o.calls == 0) return false;
        return true;
    }));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].path);
        EXPECT_EQ(outcomes[i].success, rows[i].success);
        EXPECT_EQ(outcomes[i].networkError, !rows[i].success);
        // A reply over the cap is not shortened to fit; the caller gets -1 and an empty body, as
        // with other network errors.
        EXPECT_EQ(outcomes[i].code, rows[i].success ? 200 : -1);
        EXPECT_EQ(outcomes[i].body.size(), rows[i].bytes);
    }
}

// One worker runs the jobs in launch order, so once a marker job launched
// after a stopped one has called back, the stopped one has had its turn.
class StoppedJobTest : public RestTransferTest {
protected:
    void SetUp() override {
        RestTransferTest::SetUp();
        RestTransferSettings settings = localSettings();
        // Longer than the 10 s the marker is given. With the usual 10 s time-out a transfer could
        // end by itself and free the worker, and the test could not tell that from a stop that
        // works.
        settings.totalTimeoutMs = 60000;
        service = std::make_shared<RestService>(server->httpsUrl(), settings);
        // The single worker is what gives the marker its meaning; with a second one the marker
        // could overtake the stopped job.
        pool = std::make_shared<ThreadCollection>(1);
    }

    // Launches the marker and pumps until it calls back.
    bool markerCallsBack(std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        // The marker's count is not reset, so this can be used only once in a test: a second call
        // would find calls above zero already.
        launch(makeJob(RestRequestTypeGet, service, "/marker"), pool, marker);
        return pumpUntil(*pool, [&] { return marker.calls > 0; }, limit);
    }

    std::shared_ptr<RestService> service;
    std::shared_ptr<ThreadCollection> pool;
    Outcome stopped;
    Outcome marker;
};

TEST_F(StoppedJobTest, StoppedBeforeItRunsIsNeverSent) {
    auto job = makeJob(RestRequestTypePost, service, "/never", "{}\n");
    job->stop();
    launch(job, pool, stopped);
    ASSERT_TRUE(markerCallsBack());
    // Not even the failure callback runs. That differs from calling finish directly on a stopped
    // job, which reports a cancellation.
    EXPECT_EQ(stopped.calls, 0);
    EXPECT_EQ(job->getStatus(), JobStatusStopped);
    EXPECT_EQ(logged("/never"), nullptr);
}

TEST_F(StoppedJobTest, StoppedDuringItsTransferIsAbortedWithoutCallback) {
    // The drip reply would take over three minutes and the time-out is a
    // minute: the marker can only get through if stopping aborts the transfer.
    auto job = makeJob(RestRequestTypeGet, service, "/drip");
    launch(job, pool, stopped);
    // The log entry shows that the request has reached the server, so the stop below falls into
    // the transfer and not before it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!logged("/drip") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(logged("/drip"), nullptr);
    job->stop();
    ASSERT_TRUE(markerCallsBack());
    EXPECT_EQ(stopped.calls, 0);
    EXPECT_EQ(job->getStatus(), JobStatusStopped);
}

TEST_F(StoppedJobTest, StoppedAfterItsTransferIsDroppedWithoutCallback) {
    auto job = makeJob(RestRequestTypeGet, service, "/done-then-stopped");
    launch(job, pool, stopped);
    // This loop watches the status and does not pump. The worker sets the job to done by itself,
    // but the callback needs processUIThread, so the job is held exactly between the two when stop
    // is called.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (job->getStatus() != JobStatusDone && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(job->getStatus(), JobStatusDone);
    job->stop();
    ASSERT_TRUE(markerCallsBack());
    EXPECT_EQ(stopped.calls, 0);
    // The request did go out, so the missing callback is due to the stop and not to a job that
    // never ran.
    EXPECT_NE(logged("/done-then-stopped"), nullptr);
}

TEST_F(RestTransferTest, JobsDoneInOneFrameFinishInCompletionOrder) {
    auto service = localService();
    // There must be more than one worker: a single one would run the slow job to its end first,
    // and launch order and completion order would be the same.
    auto pool = std::make_shared<ThreadCollection>(4);
    std::vector<std::string> order;
    Outcome slow;
    Outcome fast;
    auto slowJob = makeJob(RestRequestTypeGet, service, "/slow/700");
    auto fastJob = makeJob(RestRequestTypeGet, service, "/slow/0");
    // The slow job is launched first but ends about 700 ms later, so finishing in launch order
    // would give slow, fast and fail the check below.
    launch(slowJob, pool, slow, &order, "slow");
    launch(fastJob, pool, fast, &order, "fast");
    // No frame runs until both are done, so both finish in the same frame.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((slowJob->getStatus() != JobStatusDone || fastJob->getStatus() != JobStatusDone) &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Both jobs are done by now, yet no callback may have run, since nothing has pumped the pool.
    // The one call that follows has to deliver both.
    EXPECT_TRUE(order.empty());
    pool->processUIThread();
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_EQ(fast.body, "slow 0");
    EXPECT_EQ(slow.body, "slow 700");
}

TEST_F(RestTransferTest, TheLogNamesCookiesButShowsNoValuesOrBodies) {
    auto service = localService();
    service->setCookieData("session", "cookie-value-secret");
    auto pool = std::make_shared<ThreadCollection>(1);
    Outcome outcome;
    // Capturing starts before the launch because a worker may print as soon as it has the job.
    testing::internal::CaptureStdout();
    launch(makeJob(RestRequestTypePost, service, "/logged", "{\"accessToken\":\"token-secret\"}\n"), pool, outcome);
    // The result is kept and asserted only after the capture has ended; a failing ASSERT here
    // would leave the test with the output still captured.
    bool done = pumpUntil(*pool, [&] { return outcome.calls > 0; });
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done);
    EXPECT_NE(output.find("Sending: " + server->httpsUrl() + "/logged 1"), std::string::npos) << output;
    EXPECT_NE(output.find("session"), std::string::npos) << output;
    // One text occurs only in the cookie and the other only in the body, so the check that fails
    // tells which of them was printed.
    EXPECT_EQ(output.find("cookie-value-secret"), std::string::npos) << output;
    EXPECT_EQ(output.find("token-secret"), std::string::npos) << output;
}

}  // namespace
