#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/RestCallTagData.h"
#include "online/RestRequestType.h"
#include "util/Job.h"

class Cubeshire;
class RestService;
class ThreadCollection;

// One call to a REST service as a background job: configured and launched on
// the main thread, transferred on a pool worker, and ended on the main thread
// by exactly one of its two callbacks (none once it is stopped).
class RestRequestJob : public Job {
public:
    using SuccessCallback = std::function<void(int code, const std::string& body, const RestCallTagData& tag,
                                               std::shared_ptr<RestRequestJob> job)>;
    using FailureCallback = std::function<void(bool cancelled, bool networkError, int code, const std::string& body,
                                               const RestCallTagData& tag, std::shared_ptr<RestRequestJob> job)>;

    ~RestRequestJob() override;

    // A new job for the service; the game object is not kept.
    static std::shared_ptr<RestRequestJob> CreateJob(RestRequestType type, std::shared_ptr<RestService> service,
                                                     Cubeshire* game);

    // Stores the callbacks in the job and queues it on the pool (when one is given).
    static void launchRequest(std::shared_ptr<RestRequestJob> job, std::shared_ptr<ThreadCollection> pool,
                              SuccessCallback success, FailureCallback failure);

    // The path below the service URL, filled like Util::simpleFormat.
    void setMethod(const std::string& pattern, const std::vector<std::string>& args = {});
    void setBody(const std::string& text) { body = text; }
    void setTagData(const RestCallTagData& tag) { tagData = tag; }

    const std::string& getMethod() const { return method; }
    const std::string& getBody() const { return body; }
    const RestCallTagData& getTagData() const { return tagData; }
    RestRequestType getType() const { return type; }
    const std::shared_ptr<RestService>& getService() const { return service; }

    void stop() override;
    void run() override;
    void finish() override;

protected:
    RestRequestJob() = default;

    std::weak_ptr<RestRequestJob> weakThis;
    SuccessCallback onSuccess;
    FailureCallback onFailure;
    std::string method;
    std::string body;
    std::shared_ptr<RestService> service;
    RestRequestType type = RestRequestTypeGet;
    RestCallTagData tagData;
};
