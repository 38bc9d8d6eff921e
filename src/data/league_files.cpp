/*
 * Reads a packaged JSON file and hands back just the record list inside its root object. The three
 * public readers differ only in the member pointer they pass, from which `Read` deduces both root
 * and record type.
 */
#include "data/league_files.h"

#include "core/json.h"
#include "core/log.h"
#include "core/resources.h"

namespace LeagueFiles {
namespace {

std::string FileName(std::string_view resourcePath) {
    return std::string(resourcePath) + kFileEnding;
}

template <typename Root, typename Record>
std::optional<RefList<Record>> Read(std::string_view resourcePath, RefList<Record> Root::*records) {
    const std::string file = FileName(resourcePath);
    const std::optional<std::string> text = Resources::Read(file);
    if (!text) return std::nullopt;

    Result<Root> root = Json::Read<Root>(*text);
    if (!root) {
        Log::Error("[LeagueFiles] Unreadable data file / file={} / reason={}", file, root.Error());
        return std::nullopt;
    }
    // The root is a local about to go, so its list is moved out rather than copied.
    return std::move((*root).*records);
}

}  // namespace

bool Exists(std::string_view resourcePath) {
    // Looks the file up without parsing it, so a file that exists can still fail to read.
    return Resources::Find(FileName(resourcePath)).has_value();
}

std::optional<RefList<TeamData>> ReadTeams(std::string_view resourcePath) {
    return Read(resourcePath, &TeamDataList::teams);
}

std::optional<RefList<PlayerData>> ReadPlayers(std::string_view resourcePath) {
    return Read(resourcePath, &PlayerDataList::players);
}

std::optional<RefList<StaffData>> ReadStaff(std::string_view resourcePath) {
    return Read(resourcePath, &StaffDataList::staff);
}

}  // namespace LeagueFiles
