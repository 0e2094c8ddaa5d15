/*
 * Performs one REST request through libcurl. run does the blocking transfer and stores the status
 * code and body; finish then turns the job's status and that code into a success or failure
 * callback. stop does not touch the transfer itself: the progress callback notices the stopped
 * status and aborts it. transferMutex is held for the whole of run, so the destructor waits on it.
 */
#include "online/CurlRestRequestJob.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "online/RestService.h"

namespace {

// libcurl's global state is set up once per process, never on two threads at once.
CURLcode globalInit() {
    // Later callers get the stored result of the first call, so a failed set-up is not tried
    // again.
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_ALL); });
    return result;
}

// The match is case-sensitive and tests the start of the text only.
bool isHttpsUrl(const std::string& url) {
    return url.rfind("https://", 0) == 0;
}

// What the callbacks of one transfer need.
struct TransferSink {
    // Both pointers are borrowed; the string and the job must outlive the transfer.
    std::string* received;
    size_t limit;
    const Job* job;
};

size_t writeLimited(char* data, size_t size, size_t count, void* user) {
    TransferSink* sink = static_cast<TransferSink*>(user);
    // With a limit of 100 and 90 bytes received, 10 more are taken and 11 are refused.
    size_t bytes = size * count;
    // Answering less than was offered makes the library abort the transfer.
    if (sink->received->size() + bytes > sink->limit) return 0;
    return CurlRestRequestJob::curl_onWrite(data, size, count, sink->received);
}

// A nonzero answer makes libcurl give up the transfer, which transfer then reports as -1.
int abortWhenStopped(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const TransferSink* sink = static_cast<const TransferSink*>(user);
    return sink->job->getStatus() == JobStatusStopped ? 1 : 0;
}

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlRestRequestJob::~CurlRestRequestJob() {
    bool wasRunning;
    {
        std::lock_guard<std::mutex> lock(transferMutex);
        wasRunning = running.load() != 0;
    }
    if (wasRunning && getStatus() != JobStatusStopped) stop();
}

size_t CurlRestRequestJob::curl_onWrite(char* data, size_t size, size_t count, std::string* sink) {
    sink->append(data, size * count);
    return size * count;
}

// Fills the two fields that finish reads, and leaves the job's status alone.
void CurlRestRequestJob::onRequestComplete(int, int code, const std::string& body) {
    responseCode = code;
    response = body;
}

// Returns without waiting: running reads 0 at once, although libcurl may stay in the transfer
// until its next progress call.
void CurlRestRequestJob::stop() {
    if (getStatus() == JobStatusStopped) return;
    trySetStatus(JobStatusStopped);
    running = 0;
}

void CurlRestRequestJob::run() {
    std::lock_guard<std::mutex> lock(transferMutex);
    running = 1;
    // A job stopped while it waited in the queue is not sent at all.
    if (trySetStatus(JobStatusRunning) == JobStatusStopped) {
        running = 0;
        return;
    }
    std::string received;
    int code = transfer(received);
    responseCode = code;
    // After a transfer error the partial bytes are dropped and response keeps its earlier value.
    if (code != -1) response = received;
    // Done is asked for only once the code and body are stored, as finish works from them.
    trySetStatus(JobStatusDone);
    running = 0;
}

int CurlRestRequestJob::transfer(std::string& received) {
    CURLcode init = globalInit();
    if (init != CURLE_OK) {
        std::printf("curl global init failed: %d\n", static_cast<int>(init));
        return -1;
    }
    std::unique_ptr<CURL, CurlHandleDeleter> curl(curl_easy_init());
    if (!curl) {
        std::printf("curl_easy_init returned 0\n");
        return -1;
    }
    if (!service) return -1;

    const RestTransferSettings& settings = service->getTransferSettings();
    const std::string url = service->getSeriveURL() + method;
    std::printf("Sending: %s %d\n", url.c_str(), static_cast<int>(type));
    // The base address starts the full one, so testing it is enough; nothing has been sent yet.
    if (!isHttpsUrl(service->getSeriveURL())) {
        std::printf("Refusing %s: only https is spoken\n", url.c_str());
        return -1;
    }

    CURL* handle = curl.get();
    curl_slist* rawHeaders = nullptr;
    // A failed append returns null and leaves the old list intact, so the head is replaced only on
    // success.
    auto addHeader = [&rawHeaders](const std::string& line) {
        if (curl_slist* grown = curl_slist_append(rawHeaders, line.c_str())) rawHeaders = grown;
    };

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty setting leaves libcurl's own choice of certificate store in place.
    if (!settings.caBundle.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, settings.caBundle.c_str());
    // Worker threads must not be woken by the library's alarm signals.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    const bool withBody = !body.empty();
    switch (type) {
        case RestRequestTypeGet:
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            break;
        case RestRequestTypePost:
        case RestRequestTypePut:
            // PUT goes out as a post with the verb replaced, so both share the body options below.
            if (type == RestRequestTypePut) curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
            // The explicit size lets a body contain zero bytes. libcurl does not copy the data
            // given next, so body must stay unchanged until the transfer ends.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
            // Without a body no content type is claimed at all, not even the
            // library's form default.
            addHeader(withBody ? "Content-Type: application/json" : "Content-Type:");
            break;
        case RestRequestTypeDelete:
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }

    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    // This turns away a reply whose announced length is too large; writeLimited also catches one
    // that announces none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxReplyBytes));

    TransferSink sink{&received, settings.maxReplyBytes, this};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeLimited);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default, and without this line abortWhenStopped would not run.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &sink);

    // Cookie values can be session data: the log names the cookies only.
    const std::string cookies = service->getCookieDataAsString();
    if (!cookies.empty()) {
        std::printf("Setting cookies: %s\n", service->getCookieNames().c_str());
        addHeader("Cookie: " + cookies);
    }
    // Ownership is taken after the last addHeader, because the first append changes the head. The
    // list must outlive the perform call, which uses it without a copy.
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(rawHeaders);
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    CURLcode result = curl_easy_perform(handle);
    std::printf("Request to %s ended: %d\n", url.c_str(), static_cast<int>(result));
    if (result != CURLE_OK) return -1;

    long status = 0;
    // An HTTP error such as 404 is a completed transfer here and is returned as 404.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void CurlRestRequestJob::finish() {
    std::shared_ptr<RestRequestJob> self = weakThis.lock();
    if (getStatus() == JobStatusStopped) {
        // The stopped case passes code 0 and empty text, whatever reply was stored.
        if (onFailure) onFailure(true, false, 0, std::string(), tagData, self);
        std::printf("CurlRestRequestJob::finish - not implemented\n");
        return;
    }
    // Code -1 sets the second flag, for a transfer error; 404 fails with both flags false; 204
    // succeeds, as do all codes from 1 to 299.
    if (responseCode < 1) {
        if (onFailure) onFailure(false, true, responseCode, response, tagData, self);
    } else if (responseCode > 299) {
        if (onFailure) onFailure(false, false, responseCode, response, tagData, self);
    } else if (onSuccess) {
        onSuccess(responseCode, response, tagData, self);
    }
}
