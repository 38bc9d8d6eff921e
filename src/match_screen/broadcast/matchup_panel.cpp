/*
 * Shows the current pitcher and batter, and keeps a tally of the day for every batter by player
 * id. Show selects whose day is on display, and the Record methods add to any batter's day and
 * then redraw the selected one. A batter who comes up again thus finds his earlier results.
 * Stamina is separate: Show leaves the bar alone, so a change of pitcher also needs a call to
 * ShowStamina.
 */
#include "match_screen/broadcast/matchup_panel.h"

#include <initializer_list>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "match/field/field_view.h"
#include "match_screen/widgets.h"
#include "season/competition/player_records.h"

namespace broadcast {
namespace {

// Picks a text colour by how the label begins, so words after the result do not matter. Home runs,
// doubles and triples are gold, singles and sacrifices green, walks and hit batters pale, and
// everything else grey. The result is a hex string because it goes into a colour tag.
const char* LabelColor(std::string_view label) {
    const auto beginsWith = [label](std::initializer_list<std::string_view> starts) {
        return Any(starts, [label](std::string_view start) { return label.starts_with(start); });
    };
    if (beginsWith({"홈런", "2루타", "3루타"})) return "#EEC24B";
    if (beginsWith({"안타", "희생"})) return "#4AE38E";
    return beginsWith({"볼넷", "사구"}) ? "#DCE8E2" : "#8CA398";
}

}  // namespace

MatchupPanel::MatchupPanel(ui::Node panel) {
    constexpr Color kQuiet = Rgb(0x93A8A3, 225);
    constexpr Color kRule = Rgb(0x3E534E, 145);
    Panel(panel, "LeftAccent", Rgb(0x36C493, 210), {0, 0, 0.018f, 1});

    pitcherRole_ =
        Text(panel, "PLabel", "선발 투수", Bold(12, Rgb(0x65B99F, 225)), {0.07f, 0.95f, 1, 0.985f});
    pitcherName_ =
        Text(panel, "PName", "-", Bold(18, Rgb(0xE8F1ED)), {0.07f, 0.885f, 0.72f, 0.95f});
    pitches_ = Text(panel, "PPitches", "0구", Bold(15, Rgb(0x64D282), ui::kRight),
                    {0.72f, 0.885f, 0.95f, 0.95f});
    Text(panel, "StaminaLabel", "체력", Bold(12, kQuiet), {0.07f, 0.82f, 0.22f, 0.88f});
    const ui::Node bar =
        Panel(panel, "PitcherStaminaBar", Rgb(0x303C3B, 235), {0.23f, 0.842f, 0.75f, 0.858f})
            .Rounded(4);
    staminaFill_ = Panel(bar, "Fill", kWhite).Rounded(4);
    staminaPercent_ = Text(panel, "StaminaPercent", "", Bold(12, kWhite, ui::kRight),
                           {0.77f, 0.82f, 0.95f, 0.88f});
    // Gives the bar and its percentage a full starting state. Both nodes must already have been
    // created.
    ShowStamina(1.0f);
    Panel(panel, "Sep1", kRule, {0.06f, 0.79f, 0.96f, 0.792f});

    Text(panel, "BLabel", "현재 타자", Bold(12, Rgb(0xD5A957, 225)), {0.07f, 0.74f, 1, 0.775f});
    batterName_ = Text(panel, "BName", "-", Bold(18, Rgb(0xF6E8C7)), {0.07f, 0.675f, 0.72f, 0.74f});
    average_ = Text(panel, "BAvg", ".000", Bold(15, Rgb(0xDCBE32), ui::kRight),
                    {0.72f, 0.675f, 0.95f, 0.74f});
    today_ =
        Text(panel, "BToday", "0타수 0안타", Plain(13, kQuiet), {0.07f, 0.635f, 0.95f, 0.675f});
    results_ = panel.AddText("BResults", "", Bold(12, kQuiet, ui::kTopLeft))
                   .Anchor(0.07f, 0.555f, 0.95f, 0.628f)
                   .Wrap()
                   .Ellipsis();
    Panel(panel, "Sep2", kRule, {0.06f, 0.548f, 0.96f, 0.55f});
}

void MatchupPanel::Show(const PlayerRef& pitcher, const PlayerRef& batter, int pitchCount,
                        bool starterPitching) {
    pitcherRole_.Text(starterPitching ? "선발 투수" : "구원 투수");
    pitcherName_.Text(NameOf(pitcher));
    pitches_.Text(fmt::format("{}구", pitchCount));
    batterName_.Text(NameOf(batter));
    // With no batter the id becomes -1, whose day stays empty as long as nothing is recorded under
    // that id.
    currentBatterId_ = batter ? batter->id : -1;
    ShowBatterDay();
}

void MatchupPanel::ShowStamina(float ratio) const {
    // The clamp keeps the fill inside its bar, as the ratio is used directly as the right anchor.
    ratio = Clamp01(ratio);
    staminaFill_.Anchor(0, 0, ratio, 1).Tint(StaminaColor(ratio));
    staminaPercent_.Text(PercentText(ratio)).Tint(StaminaColor(ratio));
}

// Counts an at bat but adds no label, and RecordLabel does the reverse. A result can therefore be
// listed without changing the at bats, and one that needs both takes both calls.
void MatchupPanel::RecordAtBat(int batterId, bool hit) {
    BatterDay& day = days_[batterId];
    ++day.atBats;
    if (hit) ++day.hits;
    ShowBatterDay();
}

void MatchupPanel::RecordLabel(int batterId, std::string_view label) {
    // The tag is stored with the label, so the line can mix colours: a home run is kept as
    // <color=#EEC24B>홈런</color>.
    days_[batterId].labels.push_back(fmt::format("<color={}>{}</color>", LabelColor(label), label));
    ShowBatterDay();
}

void MatchupPanel::ShowBatterDay() {
    // Indexing the map creates an empty day for a batter seen for the first time, which is why
    // this method is not const. His line then reads 0 for 0 with no results.
    const BatterDay& day = days_[currentBatterId_];
    // The average comes from today's hits and at bats alone.
    average_.Text(SeasonSimulationStore::AverageText(day.hits, day.atBats));
    today_.Text(fmt::format("오늘 {}타수 {}안타", day.atBats, day.hits));
    results_.Text(Join(day.labels, "  "));
}

}  // namespace broadcast
