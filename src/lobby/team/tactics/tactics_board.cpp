/*
 * Builds the tactics page: section tabs, a ballpark with markers, a panel of choices and the
 * coach's verdict. The choices come from constant tables of settings, which pair a title and
 * options with functions that read and write the tactics. A click stores changed tactics for the
 * selected team and refreshes the page, which draws itself anew from the store. The page state
 * holds the open section and two things for the next drawing: the tactics last shown, where the
 * markers start, and a play demonstration waiting to run.
 */
#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/lists.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/team/tactics/tactics_field.h"
#include "lobby/team/team_pages.h"
#include "lobby/team/team_tabs.h"
#include "office/clubhouse/tactics_advice.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kSelectedInk = Color::Bytes(7, 22, 16);

struct BoardState {
    int tacticsSection = 0;
    /// As last drawn, so that the fielders can slide from there.
    std::optional<TeamTacticsData> lastPreviewTactics;
    // Set by a choice and taken out by the next drawing of the field, so a demonstration runs once
    // and not on every refresh.
    TacticsDemo pendingTacticsDemo = TacticsDemo::None;
};

/// One setting of the tactics, seen as a choice among a few levels.
struct Setting {
    std::string_view title;
    std::span<const std::string_view> options;
    // Plain function pointers, so the lambdas given here cannot capture anything. That is why the
    // helpers below take the field as a template argument.
    int (*read)(const TeamTacticsData&);
    void (*write)(TeamTacticsData&, int option);
    TacticsDemo demo = TacticsDemo::None;
};

// For fields whose stored value is itself the option's index. The labels must therefore follow the
// field's values in order, starting from 0.
template <auto field>
constexpr Setting LevelSetting(std::string_view title, std::span<const std::string_view> options) {
    return {title, options,
            [](const TeamTacticsData& tactics) { return static_cast<int>(tactics.*field); },
            [](TeamTacticsData& tactics, int option) {
                // `decltype` of this expression is a reference, which has to be stripped to get
                // the type to cast to. The cast lets the same helper serve enums and whole
                // numbers.
                tactics.*field = static_cast<std::remove_cvref_t<decltype(tactics.*field)>>(option);
            }};
}

constexpr std::string_view kMentalities[] = {"매우 신중", "신중", "균형", "적극", "초공격"};
constexpr std::string_view kFrequencies[] = {"드물게", "보통", "자주"};
constexpr std::string_view kOutfieldDepths[] = {"얕게", "보통", "깊게"};
constexpr std::string_view kInfieldDepths[] = {"전진", "보통", "후진"};
constexpr std::string_view kHooks[] = {"빠르게", "보통", "늦게"};

// For fields that store a frequency on a scale of its own, converted to and from an index. The two
// conversions must agree: an option that did not read back as its own index would leave another
// button marked.
template <int TeamTacticsData::*field>
constexpr Setting FrequencySetting(std::string_view title, TacticsDemo demo) {
    return {title, kFrequencies,
            [](const TeamTacticsData& tactics) { return FrequencyIndex(tactics.*field); },
            [](TeamTacticsData& tactics, int option) { tactics.*field = FrequencyValue(option); },
            demo};
}

constexpr Setting kAttack[] = {
    LevelSetting<&TeamTacticsData::attackMentality>("타격 접근", kMentalities),
    LevelSetting<&TeamTacticsData::runningMentality>("주루", kMentalities),
    FrequencySetting<&TeamTacticsData::buntFrequency>("번트", TacticsDemo::Bunt),
    FrequencySetting<&TeamTacticsData::stealFrequency>("도루", TacticsDemo::Steal),
};
constexpr Setting kDefence[] = {
    LevelSetting<&TeamTacticsData::outfieldDepth>("외야 수비 위치", kOutfieldDepths),
    LevelSetting<&TeamTacticsData::infieldDepth>("내야 수비 위치", kInfieldDepths),
};
constexpr Setting kPitching[] = {
    LevelSetting<&TeamTacticsData::pitcherHook>("투수 교체 시점", kHooks),
};

struct Section {
    std::string_view tab;
    std::string_view fieldHeader;
    std::string_view contextHeader;
    std::span<const Setting> settings{};  ///< None where the presets are offered.
    std::string_view note{};
};

// The order here is the order of the tabs, and `tacticsSection` indexes this table. Only the first
// section has no settings, so it is the one that offers the presets.
constexpr Section kSections[] = {
    {"기본 전술", "기본 전술", "전술 프리셋"},
    {"공격", "공격 배치", "공격 지시", kAttack},
    {"수비", "수비 배치", "수비 지시", kDefence,
     "수비 위치는 타구 처리 범위와 베이스 커버 도착 시간에 반영됩니다."},
    {"투수 운용", "투수 운용", "투수 운용 지시", kPitching,
     "감독이 직접 교체하지 않을 때 코치와 상대팀 AI가 이 기준을 사용합니다."},
};

// Choices, presets and the reset all end here. The store is written before the refresh, because
// the page reads its tactics from there.
void Adopt(const TeamTacticsData& tactics) {
    TeamTacticsStore::Set(SelectedTeamId(), tactics);
    RefreshPage();
}

void Choose(const Setting& setting, int option) {
    // Starts from the stored tactics, so the settings other than the chosen one keep their values.
    TeamTacticsData tactics = TeamTacticsStore::Get(SelectedTeamId());
    setting.write(tactics, option);
    // Must come before `Adopt`, whose refresh draws the field and uses the demonstration up. A
    // setting without one puts `None` here and so clears whatever was waiting.
    PageState<BoardState>().pendingTacticsDemo = setting.demo;
    Adopt(tactics);
}

ui::Node TacticsBox(ui::Node board, std::string_view name) {
    return ApplyLobbySurface(board.AddPanel(name, kClear), "Generated/lobby_panel_soft");
}

ui::Node TacticsButton(ui::Node parent, std::string_view name, std::string_view label,
                       float fontSize, bool selected, ui::Action action) {
    const ui::Node button = TacticsSurface(parent, name, selected).OnClick(std::move(action));
    FitText(button, "Label", label,
            Bold(fontSize, selected ? kSelectedInk : palette::kInk, ui::kCenter))
        .Inset(4, 0, 4, 0);
    return button;
}

void BuildTacticsSectionTabs(ui::Node board, int current) {
    for (int i = 0; i < Count(kSections); ++i) {
        // Tabs are 0.139 wide and start 0.145 apart, so the last, index 3, runs from 0.455 to
        // 0.594.
        const float left = 0.02f + 0.145f * i;
        const auto open = [i] {
            PageState<BoardState>().tacticsSection = i;
            RefreshPage();
        };
        TacticsButton(board, fmt::format("TacticsSection{}", i), kSections[i].tab, 14, i == current,
                      open)
            .Anchor(left, 0.905f, left + 0.139f, 0.97f);
    }
}

void BuildTacticsWorkspaceField(ui::Node box, const Section& section,
                                const TeamTacticsData& tactics) {
    Text(box, "FieldHeader", section.fieldHeader, Bold(17)).Anchor(0.04f, 0.91f, 0.6f, 0.98f);
    Text(box, "FieldSub", "선택한 전술이 경기 운영에 즉시 반영됩니다",
         Plain(12, palette::kMuted, ui::kRight))
        .Anchor(0.45f, 0.91f, 0.96f, 0.98f);
    const ui::Node ballpark =
        box.AddImage("TacticsBallpark", GetBallparkSprite()).Anchor(0.035f, 0.055f, 0.965f, 0.89f);

    // `std::exchange` hands back the tactics drawn last time and stores the present ones for next
    // time. On the first drawing there are none, so start and end are the same.
    BoardState& state = PageState<BoardState>();
    BuildTacticsMarkers(
        ballpark, std::exchange(state.lastPreviewTactics, tactics).value_or(tactics), tactics);
    BuildTacticsPlayDemo(ballpark, std::exchange(state.pendingTacticsDemo, TacticsDemo::None));
}

void BuildPresetChoices(ui::Node box, const TeamTacticsData& tactics) {
    for (int i = 0; i < Count(kTacticsPresets); ++i) {
        const TacticsPreset& preset = kTacticsPresets[i];
        // No chosen preset is remembered: one is marked whenever the stored tactics equal it,
        // however they were reached.
        const bool active = tactics == preset.tactics;
        // The tops fall at 0.86, 0.67, 0.48 and 0.29, with boxes 0.15 high. A fifth preset would
        // end at -0.05, below the panel.
        const float top = 0.86f - 0.19f * i;
        const ui::Node choice = TacticsSurface(box, fmt::format("PresetChoice{}", i), active)
                                    .Anchor(0.05f, top - 0.15f, 0.95f, top)
                                    .OnClick([&preset] { Adopt(preset.tactics); });
        Text(choice, "Title", preset.name, Bold(16, active ? kSelectedInk : palette::kInk))
            .Anchor(0.05f, 0.48f, 0.95f, 0.84f);
        Text(choice, "Sub", preset.subtitle,
             Plain(12, active ? Color::Bytes(35, 78, 58) : palette::kMuted))
            .Anchor(0.05f, 0.16f, 0.95f, 0.48f);
    }
}

void TacticsChoiceRow(ui::Node box, float top, const Setting& setting, int selected) {
    Text(box, fmt::format("ChoiceTitle{}", setting.title), setting.title, Bold(14, palette::kMuted))
        .Anchor(0.05f, top - 0.055f, 0.95f, top);
    const int count = Count(setting.options);
    // The options share 0.9 of the panel: three get 0.3 each and five get 0.18, less 0.004 on
    // either side. From four options on, the labels use the smaller size.
    const float width = 0.9f / count;
    for (int option = 0; option < count; ++option) {
        const float left = 0.05f + width * option;
        // The action refers to the setting itself, so the setting must still exist at the click.
        // The constant tables above last as long as the program; a setting built locally would
        // not.
        TacticsButton(box, fmt::format("TacticsChoice{}{}", setting.title, option),
                      setting.options[option], count < 4 ? 14 : 13, option == selected,
                      [&setting, option] { Choose(setting, option); })
            .Anchor(left + 0.004f, top - 0.135f, left + width - 0.004f, top - 0.06f);
    }
}

void BuildTacticsContextControls(ui::Node box, const Section& section,
                                 const TeamTacticsData& tactics) {
    Text(box, "ContextHeader", section.contextHeader, Bold(18)).Anchor(0.05f, 0.9f, 0.95f, 0.98f);
    if (section.settings.empty()) return BuildPresetChoices(box, tactics);

    float top = 0.86f;
    for (const Setting& setting : section.settings) {
        TacticsChoiceRow(box, top, setting, setting.read(tactics));
        // A row reaches 0.135 below its top, which leaves 0.03 before the next. Four rows bring
        // `top` to 0.2, still enough for a note 0.16 high; a fifth would not leave that room.
        top -= 0.165f;
    }
    if (section.note.empty()) return;
    Text(box, "ContextNote", section.note, Plain(13, palette::kMuted, ui::kTopLeft))
        .Wrap()
        .Anchor(0.06f, top - 0.16f, 0.94f, top);
}

Color FitColor(int fit) {
    // 70 and above is good, 50 to 69 plain, and 49 or less red.
    if (fit >= 70) return palette::kGood;
    return fit < 50 ? Color::Bytes(226, 106, 90) : palette::kInk;
}

void BuildTacticsCoachStrip(ui::Node strip, const TacticsVerdict& verdict) {
    FitText(strip, "Title", "수석코치 평가", Bold(13, palette::kMuted)).Anchor(0.02f, 0, 0.13f, 1);
    FitText(strip, "Comment", verdict.comment, Plain(13.5f), 10).Anchor(0.14f, 0, 0.62f, 1);
    Text(strip, "FitLabel", "전술 적합도", Plain(12.5f, palette::kMuted, ui::kRight))
        .Anchor(0.63f, 0, 0.76f, 1);
    Text(strip, "FitValue", std::to_string(verdict.fit), Bold(17, FitColor(verdict.fit)))
        .Anchor(0.775f, 0, 0.84f, 1);
    // The empty braces make a default `TeamTacticsData`, so a reset stores the defaults of that
    // type. It leaves the pending demonstration alone.
    TacticsButton(strip, "Reset", "초기화", 13, false, [] {
        Adopt({});
    }).Anchor(0.86f, 0.16f, 0.98f, 0.84f);
}

}  // namespace

void ShowTeamTactics() {
    const ui::Node page = BeginTeamPage(page_id::kTeamTactics);
    // Read once, so that the field, the controls and the verdict all describe the same tactics.
    const TeamTacticsData tactics = TeamTacticsStore::Get(SelectedTeamId());
    // Used as an index without a check. It starts at 0 and is changed by the tabs, which pass only
    // indices of `kSections`.
    const int current = PageState<BoardState>().tacticsSection;
    const ui::Node board =
        Card(page, "TacticsPanel", palette::kGlass).Anchor(0, 0, 1, 0.91f).Inset(0, 0, 0, 12);
    BuildTacticsSectionTabs(board, current);
    BuildTacticsWorkspaceField(
        TacticsBox(board, "TacticsFieldBox").Anchor(0.02f, 0.14f, 0.61f, 0.88f), kSections[current],
        tactics);
    BuildTacticsContextControls(
        TacticsBox(board, "TacticsControls").Anchor(0.625f, 0.14f, 0.98f, 0.88f),
        kSections[current], tactics);
    BuildTacticsCoachStrip(TacticsBox(board, "CoachStrip").Anchor(0.02f, 0.025f, 0.98f, 0.115f),
                           JudgeTactics(SelectedTeamId(), tactics));
}

}  // namespace FreshLobbyRuntime
