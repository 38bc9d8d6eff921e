#include "save/envelope.h"

#include "core/json.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/league_catalog.h"
#include "save/save_paths.h"

namespace GameSaveService {
namespace {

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

}  // namespace

Result<> ValidateContents(const SaveEnvelope& envelope) {
    if (envelope.version != kCurrentVersion) {
        return Failure{"현재 게임 버전에서 열 수 없는 저장 파일입니다."};
    }
    const bool hasSeason = envelope.seasonJson.source || !IsBlank(envelope.seasonJson.text);
    if (!envelope.metadata || !envelope.manager || !envelope.lobby || envelope.players.empty() ||
        !hasSeason || !HasTheLeaguesClubs(envelope)) {
        return Failure{"필수 저장 데이터가 누락되었습니다."};
    }
    if (!HasUsableIds(envelope)) return Failure{"an id is out of range"};
    return {};
}

Result<> ValidateEnvelope(const SaveEnvelope& envelope) {
    if (Result<> contents = ValidateContents(envelope); !contents) return contents;
    const Result<bool> isObject = Json::HoldsObject(envelope.seasonJson.text);
    if (!isObject) return Failure{"시즌 JSON이 손상되었습니다: " + isObject.Error()};
    if (!*isObject) return Failure{"시즌 데이터 형식이 올바르지 않습니다."};
    return {};
}

std::string EnvelopeToJson(const SaveEnvelope& envelope) {
    return Json::Write(envelope);
}

void StreamEnvelope(const SaveEnvelope& envelope, const TextSink& sink) {
    Json::Write(envelope, sink);
}

Result<SaveEnvelope> EnvelopeFromJson(std::string_view text) {
    if (IsBlank(text) || text == "null") return Failure{"저장 데이터가 비어 있습니다."};
    Result<SaveEnvelope> envelope = Json::Read<SaveEnvelope>(text);
    if (!envelope) return envelope;
    if (const Result<> valid = ValidateEnvelope(*envelope); !valid) return Failure{valid.Error()};
    return envelope;
}

std::string CareerIdFromEnvelope(const SaveEnvelope& envelope) {
    const GameSaveSlotInfo slot = envelope.metadata.value_or(GameSaveSlotInfo{});
    return TextOr(SafeSlotId(slot.careerId), "legacy_" + TextOr(SafeSlotId(slot.slotId), "career"));
}

}  // namespace GameSaveService
