#include "core/stored_settings.h"

#include <boost/json/serialize.hpp>
#include <optional>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"

namespace StoredSettings {
namespace {

std::optional<boost::json::object> values;
/// The values as the file holds them, when known: a flush that would write them again is passed
/// over, as each load of a career sets the manager's settings anew and every write waits for the
/// disk twice.
std::optional<boost::json::object> stored;

Files::Path SettingsFile() {
    return Files::DataFolder() / "settings.json";
}

boost::json::object ReadFile() {
    if (!Files::IsFile(SettingsFile())) return {};
    const Result<std::string> text = Files::Read(SettingsFile());
    const Result<Json::Value> root = text ? Json::Parse(*text) : Failure{text.Error()};
    if (root && root->is_object()) {
        stored = boost::json::object(root->get_object(), boost::json::storage_ptr());
        return *stored;
    }
    Log::Warning("[Settings] Damaged file, using defaults / file={} / reason={}",
                 SettingsFile().string(), TextOr(root.Error(), "not an object"));
    return {};
}

boost::json::object& Values() {
    if (!values) values = ReadFile();
    return *values;
}

}  // namespace

bool Has(std::string_view key) {
    return Values().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json::Value* value = Values().if_contains(key);
    return value && value->is_int64() ? SaturateToInt(value->get_int64()) : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Json::Value* value = Values().if_contains(key);
    return std::string(value && value->is_string() ? std::string_view(value->get_string())
                                                   : fallback);
}

void SetInt(std::string_view key, int value) {
    Values()[key] = value;
}

void SetText(std::string_view key, std::string_view value) {
    // One broken byte would make the whole file unreadable.
    Values()[key] = EncodeUtf8(DecodeUtf8(value));
}

void Remove(std::string_view key) {
    Values().erase(key);
}

bool Flush() {
    if (stored == Values() && Files::IsFile(SettingsFile())) return true;
    Result<> done = Files::CreateFolders(Files::DataFolder());
    if (done) done = Files::WriteAtomically(SettingsFile(), boost::json::serialize(Values()));
    if (!done) {
        Log::Warning("[Settings] Not stored / reason={}", done.Error());
        return false;
    }
    stored = Values();
    return true;
}

void Reload() {
    values.reset();
    stored.reset();
}

}  // namespace StoredSettings
