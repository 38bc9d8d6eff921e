/*
 * Shows one club's batting or pitching lines of a finished game as a scrollable table, with tabs
 * for club and kind. A tab press runs BoxScoreTabs::Show, which clears its area, picks and sorts
 * the lines, turns them into a StatTable of ready text and draws that row by row. Tables are
 * filled column by column but drawn by row, so the line list must stay the same, in the same
 * order, from the table's constructor to its last added column.
 */
#include "match_screen/result/box_score.h"

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "match_screen/widgets.h"
#include "season/competition/player_records.h"
#include "ui/scroll_view.h"

namespace broadcast {
namespace {

using Batting = GameBattingLineRecord;
using Pitching = GamePitchingLineRecord;

constexpr Color kRestingTab = Rgb(0x162B24);

struct StatRow {
    // One cell per entry of StatTable::widths, in the same order; the drawing code indexes both
    // with one column number.
    std::vector<std::string> cells;
    bool substitute = false;
};

/// The first row holds the headings and the last one the totals.
struct StatTable {
    // Fractions of the row's width, which should add up to 1 to fill the row.
    std::vector<float> widths;
    std::vector<StatRow> rows;

    /// Starts with the names, in a column of that width.
    template <class Line>
    StatTable(const std::vector<Line>& lines, const char* heading, float width)
        : rows(lines.size() + 2) {
        AddColumn(lines, heading, width, "합계", [](const Line& line) {
            return fmt::format("{}  <color=#8CA398>{}</color>", line.playerName,
                               ShownPlaces(line.position));
        });
    }

    // Appends one cell to each row, which keeps the rows as long as widths. Line i goes to row i +
    // 1, below the headings. The list must be as long as the one given to the constructor: with
    // nine lines there are eleven rows, and a tenth line would write into the totals.
    template <class Line, class CellText>
    void AddColumn(const std::vector<Line>& lines, const char* heading, float width,
                   std::string total, CellText text) {
        widths.push_back(width);
        rows.front().cells.emplace_back(heading);
        for (int index = 0; index < Count(lines); ++index)
            rows[index + 1].cells.push_back(text(lines[index]));
        rows.back().cells.push_back(std::move(total));
    }

    // number may be a pointer to a member or a callable, hence std::invoke. The total is the sum
    // of the same number over the lines.
    template <class Line, class Number>
    void AddCounts(const std::vector<Line>& lines, const char* heading, float width,
                   Number number) {
        AddColumn(lines, heading, width, std::to_string(Sum(lines, number)),
                  [&](const Line& line) { return std::to_string(std::invoke(number, line)); });
    }

    // The headings and the totals exist even for an empty list, so two rows mean no lines.
    bool HasLines() const { return rows.size() > 2; }
};

template <class Line>
std::vector<Line> LinesForTeam(const std::vector<Line>& lines, int teamId) {
    // The player id settles ties in order, so the result does not depend on how the record was
    // stored.
    return SortedBy(Filter(lines, [teamId](const Line& line) { return line.teamId == teamId; }),
                    [](const Line& line) { return std::pair(line.order, line.playerId); });
}

/// The batters in batting order, each substitute under the man he replaced; those whose slot is
/// not known, as in older records, after them in the order they came in.
std::vector<Batting> BattingOrderForTeam(const std::vector<Batting>& lines, int teamId) {
    // Sorts by slot alone and relies on SortedBy keeping equal keys in their incoming order: two
    // men in slot 4 stay in the order LinesForTeam gave them. A slot of 0 or less becomes the
    // largest int and sinks to the end.
    return SortedBy(LinesForTeam(lines, teamId), [](const Batting& line) {
        return line.battingSlot > 0 ? line.battingSlot : std::numeric_limits<int>::max();
    });
}

StatTable BuildGameBattingTable(const std::vector<Batting>& lines) {
    static constexpr std::pair<const char*, int Batting::*> kCounts[] = {
        {"타수", &Batting::atBats},
        {"득점", &Batting::runs},
        {"안타", &Batting::hits},
        {"2B", &Batting::doubles},
        {"3B", &Batting::triples},
        {"HR", &Batting::homeRuns},
        {"타점", &Batting::rbi},
        {"BB", &Batting::walks},
        {"HBP", &Batting::hitByPitch},
        {"희번", &Batting::sacrificeHits},
        {"희비", &Batting::sacrificeFlies},
        {"도루", &Batting::steals},
    };
    StatTable table(lines, "타자", 0.25f);
    // Twelve counts at 0.0625 take 0.75, which with the name column's 0.25 fills the row exactly.
    // Adding a count means narrowing the columns.
    for (const auto& [heading, count] : kCounts) table.AddCounts(lines, heading, 0.0625f, count);
    for (int index = 0; index < Count(lines); ++index)
        table.rows[index + 1].substitute = lines[index].enteredAsSubstitute;
    return table;
}

// The decisions are tested separately, so a line with both a win and a save reads "승/세".
std::string GamePitcherDecisionText(const Pitching& line) {
    std::vector<std::string> decisions;
    if (line.wins > 0) decisions.emplace_back("승");
    if (line.losses > 0) decisions.emplace_back("패");
    if (line.saves > 0) decisions.emplace_back("세");
    if (line.holds > 0) decisions.emplace_back("홀");
    return Join(decisions, "/");
}

StatTable BuildGamePitchingTable(const std::vector<Pitching>& lines) {
    using SeasonSimulationStore::InningsText;
    // The widths again add up to 1: 0.3 for the names, five columns of 0.09, then 0.1, 0.08 and
    // 0.07.
    StatTable table(lines, "투수", 0.3f);
    // The total adds outs and formats the sum afterwards, because innings texts cannot be added: 5
    // and 4 outs make 9, three full innings.
    table.AddColumn(lines, "이닝", 0.09f, InningsText(Sum(lines, &Pitching::outs)),
                    [](const Pitching& line) { return InningsText(line.outs); });
    table.AddCounts(lines, "피안타", 0.09f, &Pitching::hitsAllowed);
    table.AddCounts(lines, "자책", 0.09f, &Pitching::earnedRuns);
    table.AddCounts(lines, "4사구", 0.1f,
                    [](const Pitching& line) { return line.walks + line.hitByPitch; });
    table.AddCounts(lines, "삼진", 0.09f, &Pitching::strikeouts);
    table.AddCounts(lines, "피홈런", 0.09f, &Pitching::homeRunsAllowed);
    table.AddCounts(lines, "폭투", 0.08f, &Pitching::wildPitches);
    table.AddColumn(lines, "결정", 0.07f, "", GamePitcherDecisionText);
    return table;
}

void BuildGameStatRow(ui::Node list, const StatTable& table, int index) {
    const bool header = index == 0;
    // Relies on the totals being the last row, as StatTable lays them out.
    const bool total = index == Count(table.rows) - 1;
    const Color stripe = Rgb(index % 2 == 1 ? 0x0A1713 : 0x0E1E19);
    const Color fill = header ? Rgb(0x18372C) : (total ? Rgb(0x1C4533) : stripe);
    const ui::Node row =
        list.AddPanel(header ? "Header" : fmt::format("Row_{}", index - 1), fill).Height(40);

    float x = 0.0f;
    for (int column = 0; column < Count(table.widths); ++column) {
        const ui::TextStyle style{header ? 14.0f : 15.0f, header ? Rgb(0x8EB2A1) : kWhite,
                                  header || total, column == 0 ? ui::kLeft : ui::kCenter};
        // The cell is inset by 0.008 on both sides, while x moves on by the full width so the
        // columns stay aligned between rows.
        Text(row, fmt::format("Cell_{}", column), table.rows[index].cells[column], style,
             {x + 0.008f, 0, x + table.widths[column] - 0.008f, 1});
        x += table.widths[column];
    }
    if (table.rows[index].substitute) {
        row.AddImage("SubstitutionIcon", ui::LoadPicture("UI/Generated/substitution_icon"))
            .Pin(ui::kLeft, {9, 0}, {18, 18})
            .KeepAspect();
        // Makes room for the icon at the left edge. Cell_0 is created in the loop above, so this
        // has to come after it.
        row.Child("Cell_0").Inset(22, 0, 0, 0);
    }
}

void BuildGameStatTable(ui::Node parent, const StatTable& table) {
    // Without this check an empty list would show a table of headings and zero totals.
    if (!table.HasLines()) {
        Text(parent, "Empty", "이 경기의 개인 기록이 저장되지 않았습니다.",
             Bold(16, kSage, ui::kCenter));
        return;
    }
    const ui::Node list =
        ui::MakeScrollView(parent.AddPanel("Viewport", Rgb(0x070F0D)), {.wheelStep = 26})
            .Content()
            .Column({.spacing = 2});
    for (int index = 0; index < Count(table.rows); ++index) BuildGameStatRow(list, table, index);
}

/// The tabs, and the table that they select.
class BoxScoreTabs {
public:
    // Keeps its own copy of the result because the tabs read it on later presses, and opens on the
    // home club's batting.
    BoxScoreTabs(ui::Node area, GameResultCard result) : area_(area), result_(std::move(result)) {
        Show(result_.homeTeamId, true);
    }

private:
    // Clears the area and draws both tab rows and the table anew. A club tab keeps the current
    // kind of table and a table tab keeps the current club, since the buttons capture the other
    // choice by value.
    void Show(int teamId, bool batting) {
        area_.DestroyChildren();
        const auto addClubTab = [&](int id, std::string_view name, float x) {
            Button(area_, fmt::format("TeamTab_{}", id), name,
                   Bold(17, id == teamId ? kOnMint : kWhite), id == teamId ? kMint : kRestingTab,
                   {x, 0.835f, x + 0.45f, 0.905f}, [this, id, batting] { Show(id, batting); });
        };
        addClubTab(result_.homeTeamId, result_.homeName, 0.04f);
        addClubTab(result_.awayTeamId, result_.awayName, 0.51f);

        const auto addTableTab = [&](bool showsBatting, std::string_view name,
                                     std::string_view label, float x) {
            Button(area_, name, label, Bold(15),
                   showsBatting == batting ? Rgb(0x306F52) : kRestingTab,
                   {x, 0.755f, x + 0.21f, 0.815f},
                   [this, teamId, showsBatting] { Show(teamId, showsBatting); });
        };
        addTableTab(true, "BattingTab", "타자 기록", 0.04f);
        addTableTab(false, "PitchingTab", "투수 기록", 0.26f);

        // Dereferenced without a check, so the result must have a record; BuildGameResultOverlay
        // tests for that before it builds the panel.
        const GameResultRecord& record = *result_.record;
        BuildGameStatTable(
            area_.AddGroup("Table").Anchor(0.04f, 0.055f, 0.96f, 0.73f),
            batting ? BuildGameBattingTable(BattingOrderForTeam(record.battingLines, teamId))
                    : BuildGamePitchingTable(LinesForTeam(record.pitchingLines, teamId)));
    }

    ui::Node area_;
    GameResultCard result_;
};

}  // namespace

ui::Node BuildGameDetailsPanel(ui::Node parent, const GameResultCard& result, ui::Action onBack) {
    const ui::Node panel =
        Panel(parent, "GameDetailsPanel", Rgb(0x08120F), {0.1f, 0.06f, 0.9f, 0.94f})
            .Rounded(14)
            .Outline(Rgb(0x1F3A30));
    Text(panel, "Title", "경기 기록", Bold(25), {0.04f, 0.92f, 0.55f, 0.98f});
    Button(panel, "BackButton", "닫기", Bold(15), Rgb(0x19362C), {0.88f, 0.925f, 0.96f, 0.975f},
           std::move(onBack))
        .Navigable(true);
    // The tab buttons hold a pointer to the BoxScoreTabs object after this function returns, so it
    // is attached to the panel rather than made a local. It gets a group of its own because Show
    // destroys what is in its area, which must not include the title and the back button.
    panel.Attach<BoxScoreTabs>(panel.AddGroup("Tabs"), result);
    return panel;
}

}  // namespace broadcast
