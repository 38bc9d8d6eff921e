/*
 * Builds the training page from six cards. One review of the squad supplies the personal and the
 * roster card, while the balance and intensity cards read the selected team's settings from the
 * simulation store. A click on a step of either scale stores the new index and builds the whole
 * page again, so no card is updated in place. The personal card leads on to the individual
 * training page. The mentoring and facilities cards show fixed text.
 */
#include <fmt/format.h>

#include <string>

#include "career/training/team_training.h"
#include "career/training/training_status.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "lobby/shell/kit/portrait.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/team/team_pages.h"
#include "office/clubhouse/training_overview.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Both scales use this count, but their spacing is written out for five steps: the last balance
// dot sits at 0.33 + 0.085 * 4 = 0.67, the end of its track. Another count needs new spacing and
// another colour below.
constexpr int kSettingSteps = 5;
constexpr Color kTrack = Color::Bytes(32, 48, 42);
constexpr Color kInsetFill = Color::Bytes(12, 26, 22, 220);
constexpr Color kIntensityColors[kSettingSteps] = {
    Color::Bytes(46, 96, 72), Color::Bytes(55, 135, 93), Color::Bytes(61, 180, 115), palette::kGood,
    Color::Bytes(122, 240, 173)};

// Top and bottom anchors are the same, so the thickness comes from the height alone.
void Divider(ui::Node card, float y) {
    card.AddPanel("Divider", palette::kBorder).Anchor(0.04f, y, 0.96f, y).Height(1);
}

// Takes up 0.22 of the card's width from its left edge. The two metrics start at 0.04 and 0.26, so
// they meet without overlapping.
void TrainingMetric(ui::Node card, const std::string& name, std::string_view arrow, int value,
                    std::string_view label, Color color, float left) {
    Text(card, name + "Arrow", arrow, Bold(38, color, ui::kCenter))
        .Anchor(left, 0.71f, left + 0.07f, 0.85f);
    Text(card, name + "Value", std::to_string(value), Bold(30))
        .Anchor(left + 0.08f, 0.765f, left + 0.22f, 0.86f);
    FitText(card, name + "Label", label, Bold(14, palette::kMuted))
        .Anchor(left + 0.08f, 0.71f, left + 0.22f, 0.765f);
}

std::string TrainingFocusText(const Trainee& trainee) {
    const std::string focus = fmt::format("{} · {}", trainee.player->position,
                                          Store::TrainingSummaryShortText(*trainee.player));
    // Rounded before the comparison, so the shown number and the warning agree: 59.7 counts as 60
    // and is shown as 60 %.
    const int fatigue = RoundToInt(trainee.fatigue);
    return fatigue < 60 ? focus
                        : fmt::format("{} · <color=#D4534E>피로 {}%</color>", focus, fatigue);
}

// Splits the progress from 0 to 100 over four slots of 25 points each, filled from left to right.
ui::Node TrainingProgressStrip(ui::Node row, const Trainee& trainee) {
    const ui::Node strip = Tile(row, "ProgressStrip", kInsetFill);
    Text(strip, "Caption", "진행도", Bold(12, palette::kMuted)).Anchor(0.07f, 0.5f, 0.93f, 0.95f);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float left = 0.07f + 0.235f * quarter;
        const ui::Node slot = strip.AddPanel("ProgressSlot", kTrack)
                                  .Rounded(2)
                                  .Anchor(left, 0.2f, left + 0.19f, 0.42f);
        // With a progress of 60 the first two slots are full, the third gets (60 - 50) / 25 = 0.4,
        // and the last is clamped from -0.6 to 0.
        const float share = Clamp01((trainee.progress - 25.0f * quarter) / 25.0f);
        // A share of 0.02 is half a point of progress; up to there the slot keeps its bare track
        // instead of a sliver of fill.
        if (share <= 0.02f) continue;
        // The fill turns red at a fatigue of 72, later than the fatigue note in the focus text,
        // which begins at 60.
        slot.AddPanel("Fill", trainee.fatigue >= 72.0f ? palette::kWarningRed : palette::kGood)
            .Rounded(2)
            .Anchor(0, 0, share, 1);
    }
    return strip;
}

void TrainingGrowthRow(ui::Node card, const Trainee& trainee, int index) {
    const PlayerData& player = *trainee.player;
    // Rows are 0.135 high and start 0.17 apart, which leaves a gap of 0.035. The card has room for
    // three: index 2 reaches from 0.24 down to 0.105, and index 3 would end below the card's edge.
    const float top = 0.58f - 0.17f * index;
    const Color shade =
        index % 2 == 0 ? Color::Bytes(13, 31, 27, 210) : Color::Bytes(17, 38, 33, 210);
    const ui::Node row = card.AddPanel("GrowthRow", shade)
                             .Rounded(kRowCorner)
                             .Anchor(0.04f, top - 0.135f, 0.96f, top);
    Portrait(row, player, 12, 42);
    Text(row, "Name", player.name, Bold(17))
        .Ellipsis()
        .Anchor(0, 0.48f, 0.6f, 0.9f)
        .Inset(66, 0, 0, 0);
    FitText(row, "Focus", TrainingFocusText(trainee), Plain(13, palette::kMuted))
        .Anchor(0, 0.12f, 0.6f, 0.48f)
        .Inset(66, 0, 0, 0);
    const std::string gain =
        fmt::format("{} {}%", Store::TrainingFocusLabel(player), RoundToInt(trainee.progress));
    FitText(row, "Gain", gain, Bold(13, palette::kGood, ui::kRight)).Anchor(0.6f, 0, 0.76f, 1);
    TrainingProgressStrip(row, trainee).Anchor(0.78f, 0.16f, 0.98f, 0.84f);
}

void TrainingPersonalPanel(ui::Node card, const TrainingOverview& overview) {
    // The card as a whole is the way to the individual training page.
    card.OnClick(ShowIndividualTraining);
    SectionTitle(card, "개인 훈련");
    TrainingMetric(card, "Improve", "↑", overview.improving, "선수 개선", palette::kGood, 0.04f);
    TrainingMetric(card, "Tired", "↓", overview.tired, "피로 위험", palette::kWarningRed, 0.26f);
    Divider(card, 0.68f);
    Text(card, "GrowthTitle", "주목할 만한 성장", Bold(17)).Anchor(0.04f, 0.59f, 0.96f, 0.67f);
    // The message fills the space of the rows, and the loop below then has nothing to do.
    if (overview.notableGrowth.empty()) {
        Text(card, "Empty", "훈련 대상 선수가 없습니다.", Plain(16, palette::kMuted, ui::kCenter))
            .Anchor(0, 0.1f, 1, 0.58f);
    }
    for (int i = 0; i < Count(overview.notableGrowth); ++i) {
        TrainingGrowthRow(card, overview.notableGrowth[i], i);
    }
}

/// The chosen step's name above a scale, and the names of its two ends, `reach` from the middle.
void LabelScale(ui::Node card, std::string_view chosen, std::string_view low, std::string_view high,
                float reach) {
    // The reach must clear the scale between the two end names. The balance card passes 0.23, so
    // its names stop at 0.27 and start at 0.73, outside the track from 0.33 to 0.67.
    Text(card, "Title", chosen, Bold(22, palette::kInk, ui::kCenter))
        .Anchor(0.2f, 0.56f, 0.8f, 0.74f);
    Text(card, "Low", low, Bold(15, palette::kMuted, ui::kRight))
        .Anchor(0.02f, 0.3f, 0.5f - reach, 0.5f);
    Text(card, "High", high, Bold(15, palette::kMuted)).Anchor(0.5f + reach, 0.3f, 0.98f, 0.5f);
}

// Makes the click action for one step of a setting. The team is looked up at the click, not when
// the button is built, and the value is stored before the page is rebuilt, so the new page shows
// it.
ui::Action Setter(void (*set)(int teamId, int index), int index) {
    return [set, index] {
        set(SelectedTeamId(), index);
        ShowTraining();
    };
}

// The dots divide the track into four equal parts of 0.085, so index 2 lies in the middle at 0.5.
void TrainingBalanceDots(ui::Node card, int active) {
    card.AddPanel("BalanceTrack", kTrack).Rounded(3).Anchor(0.33f, 0.4f, 0.67f, 0.4f).Height(6);
    for (int i = 0; i < kSettingSteps; ++i) {
        const Color rim =
            i == active ? Color::Bytes(180, 255, 216, 210) : Color::Bytes(145, 167, 156, 150);
        const ui::Node dot = Circle(card, "BalanceRadio", i == active ? palette::kGood : kTrack)
                                 .Outline(rim)
                                 .Anchor({0.33f + 0.085f * i, 0.4f})
                                 .Size(30, 30)
                                 .Hittable(true);
        MakeButton(dot, Setter(Store::SetTeamTrainingBalanceIndex, i));
        // A disc in the page's colour covers the middle of the other dots and leaves them as
        // rings, so the chosen one stands out as a solid dot.
        if (i != active) Circle(dot, "Inner", palette::kPage).Inset(8);
    }
}

void TrainingTeamPanel(ui::Node card) {
    SectionTitle(card, "팀 훈련");
    LabelScale(card, Store::TeamTrainingBalanceText(SelectedTeamId()), "수비", "공격", 0.23f);
    TrainingBalanceDots(card, Store::TeamTrainingBalanceIndex(SelectedTeamId()));
    Text(card, "Date", Store::CurrentDate().Format("M월 d일") + T(" 팀 훈련"),
         Plain(14, palette::kMuted, ui::kCenter))
        .Anchor(0, 0.08f, 1, 0.22f);
}

void TrainingIntensityChoice(ui::Node card, int index, bool selected) {
    // Slots are 0.09 wide and 0.13 apart. They run from 0.195 to 0.195 + 0.52 + 0.09 = 0.805,
    // which centres the five on the card.
    const float left = 0.195f + 0.13f * index;
    const ui::Node slot =
        Tile(card, "IntensitySlot", selected ? Color::Bytes(24, 54, 43, 245) : kInsetFill,
             selected ? palette::kGood : palette::kHomeCardBorder)
            .Anchor(left, 0.12f, left + 0.09f, 0.52f);
    MakeButton(slot, Setter(Store::SetTeamTrainingIntensityIndex, index));
    // The bar grows with the step and is never empty. Index 0 gives 0.18 * 0.84, about 0.15 of the
    // slot, and index 4 gives (0.82 + 0.18) * 0.84 = 0.84, which leaves the same margin of 0.08
    // above as below.
    const float height = (0.25f * index * 0.82f + 0.18f) * 0.84f;
    slot.AddPanel("Fill", kIntensityColors[index])
        .Rounded(3)
        .Anchor(0.14f, 0.08f, 0.86f, 0.08f + height);
}

void TrainingIntensityPanel(ui::Node card) {
    SectionTitle(card, "훈련 강도");
    LabelScale(card, Store::TeamTrainingIntensityText(SelectedTeamId()), "낮음", "높음", 0.34f);
    const int selected = Store::TeamTrainingIntensityIndex(SelectedTeamId());
    for (int i = 0; i < kSettingSteps; ++i) TrainingIntensityChoice(card, i, i == selected);
}

void TrainingRosterLine(ui::Node card, std::string_view mark, std::string_view label, int count,
                        int index) {
    // Lines are 0.19 high and 0.22 apart, so the third, index 2, ends at 0.28 - 0.19 = 0.09, just
    // above the card's bottom.
    const float top = 0.72f - 0.22f * index;
    const ui::Node line = card.AddGroup("RosterLine").Anchor(0.08f, top - 0.19f, 0.92f, top);
    const ui::Node icon = Tile(line, "Icon", kInsetFill).Pin(ui::kLeft, {}, {42, 42});
    Text(icon, "Mark", mark, Bold(18, palette::kGood, ui::kCenter));
    Text(line, "Label", fmt::format("{}\n{}", Colored(T(label), palette::kMuted), count), Bold(15))
        .Inset(56, 0, 0, 0);
}

void TrainingRosterPanel(ui::Node card, const TrainingOverview& overview) {
    SectionTitle(card, "선수단");
    TrainingRosterLine(card, "B", "야수", overview.hitters, 0);
    TrainingRosterLine(card, "P", "투수", overview.pitchers, 1);
    // Whoever does not pitch counts as a hitter, which leaves nobody over.
    TrainingRosterLine(card, "-", "기타", 0, 2);
}

// Reads no state: the card shows the same message and hint each time.
void TrainingMentoringPanel(ui::Node card) {
    SectionTitle(card, "멘토링");
    const ui::Node box = Tile(card, "MentoringBox", kInsetFill).Anchor(0.08f, 0.1f, 0.92f, 0.7f);
    FitText(box, "Title", "멘토링 그룹이 없습니다", Bold(16, palette::kInk, ui::kCenter))
        .Anchor(0.05f, 0.55f, 0.95f, 0.82f);
    Text(box, "Hint", "베테랑과 유망주를 묶으면 성장 보너스를 받습니다.",
         Plain(13, palette::kMuted, ui::kTop))
        .Wrap()
        .Anchor(0.1f, 0.08f, 0.9f, 0.5f);
}

void TrainingFacilitiesPanel(ui::Node card) {
    SectionTitle(card, "훈련 시설");
    Text(card, "Grade", "최상", Bold(30)).Anchor(0.04f, 0.42f, 0.5f, 0.7f);
    Text(card, "Stars", "★★★★★", Bold(28, palette::kGold, ui::kRight))
        .Anchor(0.5f, 0.42f, 0.96f, 0.7f);
    Divider(card, 0.36f);
    FitText(card, "Note", "훈련 효율과 회복 안정성에 보너스를 제공합니다.",
            Plain(15, palette::kMuted))
        .Anchor(0.04f, 0.1f, 0.96f, 0.3f);
}

}  // namespace

void ShowTraining() {
    const ui::Node page =
        BeginPage(page_id::kTraining, "훈련", "선수 성장 계획 / 팀 훈련 / 훈련 강도");
    // Taken once for each build, so the personal and the roster card show figures from the same
    // review.
    const TrainingOverview overview = ReviewTraining();
    const auto card = [page](std::string_view name) {
        return Card(page, name, palette::kGlassStrong);
    };
    TrainingPersonalPanel(card("TrainingPersonal").Anchor(0.025f, 0.38f, 0.49f, 0.96f), overview);
    TrainingTeamPanel(card("TrainingTeam").Anchor(0.515f, 0.69f, 0.975f, 0.96f));
    TrainingIntensityPanel(card("TrainingIntensity").Anchor(0.515f, 0.38f, 0.975f, 0.66f));
    TrainingRosterPanel(card("TrainingRoster").Anchor(0.025f, 0.04f, 0.245f, 0.34f), overview);
    TrainingMentoringPanel(card("TrainingMentoring").Anchor(0.27f, 0.04f, 0.49f, 0.34f));
    TrainingFacilitiesPanel(card("TrainingFacilities").Anchor(0.515f, 0.04f, 0.975f, 0.34f));
}

}  // namespace FreshLobbyRuntime
