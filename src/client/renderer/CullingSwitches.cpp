/*
 * Turns comma-separated words into culling settings. fromEnvironment starts from the defaults and
 * hands the variable's text to apply, which takes the words from left to right, setting flags
 * through a table of member pointers and numbers by their prefixes. A word it cannot read does not
 * stop the rest; the first such word is named on the standard error.
 */
#include "client/renderer/CullingSwitches.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A share from 0 to 1, written as a plain decimal number.
bool parseShare(std::string_view text, double& share) {
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // The number must fill the whole text, so "0.5x" is refused. The range test is negated so that
    // NaN, which fails every comparison, is refused too.
    if (end != s.c_str() + s.size() || !(value >= 0.0 && value <= 1.0)) return false;
    share = value;
    return true;
}

} // namespace

bool CullingSwitches::apply(std::string_view text, std::string* unknown) {
    struct Named {
        std::string_view name;
        bool CullingSwitches::*flag;
    };
    static constexpr Named FLAGS[] = {
        {"facing", &CullingSwitches::facing},       {"walk", &CullingSwitches::walk},
        {"occlusion", &CullingSwitches::occlusion}, {"slices", &CullingSwitches::slices},
        {"clip", &CullingSwitches::clip},           {"far", &CullingSwitches::far},
        {"window", &CullingSwitches::window},       {"order", &CullingSwitches::order},
        {"report", &CullingSwitches::report},       {"merge", &CullingSwitches::merge},
        {"nearfirst", &CullingSwitches::nearFirst}, {"farboxes", &CullingSwitches::farBoxes},
        {"beside", &CullingSwitches::beside},       {"parts", &CullingSwitches::parts},
        {"depth", &CullingSwitches::depth},         {"keep", &CullingSwitches::keepDepth},
        {"shadows", &CullingSwitches::shadows},     {"present", &CullingSwitches::present},
        {"crowd", &CullingSwitches::crowd},         {"early", &CullingSwitches::earlyClear},
    };
    bool understood = true;
    // Later words win: "-walk,walk" leaves walk on. Empty words, as in "walk,,clip", are passed
    // over without complaint.
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view word = trimmed(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (word.empty()) continue;
        bool on = true;
        if (word.front() == '-' || word.front() == '+') {
            on = word.front() == '+';
            word.remove_prefix(1);
        }
        bool known = false;
        if (word.substr(0, 6) == "share=") {
            // A minus before a number is not understood, while "+share=0.4" is. A refused share
            // leaves farShare as it was.
            known = on && parseShare(word.substr(6), farShare);
        } else if (word.substr(0, 8) == "threads=") {
            const std::string_view n = word.substr(8);
            // Exactly one digit is taken, so "3" gives 3, while "5" and "10" are refused.
            known = on && n.size() == 1 && n[0] >= '2' && n[0] <= '4';
            if (known) farThreads = n[0] - '0';
        } else if (word.substr(0, 11) == "boxthreads=") {
            const std::string_view n = word.substr(11);
            known = on && n.size() == 1 && n[0] >= '0' && n[0] <= '3';
            if (known) boxThreads = n[0] - '0';
        } else {
            for (const Named& n : FLAGS) {
                if (n.name != word) continue;
                this->*n.flag = on;
                known = true;
            }
        }
        if (known) continue;
        // Only the first failure is kept, and without its sign: "-wlak" is reported as "wlak".
        if (understood && unknown != nullptr) *unknown = std::string(word);
        understood = false;
    }
    return understood;
}

CullingSwitches CullingSwitches::fromEnvironment() {
    CullingSwitches switches;
    const char* text = std::getenv(ENVIRONMENT);
    // With the variable unset the defaults stand.
    if (text == nullptr) return switches;
    std::string unknown;
    if (!switches.apply(text, &unknown)) {
        std::fprintf(stderr, "%s: \"%s\" is not a culling switch (facing, walk, occlusion, slices, clip, far, "
                             "farboxes, depth, window, order, nearfirst, beside, parts, shadows, present, early, crowd, merge, share=0..1, threads=2..4, report)\n",
                     ENVIRONMENT, unknown.c_str());
    }
    return switches;
}
