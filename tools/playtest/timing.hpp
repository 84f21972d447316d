// How long a piece of work took, each time that it was done.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quendral {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class Durations {
public:
    Durations() = default;
    explicit Durations(std::vector<double> seconds) : seconds_(std::move(seconds)) {}

    void add(double seconds) { seconds_.push_back(seconds); }

    double percentile(std::size_t percent) const {
        if (seconds_.empty()) return 0;
        std::vector<double> sorted = seconds_;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<double> seconds_;
};

/// The longest that a piece of work took, and where.
struct Longest {
    double seconds = 0;
    std::string place;

    void offer(double taken, const std::string& where) {
        if (taken > seconds) *this = {taken, where};
    }
};

}  // namespace quendral
