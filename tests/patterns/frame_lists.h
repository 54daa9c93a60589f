#pragma once
// Lists of pattern frames for the boss fingerprints: runs of a cadence, their
// unions, the frames on which held-back records really fire, the frames on
// which a rule holds, and the shots a driver run made per frame.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

namespace frame_lists {

// a, a + step, ... up to b inclusive.
inline std::vector<int> steps(int a, int b, int step) {
    std::vector<int> v;
    for (int f = a; f <= b; f += step) v.push_back(f);
    return v;
}
// The union of several frame lists, in order.
inline std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return {s.begin(), s.end()};
}
// The union of two lists, in order.
inline std::vector<int> joined(const std::vector<int>& a, const std::vector<int>& b) { return join({a, b}); }
// Emissions whose records are held back by each of the delays (later
// volleys, waiting records): the frames the shots really appear on.
inline std::vector<int> delayed(const std::vector<int>& emissions, const std::vector<int>& delays) {
    std::set<int> s;
    for (int v : emissions)
        for (int d : delays) s.insert(v + d);
    return {s.begin(), s.end()};
}
// The frames 0 .. until - 1 on which a rule holds.
template <class Rule>
std::vector<int> where(int until, Rule rule) {
    std::vector<int> v;
    for (int f = 0; f < until; ++f)
        if (rule(f)) v.push_back(f);
    return v;
}
// Shots per pattern frame 0 .. until - 1 among logged shots (anything with
// frame and kind) whose kind lies in [low, high].
template <class Shot>
std::map<int, int> perFrame(const std::vector<Shot>& made, int low, int high, int until) {
    std::map<int, int> out;
    for (const Shot& m : made) {
        if (m.frame >= 0 && m.frame < until && m.kind >= low && m.kind <= high) ++out[m.frame];
    }
    return out;
}
// The keys of a per-frame count, and a list cut at `until`.
inline std::vector<int> keys(const std::map<int, int>& m) {
    std::vector<int> v;
    for (const auto& [f, n] : m) v.push_back(f);
    return v;
}
inline std::vector<int> below(const std::vector<int>& v, int until) {
    std::vector<int> out;
    for (int f : v) {
        if (f < until) out.push_back(f);
    }
    return out;
}

}  // namespace frame_lists
