#pragma once

#include <string>
#include <string_view>

/// Integers and texts that survive a restart. They live in memory until `Flush`.
namespace StoredSettings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes "settings.json" in the data folder atomically. A failure is logged, and gives false.
bool Flush();
/// Forgets what is in memory; the next use reads the file again.
void Reload();

}  // namespace StoredSettings
