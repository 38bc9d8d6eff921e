#pragma once

#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

// The careers that loads have replaced, freed on a thread of their own while the game goes on: a
// long career is a million records, and freeing them one by one would hold the screen for a tenth
// of a second after each load.
namespace GameSaveService {

/// Frees what it is given on that thread, after whatever was handed over before. What is given
/// must be held nowhere else but through `Ref`s, whose counts are safe to share between threads.
void FreeInBackground(std::shared_ptr<void> held);

template <typename... Held>
void FreeInBackground(Held&&... held) {
    std::shared_ptr<void> together;
    try {
        together =
            std::make_shared<std::tuple<std::remove_cvref_t<Held>...>>(std::forward<Held>(held)...);
    } catch (const std::bad_alloc&) {
        return;  // Out of memory: the caller frees it all as it goes on.
    }
    FreeInBackground(std::move(together));
}

/// Waits until everything handed over has been freed.
void AwaitFreedCareers();

}  // namespace GameSaveService
