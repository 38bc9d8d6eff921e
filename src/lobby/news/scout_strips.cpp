/*
 * Draws strips about one player for a news panel: the scouting grade with its ability dots, and a
 * line with the season's record. Both strips place themselves by anchors between 0.28 and 0.96 of
 * the panel's width, so their edges line up. The grade's colour comes from ScoutGradeColor, which
 * other displays of a grade can share.
 */
#include "lobby/news/scout_strips.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/shell/kit/widgets.h"
#include "office/statistics/rate_statistics.h"
#include "season/competition/player_records.h"

namespace FreshLobbyRuntime {
namespace {

std::string NewsSeasonRecordText(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    // Counts outs and not innings, so a single out is enough for a pitching line. A pitcher
    // without one falls through to the sentence for an empty season, and never gets a batting
    // line.
    if (player.IsPitcher() && line.outsPitched > 0) {
        return fmt::format("{}{}{}{}{}  {}{}{}  WAR {}", line.wins, T("승 "), line.losses,
                           T("패  ERA "), SeasonSimulationStore::EraText(player),
                           SeasonSimulationStore::InningsText(player), T("이닝  탈삼진 "),
                           line.strikeouts, WarText(PitcherWarValue(player)));
    }
    // Decided by at-bats, so a hitter who has only walked so far still counts as having no record.
    if (player.IsPitcher() || line.atBats <= 0) return T("아직 이번 시즌 기록이 없습니다.");
    return fmt::format("{}{}{}{}{}{}{}{}  OPS {}  WAR {}", T("타율 "),
                       SeasonSimulationStore::AverageText(player), T("  홈런 "), line.homeRuns,
                       T("  타점 "), line.rbi, T("  도루 "), line.steals, OpsText(line),
                       WarText(HitterWarValue(player)));
}

}  // namespace

Color ScoutGradeColor(std::string_view grade) {
    // Grades and colours are paired by position: "C" is at index 2 and takes the third colour. A
    // grade added to one list needs its colour at the same place in the other. Text that matches
    // no entry, such as an empty grade, gets the muted colour.
    constexpr std::string_view kGrades[] = {"A", "B", "C", "D", "E", "F"};
    constexpr std::uint32_t kColors[] = {0x43E089, 0x84DC5F, 0xDFD54F,
                                         0xEE9F43, 0xE85E46, 0xBE303D};
    const int index = IndexOf(kGrades, grade);
    return index < 0 ? palette::kMuted : Color::Hex(kColors[index]);
}

void NewsScoutMetrics(ui::Node panel, const ScoutReport& report) {
    const Color color = ScoutGradeColor(report.grade);
    Text(Tile(panel, "NewsGrade", palette::kHomeRowB, color).Anchor(0.28f, 0.5f, 0.49f, 0.58f),
         "Grade", report.grade, Bold(30, color, ui::kCenter));
    const ui::Node dots = Tile(panel, "NewsDots", palette::kHomeRowB, palette::kBorder)
                              .Anchor(0.51f, 0.5f, 0.96f, 0.58f);
    // The accuracy belongs to a named scout, so without a name both are left out. With an accuracy
    // of 70 the label ends in "신뢰도 70".
    const std::string label = report.scoutName.empty()
                                  ? T("수행능력")
                                  : fmt::format("{}{}{}{}", T("수행능력 / "), report.scoutName,
                                                T(" / 신뢰도 "), report.accuracy);
    FitText(dots, "DotsLabel", label, Bold(13, palette::kMuted))
        .Anchor(0.0f, 0.0f, 0.54f, 1.0f)
        .At(14, 0);
    // Starts at 0.56, just after the label's end at 0.54, so a long scout's name shrinks within
    // its own part instead of running into the dots.
    AbilityDots(dots, report.playerDots).Anchor(0.56f, 0.28f, 0.96f, 0.72f);
}

void NewsSeasonRecordCard(ui::Node panel, const PlayerData& player) {
    const ui::Node strip =
        Tile(panel, "NewsSeasonRecord", palette::kHomeRowB).Anchor(0.28f, 0.05f, 0.96f, 0.115f);
    Text(strip, "Title", "시즌 기록", Bold(12, palette::kGood))
        .Anchor(0.0f, 0.0f, 0.18f, 1.0f)
        .Inset(14, 0, 4, 0);
    FitText(strip, "Body", NewsSeasonRecordText(player), Plain(12, palette::kMuted))
        .Anchor(0.18f, 0.0f, 1.0f, 1.0f)
        .Inset(2, 0, 14, 0);
}

}  // namespace FreshLobbyRuntime
