/*
 * Lists the saves that are not auto-saves, and finds a free numbered name for a new one by trying
 * numbers upwards against the names in use.
 */
#include "save/manual_saves.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "save/save_list.h"
#include "save/save_paths.h"

namespace GameSaveService {
namespace {

std::string_view ManualSaveNameRoot(std::string_view name) {
    // Only a last bracket that holds a number is cut: "A (2)" gives "A", "A (b)" stays whole, and
    // "A (3) (2)" gives "A (3)".
    const std::size_t opening = name.rfind(" (");
    if (opening == std::string_view::npos || !name.ends_with(')')) return name;
    return ParseInt(name.substr(opening + 2, name.size() - opening - 3)) ? name.substr(0, opening)
                                                                         : name;
}

}  // namespace

std::vector<GameSaveSlotInfo> ListManualSaves() {
    return Filter(ListSlots(), [](const GameSaveSlotInfo& save) {
        return !StartsWithIgnoreCase(save.slotId, kLegacyAutoSlotId);
    });
}

std::string UniqueManualSaveName(std::string_view baseName) {
    // Auto-saves count here too, so their names are avoided as well.
    const std::vector<GameSaveSlotInfo> saves = ListSlots();
    for (int number = 2;; ++number) {
        std::string name = fmt::format("{} ({})", ManualSaveNameRoot(baseName), number);
        if (!Any(saves, [&](const GameSaveSlotInfo& save) {
                return EqualsIgnoreCase(save.displayName, name);
            }))
            return name;
    }
}

}  // namespace GameSaveService
