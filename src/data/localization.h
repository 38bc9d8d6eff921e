#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The screens are written in Korean; labels have an English form through one table.
namespace GameLocalization {

enum class Language { Korean, English };

inline constexpr char kLanguageKey[] = "Pennantry.Language";

Language CurrentLanguage();
bool IsEnglish();

/// Stores another language and tells the handlers.
void SetLanguage(Language language);

/// The English label when English is selected and the text is exactly a known label.
std::string Translate(std::string_view value);

/// "10승 2무 5패" or "10W 2D 5L".
std::string FormatRecord(int wins, int draws, int losses);

/// Calls `handler` after every change of language, until the returned id is removed.
int AddLanguageChangedHandler(std::function<void()> handler);
void RemoveLanguageChangedHandler(int handlerId);

}  // namespace GameLocalization

/// Every displayed literal passes through here.
inline std::string T(std::string_view text) {
    return GameLocalization::Translate(text);
}
