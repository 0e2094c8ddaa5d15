#include "platform/CoreWait.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

CoreWait::CoreWait(std::string taskDir) : dir(std::move(taskDir)) {}

bool CoreWait::sample(std::vector<Counts>& into) const {
    into.clear();
    DIR* tasks = opendir(dir.c_str());
    if (tasks == nullptr) return false;
    std::string path;
    while (const dirent* entry = readdir(tasks)) {
        char* end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || tid <= 0) continue;
        path = dir + "/" + entry->d_name + "/schedstat";
        FILE* file = std::fopen(path.c_str(), "r");
        if (file == nullptr) continue; // the thread ended meanwhile
        unsigned long long run = 0, waited = 0;
        if (std::fscanf(file, "%llu %llu", &run, &waited) == 2) into.push_back({tid, run, waited});
        std::fclose(file);
    }
    closedir(tasks);
    std::sort(into.begin(), into.end(), [](const Counts& a, const Counts& b) { return a.tid < b.tid; });
    return !into.empty();
}

double CoreWait::share(Clock::time_point now) {
    // A folder that could not be read is tried again a second later too.
    if (tried && now - lastAt < std::chrono::seconds(1)) return lastShare;
    tried = true;
    lastAt = now;
    if (!sample(next)) {
        sampled = false;
        lastShare = -1.0;
        return lastShare;
    }
    if (sampled) {
        // Per thread, so that one that ended takes its counts with it
        // rather than pulling the sums down; one that began counts whole.
        uint64_t run = 0, waited = 0;
        auto before = last.begin();
        for (const Counts& counts : next) {
            while (before != last.end() && before->tid < counts.tid) ++before;
            const bool known = before != last.end() && before->tid == counts.tid;
            const Counts from = known ? *before : Counts{counts.tid, 0, 0};
            if (counts.run < from.run || counts.waited < from.waited) continue; // a tid used again
            run += counts.run - from.run;
            waited += counts.waited - from.waited;
        }
        lastShare = run + waited > 0 ? static_cast<double>(waited) / static_cast<double>(run + waited) : 0.0;
    }
    last.swap(next);
    sampled = true;
    return lastShare;
}
