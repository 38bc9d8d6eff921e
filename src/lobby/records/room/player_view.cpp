/*
 * Builds the player view of the records room: the selected club's players on the left, and on the
 * right one player's career totals and yearly lines. The chosen player's id lives in the page
 * state. A click on a row stores the new id and shows the room again, and the rebuilt view reads
 * it back to pick both the highlighted row and the detail. Column tables pair a caption with a
 * function that turns a record into text, so batters and pitchers go through the same drawing
 * code.
 */
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/lists.h"
#include "core/number_text.h"
#include "data/records/player_data.h"
#include "lobby/records/records_pages.h"
#include "lobby/records/room/records_kit.h"
#include "lobby/records/room/records_views.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "office/records/player_careers.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using Line = PlayerSeasonRecord;

// The initial 0 needs no special case: an id that is not in the list falls back to the first
// player.
struct ChosenPlayer {
    int recordsPlayerId = 0;
};

// The label is only a view, so it has to point at text that outlives the table, as the literals
// below do.
struct StatColumn {
    std::string_view label;
    std::string (*text)(const Line&);
};

// The field is a template argument, not a captured value, so each use is a plain function that
// fits StatColumn::text.
template <int Line::*count>
std::string CountText(const Line& line) {
    return std::to_string(line.*count);
}

// The cast keeps the fraction: 45 hits in 150 at-bats give 0.3, where integer division would give
// 0. Without at-bats the fixed text avoids a division by zero.
std::string PlayerRecordAverage(const Line& line) {
    return line.atBats > 0 ? FormatNumber(static_cast<float>(line.hits) / line.atBats, "0.000")
                           : ".000";
}

std::string PlayerRecordInnings(const Line& line) {
    return Store::InningsText(line.outsPitched);
}

std::string PlayerRecordEra(const Line& line) {
    return Store::EraText(line.earnedRuns, line.outsPitched);
}

std::string WinsAndLosses(const Line& line) {
    return fmt::format("{}-{}", line.wins, line.losses);
}

// Used for both the career totals and the yearly rows. The choice between this and a pitching
// table is made with ?: on the arrays themselves, which works only while they have the same
// length, now six.
constexpr StatColumn kBatting[] = {
    {"경기", CountText<&Line::games>}, {"타율", PlayerRecordAverage},
    {"안타", CountText<&Line::hits>},  {"홈런", CountText<&Line::homeRuns>},
    {"타점", CountText<&Line::rbi>},   {"도루", CountText<&Line::steals>},
};
constexpr StatColumn kPitchingCareer[] = {
    {"등판", CountText<&Line::pitcherGames>},
    {"승-패", WinsAndLosses},
    {"세이브", CountText<&Line::saves>},
    {"홀드", CountText<&Line::holds>},
    {"이닝", PlayerRecordInnings},
    {"평균자책", PlayerRecordEra},
};
// Yearly rows show strikeouts where the career totals show holds.
constexpr StatColumn kPitchingSeason[] = {
    {"등판", CountText<&Line::pitcherGames>},
    {"승-패", WinsAndLosses},
    {"세이브", CountText<&Line::saves>},
    {"이닝", PlayerRecordInnings},
    {"ERA", PlayerRecordEra},
    {"탈삼진", CountText<&Line::strikeouts>},
};
// Year, club and six figures, adding up to 1. The yearly tables therefore need exactly six stat
// columns.
constexpr float kYearWidths[] = {0.10f, 0.24f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f};

void AddPlayerRow(ui::Node slot, const RecordBookEntry& player, int index) {
    const bool selected = player.playerId == PageState<ChosenPlayer>().recordsPlayerId;
    const ui::Node row = slot.AddPanel(fmt::format("PlayerRow{}", player.playerId),
                                       selected ? kRecordsSelected : RecordRowShade(index));
    FitText(row, "Name", player.name, Bold(17)).Inset(18, 0, 80, 0);
    Text(row, "Position", player.position,
         Plain(15, selected ? palette::kInk : palette::kMuted, ui::kRight))
        .Inset(0, 0, 22, 0);
    // The handler keeps the id and not the entry, which is only a reference here. The id must be
    // stored before the room is shown, because the new page reads it while building.
    MakeButton(row.Rounded(kRowCorner), [id = player.playerId] {
        PageState<ChosenPlayer>().recordsPlayerId = id;
        ShowRecordsRoom();
    });
}

// Divides the panel evenly among the columns, so the number of boxes follows the table that is
// passed in.
void BuildCareerTotals(ui::Node panel, const Line& career, std::span<const StatColumn> columns) {
    panel.Row({.share = true});
    for (const StatColumn& column : columns) {
        const ui::Node box = panel.AddGroup("Total");
        FitText(box, "Label", column.label, Plain(15, palette::kMuted, ui::kCenter))
            .TopStrip(14, 26);
        FitText(box, "Value", column.text(career), Bold(28, palette::kInk, ui::kCenter))
            .BottomStrip(14, 44);
    }
}

/// A player without a club reads here as he does everywhere else.
std::string SeasonClubName(const PlayerSeasonArchiveRecord& season) {
    if (season.teamId > 0) return GetTeamName(season.teamId);
    // A season without a club borrows the player's present wording only if he has no club now
    // either. If he has since joined one, the result is "-", so that his new club is not shown for
    // the old season. An unknown player gives "-" as well.
    const PlayerRef player = PlayerByAnyId(season.playerId);
    return player && player->team_id <= 0 ? PlayerClubName(*player) : "-";
}

void BuildPlayerYearRows(ui::Node area, const std::vector<PlayerSeasonArchiveRecord>& seasons,
                         std::span<const StatColumn> columns) {
    std::vector<std::string> titles{"연도", "팀"};
    // The titles are built from the same columns as the cells below, which keeps header and
    // figures in step. emplace_back is needed because a string_view does not turn into a string
    // implicitly.
    for (const StatColumn& column : columns) titles.emplace_back(column.label);
    // The callback copies the seasons, but the span copies only a pointer and a length, so
    // `columns` must refer to one of the static tables above.
    AddTable(area, "YearViewport", kYearWidths, titles)
        .Rows(Count(seasons), 44, 4, [seasons, columns](ui::Node slot, int i) {
            std::vector<std::string> cells{std::to_string(seasons[i].year),
                                           SeasonClubName(seasons[i])};
            for (const StatColumn& column : columns)
                cells.push_back(column.text(seasons[i].record));
            AddTableRow(slot, "YearRow", i, kYearWidths, cells);
        });
}

void BuildPlayerRecordDetail(ui::Node view, const RecordBookEntry& player) {
    const bool pitcher = Positions::IsPitcher(player.position);
    const std::vector<PlayerSeasonArchiveRecord> seasons = PlayerSeasonLines(player.playerId);
    const ui::Node body =
        CardBody(RecordsCard(view, "PlayerRecordDetail", {0.32f, 0, 0.68f, 1}, player.name,
                             fmt::format("{} · {}시즌", player.position, seasons.size())));
    BuildCareerTotals(Tile(body, "CareerTotals", RecordRowShade(0)).TopStrip(0, 100),
                      Store::PlayerCareerRecord(player.playerId, true),
                      pitcher ? kPitchingCareer : kBatting);
    // The inset of 116 leaves a gap of 16 under the totals, which take the top 100.
    BuildPlayerYearRows(body.AddGroup("Seasons").Inset(0, 0, 0, 116), seasons,
                        pitcher ? kPitchingSeason : kBatting);
}

}  // namespace

void BuildPlayerCareerRecords(ui::Node view) {
    const ui::Node card =
        RecordsCard(view, "PlayerRecordList", {0, 0, 0.32f, 1}, "선수", GetTeamName());
    const std::vector<RecordBookEntry> players = RecordBookPlayers(SelectedTeamId());
    // Leaves before front() is called on an empty list. The stored id stays as it was, and no
    // detail card is built.
    if (players.empty()) {
        AddEmptyText(card, "표시할 선수 기록이 없습니다.");
        return;
    }

    // A reference into the page state, so the assignment below is what AddPlayerRow() reads.
    int& chosenId = PageState<ChosenPlayer>().recordsPlayerId;
    const RecordBookEntry* chosen =
        FindWhere(players, [&](const auto& player) { return player.playerId == chosenId; });
    // The stored id can be missing from this list, for instance after another club was selected.
    // The first player then takes over, and his id is written back before the rows are built, so
    // that the highlight matches the detail.
    if (!chosen) chosen = &players.front();
    chosenId = chosen->playerId;

    ui::MakeScrollView(CardBody(card).Name("Viewport"))
        .Rows(Count(players), 48, 4,
              [players](ui::Node slot, int i) { AddPlayerRow(slot, players[i], i); });
    BuildPlayerRecordDetail(view, *chosen);
}

}  // namespace FreshLobbyRuntime
