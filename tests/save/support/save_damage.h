#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One way of damaging a save file, as disks, editors and other programs damage them.
struct SaveDamage {
    /// What was done, for the message of a failure.
    std::string kind;
    std::string text;
};

/// Damages a save's text in one way chosen by the seed: its bytes, its structure or the meaning of
/// its values, inside the season's text as well as outside it. The same seed gives the same damage.
SaveDamage DamageSave(std::string_view text, std::uint64_t seed);
