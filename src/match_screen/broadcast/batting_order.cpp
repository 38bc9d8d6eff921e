/*
 * Fills the batting order panel with names, positions and live averages. The constructor builds a
 * fixed set of text rows once, and Show rewrites all of them from the lineup, the batting index
 * and today's batting lines. No game data is kept here, so the panel changes only when Show is
 * called again.
 */
#include "match_screen/broadcast/batting_order.h"

#include <algorithm>
#include <string>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "match_screen/widgets.h"
#include "season/competition/player_records.h"

namespace broadcast {
namespace {

constexpr Color kWaiting = Rgb(0xB2C2D2, 230);

/// A column's left and right edges, shared by its heading and its rows. The places column has room
/// for a pinch runner's "대주자".
struct Column {
    float left;
    float right;
};
constexpr Column kNames{0.07f, 0.55f};
constexpr Column kPlaces{0.55f, 0.79f};
constexpr Column kAverages{0.79f, 0.94f};

std::string LineupTeamTitle(std::string_view teamName) {
    // Keeps only the last word of the team name: "가 나" becomes "나 타순". The blank check comes first
    // because back() needs at least one word.
    return IsBlank(teamName) ? "타순" : Split(Trim(teamName), " ").back() + " 타순";
}

std::string LiveAverageText(const PlayerData& player, const LiveBattingLines& lines) {
    const Ref<PlayerSeasonRecord> season = SeasonSimulationStore::FindPlayerRecord(player.id);
    const LiveBattingStat* today = lines.Find(player.id);
    // Adds up hits and at-bats before dividing, rather than averaging two averages: 30 for 100 in
    // the season and 2 for 4 today make 32 for 104, about .308. A missing record counts as zero,
    // so AverageText may be given 0 at-bats.
    return SeasonSimulationStore::AverageText(
        (season ? season->hits : 0) + (today ? today->hits : 0),
        (season ? season->atBats : 0) + (today ? today->atBats : 0));
}

}  // namespace

BattingOrder::BattingOrder(ui::Node panel) {
    constexpr Color kHeading = Rgb(0x608091, 235);
    title_ = Text(panel, "RHdr", "팀", Bold(16, Rgb(0x91AFCD, 230)), {0.07f, 0.92f, 0.94f, 0.985f});
    Text(panel, "BattingHeaderName", "이름", Bold(11, kHeading),
         {kNames.left, 0.875f, kNames.right, 0.915f});
    Text(panel, "BattingHeaderPosition", "포지션", Bold(11, kHeading, ui::kCenter),
         {kPlaces.left, 0.875f, kPlaces.right, 0.915f});
    Text(panel, "BattingHeaderAverage", "타율", Bold(11, kHeading, ui::kRight),
         {kAverages.left, 0.875f, kAverages.right, 0.915f});
    for (int index = 0; index < Count(rows_); ++index) {
        // Rows are 0.045 apart and 0.038 high, which leaves a gap of 0.007. Row index 2 runs from
        // 0.78 down to 0.742.
        const float top = 0.87f - 0.045f * index;
        const float bottom = top - 0.038f;
        rows_[index] = {
            Text(panel, fmt::format("BattingLineup_{}", index), "", Plain(13),
                 {kNames.left, bottom, kNames.right, top}),
            Text(panel, fmt::format("BattingPosition_{}", index), "",
                 Plain(12, kWhite, ui::kCenter), {kPlaces.left, bottom, kPlaces.right, top}),
            Text(panel, fmt::format("BattingAverage_{}", index), "", Plain(13, kWhite, ui::kRight),
                 {kAverages.left, bottom, kAverages.right, top}),
        };
    }
}

void BattingOrder::Show(std::string_view teamName, const RefList<PlayerData>& lineup,
                        int battingIndex, const LiveBattingLines& lines) const {
    title_.Text(LineupTeamTitle(teamName));
    const int count = std::min(Count(lineup), Count(rows_));
    // Goes through every row, not just the filled ones, so a shorter lineup leaves no old names
    // behind.
    for (int index = 0; index < Count(rows_); ++index) {
        const PlayerRef batter = index < count ? lineup[index] : nullptr;
        // The index may run past the end of the order: with nine batters, 13 marks row index 4,
        // the fifth batter. Testing batter first also avoids a modulo by zero when the lineup is
        // empty.
        const bool up = batter && index == PositiveModulo(battingIndex, count);
        const Color color = up ? Rgb(0x4ADCA0) : kWaiting;
        rows_[index].name.Bold(up).Tint(color);
        ShowName(rows_[index].name, batter ? batter->name : "",
                 batter ? fmt::format("{}. ", index + 1) : "");
        rows_[index].position.Text(batter ? ShownPlaces(batter->position) : "").Tint(color);
        rows_[index].average.Text(batter ? LiveAverageText(*batter, lines) : "").Tint(color);
    }
}

}  // namespace broadcast
