/*
 * Checks how a RestRequestJob turns a stored reply into a callback, without a thread pool or a
 * network. jobWithReply stores a code and body through onRequestComplete and registers two
 * recording callbacks; the test then sets the status and calls finish itself, and Seen shows which
 * callback ran and with what. Further tests cover stopping, the plain setters and the function
 * that collects received bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/CurlRestRequestJob.h"
#include "online/RestRequestJob.h"
#include "online/RestService.h"

namespace {

// Which callback a finished job chose and with what.
struct Seen {
    int calls = 0;
    std::string callback;
    bool cancelled = false;
    bool networkError = false;
    int code = 0;
    std::string body;
    RestCallTagData tag;
    // Lets a test check that the callback was handed the very job that was launched.
    std::shared_ptr<RestRequestJob> job;
};

// A job handed a reply without a transfer, with callbacks that record.
std::shared_ptr<RestRequestJob> jobWithReply(int code, const std::string& body, Seen& seen) {
    auto service = std::make_shared<RestService>("https://example.invalid");
    auto job = RestRequestJob::CreateJob(RestRequestTypePost, service, nullptr);
    job->setTagData({RakNet::RakNetGUID(42), "tag"});
    std::dynamic_pointer_cast<CurlRestRequestJob>(job)->onRequestComplete(0, code, body);
    // Both callbacks hold a reference to seen, so the caller's Seen has to stay alive until the
    // job has finished.
    RestRequestJob::launchRequest(
        job, nullptr,
        [&seen](int c, const std::string& b, const RestCallTagData& t, std::shared_ptr<RestRequestJob> j) {
            ++seen.calls;
            seen.callback = "success";
            seen.code = c;
            seen.body = b;
            seen.tag = t;
            seen.job = std::move(j);
        },
        [&seen](bool cancelled, bool networkError, int c, const std::string& b, const RestCallTagData& t,
                std::shared_ptr<RestRequestJob> j) {
            ++seen.calls;
            seen.callback = "failure";
            seen.cancelled = cancelled;
            seen.networkError = networkError;
            seen.code = c;
            seen.body = b;
            seen.tag = t;
            seen.job = std::move(j);
        });
    return job;
}

TEST(RestRequestJobTest, FinishChoosesTheCallbackByTheReplyCode) {
    struct Row {
        int code;
        const char* callback;
        bool networkError;
    };
    // Codes from 1 to 299 count as success, even 100 and 199. From 300 up the call fails but the
    // network did not, and zero or less means a network error. The rows sit on both sides of each
    // border: 0 and 1, 299 and 300.
    const std::vector<Row> rows = {
        {-1, "failure", true},   {0, "failure", true},      {1, "success", false},
        {100, "success", false}, {199, "success", false},   {200, "success", false},
        {204, "success", false}, {299, "success", false},   {300, "failure", false},
        {404, "failure", false}, {500, "failure", false},   {999, "failure", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        Seen seen;
        auto job = jobWithReply(row.code, "reply", seen);
        // No worker runs this job, so the test marks it done by hand before finishing it.
        job->trySetStatus(JobStatusDone);
        job->finish();
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.callback, row.callback);
        EXPECT_FALSE(seen.cancelled);
        EXPECT_EQ(seen.networkError, row.networkError);
        EXPECT_EQ(seen.code, row.code);
        EXPECT_EQ(seen.body, "reply");
        EXPECT_EQ(seen.tag.guid, RakNet::RakNetGUID(42));
        EXPECT_EQ(seen.tag.data, "tag");
        EXPECT_EQ(seen.job, job);
    }
}

TEST(RestRequestJobTest, AStoppedJobFinishedByHandReportsACancellation) {
    Seen seen;
    auto job = jobWithReply(200, "reply", seen);
    job->trySetStatus(JobStatusDone);
    // Stopping wins over the done status and hides the stored reply: the callback gets code 0 and
    // an empty body instead of 200 and "reply". Code 0 alone would look like the network error in
    // the table above, so the cancelled flag is what tells the two apart.
    job->stop();
    job->finish();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.callback, "failure");
    EXPECT_TRUE(seen.cancelled);
    EXPECT_FALSE(seen.networkError);
    EXPECT_EQ(seen.code, 0);
    EXPECT_EQ(seen.body, "");
}

TEST(RestRequestJobTest, StopIsFinalAndEmptyCallbacksAreSkipped) {
    auto service = std::make_shared<RestService>("https://example.invalid");
    auto job = RestRequestJob::CreateJob(RestRequestTypeGet, service, nullptr);
    EXPECT_EQ(job->getStatus(), JobStatusNew);
    job->stop();
    // trySetStatus returns the status that holds afterwards, so a refused change shows up as the
    // old status.
    EXPECT_EQ(job->trySetStatus(JobStatusDone), JobStatusStopped);
    EXPECT_EQ(job->getStatus(), JobStatusStopped);
    // Without callbacks finishing is harmless in every state.
    job->finish();
    auto other = RestRequestJob::CreateJob(RestRequestTypeGet, service, nullptr);
    std::dynamic_pointer_cast<CurlRestRequestJob>(other)->onRequestComplete(0, 200, "");
    other->trySetStatus(JobStatusDone);
    other->finish();
}

TEST(RestRequestJobTest, CreateAndConfigureKeepWhatTheyAreGiven) {
    auto service = std::make_shared<RestService>("https://example.invalid");
    auto job = RestRequestJob::CreateJob(RestRequestTypePut, service, nullptr);
    job->setMethod("/info/status");
    job->setBody("{}\n");
    EXPECT_EQ(job->getType(), RestRequestTypePut);
    EXPECT_EQ(job->getService(), service);
    EXPECT_EQ(job->getMethod(), "/info/status");
    EXPECT_EQ(job->getBody(), "{}\n");
    // A job whose tag was never set has an unassigned guid and empty data.
    EXPECT_FALSE(job->getTagData().guid.isAssigned());
    EXPECT_EQ(job->getTagData().data, "");
    auto curlJob = std::dynamic_pointer_cast<CurlRestRequestJob>(job);
    ASSERT_NE(curlJob, nullptr);
    EXPECT_FALSE(curlJob->isRunning());
}

TEST(RestRequestJobTest, WriteCallbackAppendsEveryByte) {
    std::string sink = "ab";
    // The zero byte shows that the data is taken by length, 2 * 2 = 4 bytes, and not as a C
    // string. The return value matters as well: libcurl ends a transfer with an error when the
    // write callback reports a different number of bytes than it was given.
    char data[] = {'c', '\0', 'd', 'e'};
    EXPECT_EQ(CurlRestRequestJob::curl_onWrite(data, 2, 2, &sink), 4u);
    // The explicit length 6 is needed because a string built from the bare literal would end at
    // the zero byte.
    EXPECT_EQ(sink, std::string("abc\0de", 6));
}

}  // namespace
