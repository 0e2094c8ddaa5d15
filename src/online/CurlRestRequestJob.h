#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

#include "online/RestRequestJob.h"

// A REST call made with libcurl over HTTPS, with the library's certificate
// and host checks on. Stopping the job aborts a transfer in progress.
class CurlRestRequestJob : public RestRequestJob {
public:
    ~CurlRestRequestJob() override;

    void stop() override;
    void run() override;
    void finish() override;

    // libcurl's write callback: appends the bytes to the sink.
    static size_t curl_onWrite(char* data, size_t size, size_t count, std::string* sink);

    // Stores a reply as if a transfer had received it.
    void onRequestComplete(int, int code, const std::string& body);
    bool isRunning() const { return running.load() != 0; }

    int getResponseCode() const { return responseCode; }
    const std::string& getResponse() const { return response; }

private:
    friend class RestRequestJob;
    CurlRestRequestJob() = default;

    // Runs the transfer; returns the HTTP status, or -1 after a transfer error.
    int transfer(std::string& received);

    std::mutex transferMutex;
    int responseCode = 0;
    std::string response;
    std::atomic<int> running{0};
};
