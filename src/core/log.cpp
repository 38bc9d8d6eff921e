/*
 * Sends a line first to one shared spdlog logger, then to the registered callbacks. The shared
 * state is built on first use, so logging works even while other globals are still being
 * initialised. A listener registers the address of its own callback and withdraws it when
 * destroyed.
 */
#include "core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace Log {
namespace {

constexpr std::size_t kFileSizeLimit = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct Outputs {
    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
    // Declared after the terminal sink because members are initialised in order and this one uses
    // it.
    spdlog::logger logger{"", terminal};
    std::vector<const Listener::Callback*> listeners;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum Severity(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetTerminalLevel(Level level) {
    TheOutputs().terminal->set_level(Severity(level));
}

void AlsoWriteTo(const std::filesystem::path& file) {
    try {
        spdlog::logger& logger = TheOutputs().logger;
        logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
            file.string(), kFileSizeLimit, kOlderFilesKept));
        // Info is the lowest severity used here, so every line is flushed as it is written.
        logger.flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("[Log] No log file / reason={}", error.what());
    }
}

void Write(Level level, std::string_view line) {
    TheOutputs().logger.log(Severity(level), spdlog::string_view_t(line));
    // A callback must not create or destroy a Listener, as that changes the vector being walked.
    for (const Listener::Callback* listener : TheOutputs().listeners) (*listener)(level, line);
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    TheOutputs().listeners.push_back(&callback_);
}

Listener::~Listener() {
    std::erase(TheOutputs().listeners, &callback_);
}

}  // namespace Log
