/*
 * Builds REST jobs, fills them in and hands them to a worker pool. CreateJob makes the transfer
 * subclass, the setters describe the call, and launchRequest stores both callbacks before
 * queueing. The base run and finish send no request themselves.
 */
#include "online/RestRequestJob.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "online/CurlRestRequestJob.h"
#include "util/ThreadCollection.h"
#include "util/Util.h"

RestRequestJob::~RestRequestJob() = default;

std::shared_ptr<RestRequestJob> RestRequestJob::CreateJob(RestRequestType type, std::shared_ptr<RestService> service,
                                                          Cubeshire* /*game*/) {
    std::shared_ptr<CurlRestRequestJob> job(new CurlRestRequestJob());
    // A weak reference lets the job refer to itself without a cycle that would keep it alive for
    // ever.
    job->weakThis = job;
    job->service = std::move(service);
    job->type = type;
    return job;
}

void RestRequestJob::launchRequest(std::shared_ptr<RestRequestJob> job, std::shared_ptr<ThreadCollection> pool,
                                   SuccessCallback success, FailureCallback failure) {
    if (!job) return;
    // The callbacks go in before the job is queued, since a worker may start it at once.
    job->onSuccess = std::move(success);
    job->onFailure = std::move(failure);
    if (pool) Job::addToThreadCollection(std::move(job), *pool);
}

void RestRequestJob::setMethod(const std::string& pattern, const std::vector<std::string>& args) {
    method = Util::simpleFormat(pattern, args);
}

// Only the transfer class is ever created; these keep the base usable alone.
void RestRequestJob::stop() {
    trySetStatus(JobStatusStopped);
}

void RestRequestJob::run() {
    trySetStatus(JobStatusRunning);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    trySetStatus(JobStatusDone);
}

void RestRequestJob::finish() {
    std::printf("RestRequestJob::finish - not implemented\n");
}
