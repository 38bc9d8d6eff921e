#pragma once

#include <string>
#include <vector>

#include "core/files.h"
#include "core/log.h"

/// While it lives the game has an empty data folder, default settings and a seeded random source.
/// Every test runs inside one.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    Files::Path folder_;
};

/// Collects the log lines of one level.
class LogCapture {
public:
    explicit LogCapture(Log::Level level);
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    Log::Listener listener_;
};
