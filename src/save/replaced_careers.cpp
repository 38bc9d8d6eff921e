#include "save/replaced_careers.h"

#include <optional>
#include <thread>

namespace GameSaveService {
namespace {

/// Holds the last thing handed over until its thread has freed it.
class Freeing {
public:
    explicit Freeing(std::shared_ptr<void> held)
        : thread_([held = std::move(held)]() mutable { held.reset(); }) {}
    ~Freeing() { thread_.join(); }
    Freeing(const Freeing&) = delete;
    Freeing& operator=(const Freeing&) = delete;

private:
    std::thread thread_;
};

/// Ended, and so waited for, when the game exits.
std::optional<Freeing> freeing;

}  // namespace

void FreeInBackground(std::shared_ptr<void> held) {
    AwaitFreedCareers();
    try {
        freeing.emplace(std::move(held));
    } catch (...) {
        // No thread could be started, and what was handed over has been freed here.
    }
}

void AwaitFreedCareers() {
    freeing.reset();
}

}  // namespace GameSaveService
