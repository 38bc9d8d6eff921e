/*
 * Gives a test its own state by resetting the globals that the game shares, and puts several of
 * them back at the end. LogCapture listens to the log for as long as it lives.
 */
#include "tests/core/support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#include "core/random.h"
#include "core/resources.h"
#include "core/routine.h"
#include "core/stored_settings.h"

Sandbox::Sandbox() {
    std::string name = (std::filesystem::temp_directory_path() / "pennantry-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so name holds the real folder afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    folder_ = name;
    Files::UseDataFolder(folder_);
    // Must follow UseDataFolder, or settings from the previous folder could be read.
    StoredSettings::Reload();
    Random::Seed(1);
    Log::SetTerminalLevel(Log::Level::Warning);
}

Sandbox::~Sandbox() {
    Scheduler::Main().StopAll();
    Scheduler::Main().SetTimeScale(1.0f);
    Resources::UseOverlay({});
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    std::filesystem::remove_all(folder_, ignored);
}

LogCapture::LogCapture(Log::Level level)
    : listener_([this, level](Log::Level heard, std::string_view line) {
          // Matches the exact level; more severe lines are not collected.
          if (heard == level) lines_.emplace_back(line);
      }) {}
