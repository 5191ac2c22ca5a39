#pragma once
// Latencies of one kind of request from many client threads: request rate and percentiles.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace serverload {

class LatencyLog {
  public:
    explicit LatencyLog(std::string name) : _name(std::move(name)) {}

    // A thread's samples, merged once at its end so the timed loop takes no lock.
    void Merge(const std::vector<double>& micros, std::size_t failures) {
        std::lock_guard lock(_mutex);
        _micros.insert(_micros.end(), micros.begin(), micros.end());
        _failures += failures;
    }
    std::string Report(double seconds) {
        std::lock_guard lock(_mutex);
        std::sort(_micros.begin(), _micros.end());
        const auto at = [this](double q) {
            return _micros.empty()
                       ? 0.0
                       : _micros[std::min(
                             _micros.size() - 1,
                             static_cast<std::size_t>(q * static_cast<double>(_micros.size())))];
        };
        char line[256];
        std::snprintf(line, sizeof line,
                      "%-14s %9.0f req/s  p50 %8.0f us  p99 %8.0f us  failed %zu", _name.c_str(),
                      static_cast<double>(_micros.size()) / seconds, at(0.50), at(0.99), _failures);
        return line;
    }

  private:
    std::string _name;
    std::mutex _mutex;
    std::vector<double> _micros;
    std::size_t _failures = 0;
};

}  // namespace serverload
