#pragma once

#include <map>
#include <string>
#include <vector>

// A static section profiler: push and pop dot-separated section names while
// enabled. Reporting is not part of this build.
class PerfTimer {
public:
    // One line of a report.
    struct ResultField {
        ResultField(float value, float overall, const std::string& name)
            : value(value), overall(overall), name(name) {}

        // An RGB colour from the name, every channel between 68 and 238.
        int getColor() const;
        // The larger value first; equal values by name.
        bool operator<(const ResultField& other) const;

        float value;
        float overall;
        std::string name;
    };

    static void push(const std::string& name);
    static void pop();
    static void popPush(const std::string& name);
    static void reset();
    static std::vector<ResultField> getLog(const std::string& name);

    static bool enabled;
    static std::string path;
    static std::vector<std::string> paths;
    static std::vector<double> startTimes;
    static std::map<std::string, double> times;
};
