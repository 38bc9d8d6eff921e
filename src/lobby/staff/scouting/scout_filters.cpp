/*
 * Holds the search conditions of the scouting pages and builds the controls that edit them: the
 * bar above the player database and a pop-up for position, ability, age and OVR. There is one
 * ScoutFilters object in the page state, and the controls read and write it directly through
 * ActiveScoutFilters. An edit changes that object at once, while the list behind it changes only
 * when RefreshPage draws the page again. Since the controls refresh whichever page is open, the
 * same pop-up serves both the database and the focus list.
 */
#include "lobby/staff/scouting/scout_filters.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "lobby/staff/scouting/scout_kit.h"

namespace FreshLobbyRuntime {
namespace {

// Opening and closing have to use the same key, or the close button would not find the pop-up.
constexpr char kFilterPopup[] = "ScoutFilterModalOverlay";
constexpr Color kResetFill = Color::Bytes(41, 52, 48, 245);

struct PositionSpot {
    std::string_view position;
    Vec2 anchor;
};

// The anchors are fractions of the ballpark picture. The choice for all positions stands apart in
// the upper left corner, and the one for pitchers sits in the middle of the infield.
constexpr PositionSpot kPositionSpots[] = {
    {kAllPositions, {0.11f, 0.88f}},          {Positions::kCatcher, {0.5f, 0.14f}},
    {Positions::kFirstBase, {0.72f, 0.36f}},  {Positions::kSecondBase, {0.62f, 0.57f}},
    {Positions::kThirdBase, {0.28f, 0.36f}},  {Positions::kShortstop, {0.38f, 0.57f}},
    {Positions::kLeftField, {0.18f, 0.74f}},  {Positions::kCenterField, {0.5f, 0.82f}},
    {Positions::kRightField, {0.82f, 0.74f}}, {kAnyPitcherPosition, {0.5f, 0.4f}},
};

// Declared early because Choice reopens the pop-up, while the pop-up is itself built from choices.
void OpenScoutFilterModal();

void ResetScoutFilters() {
    // Assigning a fresh object clears the conditions set in the pop-up along with those on the
    // bar. The refresh then fills the input fields from the emptied object.
    ActiveScoutFilters() = {};
    RefreshPage();
}

// Ties an input field to one text condition, named by a member pointer. The field starts with the
// stored text, each change is written back, and only submitting refreshes the page, so the list
// does not jump while the user types. The handlers fetch the filters anew on each call and keep
// only the member pointer.
ui::TextField BuildScoutInput(ui::Node parent, std::string_view name, std::string_view placeholder,
                              std::string ScoutFilters::*condition, bool searchIcon = false) {
    const ui::TextField field = InputField(parent, name,
                                           {.placeholder = placeholder,
                                            .fontSize = 16,
                                            .fill = Color::Bytes(20, 43, 35, 245),
                                            .border = palette::kBorder,
                                            .leftPadding = searchIcon ? 44.0f : 16.0f});
    if (searchIcon)
        LobbySpriteIcon(field, "SearchIcon", "search").Pin(ui::kLeft, {12, 0}, {22, 22});
    return field.Value(ActiveScoutFilters().*condition)
        .OnChange([condition](const std::string& text) { ActiveScoutFilters().*condition = text; })
        .OnSubmit([](const std::string&) { RefreshPage(); });
}

/// A choice of the pop-up, which shows its effect at once.
ui::Node Choice(ui::Node parent, std::string_view name, bool selected, ui::Action choose) {
    return Tile(parent, name, selected ? palette::kActionGreen : Color::Bytes(24, 48, 39, 245),
                selected ? kScoutGreen : palette::kBorder)
        .HoverTint(Color::Bytes(32, 134, 84))
        .OnClick([choose = std::move(choose)] {
            choose();
            OpenScoutFilterModal();
        });
}

void ScoutModalPositionButton(ui::Node field, const PositionSpot& spot) {
    // The entry for all positions has a translated label and a wider button; the others show their
    // position code as it is.
    const bool all = spot.position == kAllPositions;
    const ui::Node button =
        Choice(field, "ScoutPositionPick",
               IsScoutPositionSelected(ActiveScoutFilters(), spot.position),
               [spot] { ToggleScoutPositionFilter(ActiveScoutFilters(), spot.position); })
            .Anchor(spot.anchor)
            .Size(all ? 84 : 56, all ? 36 : 34);
    Text(button, "Label", all ? "전체" : spot.position, Bold(15, palette::kInk, ui::kCenter));
}

void BuildScoutPositionField(ui::Node modal) {
    const ui::Node field = modal.AddPanel("ScoutPositionField", kWhite)
                               .Image(GetBallparkSprite())
                               .Outline(Color::Bytes(128, 220, 170, 160))
                               .Anchor(0.05f, 0.24f, 0.49f, 0.75f);
    for (const PositionSpot& spot : kPositionSpots) ScoutModalPositionButton(field, spot);
}

void ScoutModalDotsButton(ui::Node modal, int dots) {
    // Six buttons share the column. Zero dots spans 0.68 to 0.75 and five dots 0.24 to 0.31, level
    // with the lower edge of the position field. A seventh would run into the heading of the
    // details below.
    const float top = 0.75f - 0.088f * dots;
    const ui::Node button =
        Choice(modal, "ScoutDotsPick", dots == ActiveScoutFilters().scoutMinimumOverall, [dots] {
            ActiveScoutFilters().scoutMinimumOverall = dots;
        }).Anchor(0.55f, top - 0.07f, 0.95f, top);
    // Zero stands for no minimum and is labelled as all; a value such as 3 reads as three dots or
    // more.
    Text(button, "Label", dots == 0 ? "전체" : fmt::format("{}칸 이상", dots), Bold(16))
        .Anchor(0.05f, 0, 0.4f, 1);
    AbilityDots(button, dots).Anchor(0.5f, 0.22f, 0.96f, 0.78f);
}

void OpenScoutFilterModal() {
    const ui::Node modal =
        ModalCard(OpenPopup(kFilterPopup, 142), "ScoutFilterModal", Color::Bytes(17, 25, 31, 252))
            .Anchor(0.17f, 0.12f, 0.83f, 0.86f);
    Text(modal, "Title", "선수 데이터베이스 조건", Bold(26)).Anchor(0.05f, 0.87f, 0.8f, 0.97f);
    // Closing does not undo anything: choices made so far stay in the filters and show in the list
    // at the next refresh.
    ActionButton(
        modal, "Close", "X", [] { ClosePopup(kFilterPopup); }, Color::Bytes(42, 52, 58, 245))
        .Pin(ui::kTopRight, {-24, -24}, {52, 52});

    Text(modal, "PositionHeading", "포지션", Bold(20)).Anchor(0.05f, 0.76f, 0.45f, 0.84f);
    BuildScoutPositionField(modal);

    Text(modal, "AbilityHeading", "최소 수행능력", Bold(20)).Anchor(0.55f, 0.76f, 0.95f, 0.84f);
    for (int dots = 0; dots <= 5; ++dots) ScoutModalDotsButton(modal, dots);

    Text(modal, "DetailHeading", "세부 조건", Bold(20)).Anchor(0.55f, 0.12f, 0.95f, 0.2f);
    const ui::Node details = modal.AddGroup("Details")
                                 .Anchor(0.55f, 0.05f, 0.95f, 0.11f)
                                 .Row({.spacing = 12, .share = true});
    // Ages and OVR are stored as typed text, which lets the same input builder serve them and the
    // name search.
    BuildScoutInput(details, "ModalAgeMin", "최소 나이", &ScoutFilters::scoutAgeMinText);
    BuildScoutInput(details, "ModalAgeMax", "최대 나이", &ScoutFilters::scoutAgeMaxText);
    BuildScoutInput(details, "ModalOvr", "최소 OVR", &ScoutFilters::scoutOvrText);

    // Building the page anew also closes the pop-up.
    ActionButton(modal, "Reset", "초기화", ResetScoutFilters, kResetFill)
        .Anchor(0.05f, 0.05f, 0.18f, 0.11f);
    ActionButton(modal, "Apply", "적용", RefreshPage).Anchor(0.2f, 0.05f, 0.33f, 0.11f);
}

}  // namespace

// Returns the live object and not a copy, so an assignment through it is seen by all scouting
// pages that read the filters.
ScoutFilters& ActiveScoutFilters() {
    return PageState<ScoutFilters>();
}

void BuildScoutFilters(ui::Node card) {
    const ui::Node bar = card.AddGroup("Controls").Anchor(0, 0.28f, 1, 0.72f);
    Text(bar, "Title", "선수 검색", Bold(20)).Anchor(0.02f, 0, 0.12f, 1);
    BuildScoutInput(bar, "SearchInput", "이름", &ScoutFilters::scoutSearchText, true)
        .Anchor(0.13f, 0, 0.39f, 1);
    BuildScoutInput(bar, "TeamInput", "팀", &ScoutFilters::scoutTeamText)
        .Anchor(0.41f, 0, 0.55f, 1);
    // Does the same as submitting one of the fields; the text itself is already stored by then.
    ActionButton(bar, "ScoutSearchApply", "검색", RefreshPage).Anchor(0.58f, 0, 0.66f, 1);
    ScoutFilterButton(bar, "ScoutFilterOpen").Anchor(0.68f, 0, 0.76f, 1);
    ActionButton(bar, "ScoutReset", "초기화", ResetScoutFilters, kResetFill)
        .Anchor(0.78f, 0, 0.86f, 1);
}

ui::Node ScoutFilterButton(ui::Node parent, std::string_view name) {
    return ActionButton(parent, name, "필터", OpenScoutFilterModal, Color::Bytes(46, 78, 62, 245));
}

}  // namespace FreshLobbyRuntime
