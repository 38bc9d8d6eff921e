#include "save/envelope.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_set>

#include "core/json.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/league_catalog.h"
#include "save/number_ranges.h"
#include "save/save_paths.h"
#include "season/season_json.h"

namespace GameSaveService {
namespace {

constexpr char kMissingData[] = "필수 저장 데이터가 누락되었습니다.";
/// Twice as long as any that the game makes, and short enough to name a file when spelt out.
constexpr std::size_t kLongestCareerId = 64;

/// Schedules and standings go by the catalog's club count, so every one of those clubs is needed.
bool HasTheLeaguesClubs(const SaveEnvelope& envelope) {
    const int clubCount = LeagueSetupCatalog::FindLeague(envelope.selectedLeagueId).teamCount;
    for (int id = 1; id <= clubCount; ++id) {
        if (!Any(envelope.teams, [id](const TeamRef& team) { return team->id == id; }))
            return false;
    }
    return envelope.selectedTeamId >= 1 && envelope.selectedTeamId <= clubCount;
}

/// New people are numbered on from the ids in use, so those must leave room above them.
template <typename Record>
bool HaveUsableIds(const RefList<Record>& records) {
    constexpr int kLastId = 2'100'000'000;
    return All(records,
               [](const Ref<Record>& record) { return record->id >= 0 && record->id <= kLastId; });
}

bool HasUsableIds(const SaveEnvelope& envelope) {
    return HaveUsableIds(envelope.players) && HaveUsableIds(envelope.databasePlayers) &&
           HaveUsableIds(envelope.teams) && HaveUsableIds(envelope.databaseTeams) &&
           HaveUsableIds(envelope.staff) && HaveUsableIds(envelope.databaseStaff);
}

/// Records are found by their ids, so one listed twice would be two people from then on.
template <typename Record>
std::optional<int> RepeatedId(const RefList<Record>& records) {
    std::unordered_set<int> seen;
    for (const Ref<Record>& record : records) {
        if (!seen.insert(record->id).second) return record->id;
    }
    return std::nullopt;
}

Result<> HasUniqueIds(const SaveEnvelope& envelope) {
    const std::pair<std::string_view, std::optional<int>> lists[] = {
        {"players", RepeatedId(envelope.players)},
        {"teams", RepeatedId(envelope.teams)},
        {"staff", RepeatedId(envelope.staff)},
        {"databasePlayers", RepeatedId(envelope.databasePlayers)},
        {"databaseTeams", RepeatedId(envelope.databaseTeams)},
        {"databaseStaff", RepeatedId(envelope.databaseStaff)}};
    for (const auto& [list, id] : lists) {
        if (id) return Failure{fmt::format("{} lists the id {} twice", list, *id)};
    }
    return {};
}

Result<> CheckContents(const SaveEnvelope& envelope, bool hasSeason) {
    if (envelope.version != kCurrentVersion) {
        return Failure{"현재 게임 버전에서 열 수 없는 저장 파일입니다."};
    }
    // A career cannot go on without a manager, a league, people and a season; an empty list here
    // is a section that was lost.
    if (!envelope.metadata || !envelope.manager || IsBlank(envelope.manager->name) ||
        !envelope.lobby || envelope.players.empty() || envelope.staff.empty() || !hasSeason ||
        IsBlank(envelope.selectedLeagueId)) {
        return Failure{kMissingData};
    }
    // Any other league would be played with this one's clubs.
    if (!EqualsIgnoreCase(LeagueSetupCatalog::FindLeague(envelope.selectedLeagueId).leagueId,
                          envelope.selectedLeagueId)) {
        return Failure{"the league " + envelope.selectedLeagueId + " is unknown"};
    }
    if (!HasTheLeaguesClubs(envelope)) return Failure{kMissingData};
    // The career's auto-save is named after it, and a file name has room for so much.
    if (CareerIdFromEnvelope(envelope).size() > kLongestCareerId) {
        return Failure{"the career id is too long"};
    }
    if (!HasUsableIds(envelope)) return Failure{"an id is out of range"};
    return HasUniqueIds(envelope);
}

constexpr char kEmptySave[] = "저장 데이터가 비어 있습니다.";
constexpr char kSeasonRefused[] = "시즌 데이터를 복원하지 못했습니다. ";

Failure SeasonSyntaxFault(std::string_view error) {
    return {"시즌 JSON이 손상되었습니다: " + std::string(error)};
}

Failure SeasonNotAnObject() {
    return {"시즌 데이터 형식이 올바르지 않습니다."};
}

/// Reads the envelope with `reader`, made for it, and hands the season's text to `season` instead
/// of keeping it when there is one. The checks come in the order that tells the player most.
Result<> ReadEnvelope(const TextSource& source, SaveEnvelope& envelope, Json::RecordReader& reader,
                      Json::RecordReader* season) {
    if (season)
        envelope.seasonJson.sink = [season](std::string_view piece) { season->Write(piece); };
    source([&reader](std::string_view piece) { reader.Write(piece); });
    envelope.seasonJson.sink = nullptr;

    Result<> read = reader.Finish();
    if (read) read = reader.Fitted();
    if (!reader.First() || (!read && read.Error() == Json::kNullDocument)) {
        return Failure{kEmptySave};
    }
    if (!read) return read;

    if (!season) return ValidateEnvelope(envelope);
    const Result<> seasonSyntax = season->Finish();
    if (Result<> contents = CheckContents(envelope, season->First() != 0); !contents) {
        return contents;
    }
    if (!seasonSyntax) return SeasonSyntaxFault(seasonSyntax.Error());
    if (season->First() != '{') return SeasonNotAnObject();
    return {};
}

}  // namespace

Result<> ValidateContents(const SaveEnvelope& envelope) {
    return CheckContents(envelope,
                         envelope.seasonJson.source || !IsBlank(envelope.seasonJson.text));
}

Result<> ValidateEnvelope(const SaveEnvelope& envelope) {
    if (Result<> contents = ValidateContents(envelope); !contents) return contents;
    const Result<bool> isObject = Json::HoldsObject(envelope.seasonJson.text);
    if (!isObject) return SeasonSyntaxFault(isObject.Error());
    if (!*isObject) return SeasonNotAnObject();
    return {};
}

std::string EnvelopeToJson(const SaveEnvelope& envelope) {
    return Json::Write(envelope);
}

void StreamEnvelope(const SaveEnvelope& envelope, const TextSink& sink) {
    Json::Write(envelope, sink);
}

Result<SaveEnvelope> EnvelopeFromJson(std::string_view text) {
    SaveEnvelope envelope;
    Json::RecordReader reader(envelope);
    const Result<> read =
        ReadEnvelope([text](const auto& sink) { sink(text); }, envelope, reader, nullptr);
    if (!read) return Failure{read.Error()};
    return envelope;
}

Result<SaveEnvelope> SkimEnvelope(const TextSource& source) {
    SaveEnvelope envelope;
    Json::RecordReader reader(envelope);
    Json::NoRecord season;
    Json::RecordReader seasonReader(season);
    const Result<> read = ReadEnvelope(source, envelope, reader, &seasonReader);
    if (!read) return Failure{read.Error()};
    return envelope;
}

Result<LoadedEnvelope> LoadEnvelope(const TextSource& source) {
    LoadedEnvelope loaded;
    Json::RecordReader reader = RangedReader(loaded.envelope);
    Json::RecordReader seasonReader = RangedReader(loaded.season);
    if (const Result<> read = ReadEnvelope(source, loaded.envelope, reader, &seasonReader); !read) {
        return Failure{read.Error()};
    }
    Result<> season = seasonReader.Fitted();
    if (season) season = SeasonSimulationStore::CheckSaveState(loaded.season);
    if (!season) return Failure{kSeasonRefused + season.Error()};
    return loaded;
}

std::string CareerIdFromEnvelope(const SaveEnvelope& envelope) {
    const GameSaveSlotInfo slot = envelope.metadata.value_or(GameSaveSlotInfo{});
    return TextOr(SafeSlotId(slot.careerId), "legacy_" + TextOr(SafeSlotId(slot.slotId), "career"));
}

}  // namespace GameSaveService
