#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace quorvash {

/// How long one piece of work took, each time it was done. All in milliseconds.
class Timings {
public:
    /// Returns the time that it took.
    template <class Work>
    double time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        add(std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());
        return samples.back();
    }

    void add(double milliseconds) { samples.push_back(milliseconds); }

    int count() const { return static_cast<int>(samples.size()); }
    double median() const { return percentile(50); }
    double longest() const { return percentile(100); }

    double percentile(int percent) const {
        if (samples.empty()) throw std::runtime_error{"nothing was timed"};
        std::vector<double> sorted = samples;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() * percent / 100, sorted.size() - 1)];
    }

private:
    std::vector<double> samples;
};

/// A figure, and the floor that it is judged by.
struct Comparison {
    Timings figure;
    Timings floor;
};

}  // namespace quorvash
