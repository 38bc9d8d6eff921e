#include "save/write_check.h"

#include "season/season_json.h"
#include "season/season_state.h"

namespace GameSaveService {

Result<> CheckBeforeWriting(const SaveEnvelope& envelope) {
    // A season that is written straight from the running one is checked as the load will check it.
    Result<> valid =
        envelope.seasonJson.source ? ValidateContents(envelope) : ValidateEnvelope(envelope);
    if (valid && envelope.seasonJson.source) {
        valid = SeasonSimulationStore::CheckSaveState(SeasonSimulationStore::State());
    }
    if (!valid) return Failure{"저장 직전 데이터 검증 실패: " + valid.Error()};
    return {};
}

}  // namespace GameSaveService
