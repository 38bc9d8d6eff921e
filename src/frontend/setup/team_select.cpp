/*
 * Builds the club selection for the active league. The Korean league gets a single grid of large
 * cards; for others a `DivisionBrowser` narrows the clubs from league to division and redraws its
 * area at each choice. Both take their clubs from `TeamSelectTeams`, sorted by id. A click on a
 * card ends in `SelectTeam`, which records the club and opens the lobby.
 */
#include "frontend/setup/team_select.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/game_manager.h"
#include "data/league_catalog.h"
#include "frontend/menu_kit.h"
#include "frontend/scene_kit.h"
#include "frontend/scene_names.h"
#include "frontend/setup/team_cards.h"
#include "save/loading.h"
#include "season/staff/manager_profile.h"
#include "ui/scene.h"

namespace {

// Stands in as the division of clubs that have none, and is then listed and compared like any
// other division name.
constexpr char kWholeLeague[] = "전체";
constexpr menu::ButtonLook kSelector{Color::Hex(0x142F27), kWhite, menu::kCardBorder};
constexpr menu::ButtonLook kChosenSelector{Color::Hex(0x2ACD8B), menu::kConfirmInk};

/// Copies of the loaded clubs, so that a card's id is the very one that the career will use.
std::vector<TeamData> TeamSelectTeams() {
    const RefList<TeamData>& loaded = DataLoader::Instance().allTeams;
    const auto teams = Map(loaded.empty() ? FrontOfficeSceneUI::GetTeams() : loaded,
                           [](const TeamRef& team) { return *team; });
    return SortedBy(teams, &TeamData::id);
}

/// Gives every club a league and a division to be listed under.
void ApplySelectionGroups(std::vector<TeamData>& teams) {
    // League names are filled in only when not one club has any, and then the divisions are
    // replaced as well, even those already set. Otherwise only blank divisions are filled.
    const bool ungrouped =
        All(teams, [](const TeamData& team) { return IsBlank(team.leagueGroup); });
    for (TeamData& team : teams) {
        if (ungrouped) team.leagueGroup = LeagueSetupCatalog::ActiveLeague().leagueName;
        if (ungrouped || IsBlank(team.divisionGroup)) team.divisionGroup = kWholeLeague;
    }
}

/// In order of first appearance.
std::vector<std::string> GroupNames(const std::vector<TeamData>& teams,
                                    std::string TeamData::*group) {
    // The pointer to member lets one function list both leagues and divisions. Blank names are
    // left out, so they get no button.
    std::vector<std::string> names;
    for (const TeamData& team : teams) {
        if (!IsBlank(team.*group)) AddUnique(names, team.*group);
    }
    return names;
}

ui::Cells CompactCells(int teamCount) {
    // Six clubs make two rows of three instead of five and one. Other counts use up to five
    // columns: 4 clubs give 4, and 8 give rows of five and three.
    const int columns = teamCount == 6 ? 3 : Clamp(teamCount, 1, 5);
    // Cells narrow as columns are added, to stay within the grid's width of 1760: five take 5 *
    // 320 + 4 * 18 = 1672, and four take 4 * 360 + 3 * 18 = 1494.
    const float width = columns == 5 ? 320.0f : (columns == 4 ? 360.0f : 390.0f);
    return {
        .size = {width, 170.0f}, .spacing = {18.0f, 14.0f}, .columns = columns, .align = ui::kTop};
}

void SelectTeam(int teamId) {
    // The club is recorded whether or not a career starts. Without a manager profile
    // `StartNewCareer` is skipped, and the lobby opens all the same.
    GameManager::Instance().selectedTeamId = teamId;
    if (ManagerProfile::HasProfile()) GameSaveService::StartNewCareer(teamId);
    ui::LoadScene(scene::kLobby);
}

void AddTeamCards(ui::Node grid, const std::vector<TeamData>& teams,
                  ui::Node (*createCard)(ui::Node, const TeamData&)) {
    for (const TeamData& team : teams)
        createCard(grid, team).OnClick([id = team.id] { SelectTeam(id); });
}

/// The clubs of a league abroad, one division at a time.
class DivisionBrowser {
public:
    DivisionBrowser(ui::Node area, ui::Node subtitle)
        : area_(area), subtitle_(subtitle), allTeams_(TeamSelectTeams()) {
        // The groups must be filled in before the leagues are listed, since `GroupNames` passes
        // over blank names. The list of clubs is not empty even with nothing loaded, as `GetTeams`
        // then supplies the built-in ones.
        ApplySelectionGroups(allTeams_);
        leagues_ = GroupNames(allTeams_, &TeamData::leagueGroup);
        SelectLeagueGroup(leagues_.front());
    }

private:
    using Choose = void (DivisionBrowser::*)(const std::string&);

    void SelectLeagueGroup(const std::string& group) {
        selectedLeagueGroup_ = group;
        leagueTeams_ =
            Filter(allTeams_, [&](const TeamData& team) { return team.leagueGroup == group; });
        // A league opens on the division of its first club. There is at least one, because league
        // names are gathered from the clubs themselves.
        SelectDivisionGroup(leagueTeams_.front().divisionGroup);
    }

    void SelectDivisionGroup(const std::string& division) {
        const auto shown = Filter(
            leagueTeams_, [&](const TeamData& team) { return team.divisionGroup == division; });
        // The league's name leads the line only when there are several to tell apart; with one,
        // the line starts with the division.
        subtitle_.Text(fmt::format("{}{} {}개 구단 중 하나를 선택하세요",
                                   leagues_.size() > 1 ? selectedLeagueGroup_ + " · " : "",
                                   division, shown.size()));

        // The selectors are rebuilt along with the cards, so that the highlight moves to the new
        // choice and the divisions match the league.
        area_.DestroyChildren();
        AddSelector("LeagueSelector", leagues_, selectedLeagueGroup_,
                    &DivisionBrowser::SelectLeagueGroup)
            .Size(680.0f, 64.0f);
        AddSelector("DivisionSelector", GroupNames(leagueTeams_, &TeamData::divisionGroup),
                    division, &DivisionBrowser::SelectDivisionGroup)
            .Size(600.0f, 54.0f);
        area_.AddGroup("Gap").Size(1.0f, 20.0f);
        AddTeamCards(
            area_.AddGroup("TeamGrid").Grid(CompactCells(Count(shown))).Width(1760.0f).FitHeight(),
            shown, CreateCompactTeamCard);
    }

    /// Nothing where there is no choice.
    ui::Node AddSelector(std::string_view name, const std::vector<std::string>& groups,
                         std::string_view selected, Choose choose) {
        if (groups.size() < 2) return {};
        const ui::Node row = area_.AddGroup(name).Row({.spacing = 12.0f, .share = true});
        for (const std::string& group : groups) {
            // `choose` is the member function to call with the button's group, so the same code
            // builds the rows for leagues and divisions.
            menu::Button(row, group, group, group == selected ? kChosenSelector : kSelector,
                         [this, choose, group] { (this->*choose)(group); });
        }
        return row;
    }

    ui::Node area_;
    ui::Node subtitle_;
    std::vector<TeamData> allTeams_;
    std::vector<std::string> leagues_;
    std::string selectedLeagueGroup_;
    std::vector<TeamData> leagueTeams_;
};

}  // namespace

void BuildTeamSelectScene() {
    const ui::Node page = menu::BallparkCanvas("TeamSelectCanvas", 0.72f)
                              .AddGroup("Page")
                              .Pin(ui::kCenter, {}, {1920.0f, 1080.0f});
    page.AddText("Title", "구단 선택", {52.0f, menu::kInk, true, ui::kCenter})
        .TopStrip(56.0f, 76.0f);
    const ui::Node subtitle = page.AddText("Subtitle", "감독으로 부임할 구단을 선택하세요",
                                           {22.0f, menu::kMuted, false, ui::kCenter})
                                  .TopStrip(134.0f, 36.0f);
    menu::Button(page, "BackButton", "뒤로", menu::kBack, [] {
        ui::LoadScene(scene::kModeSelect);
    }).Pin(ui::kBottom, {0.0f, 56.0f}, {220.0f, 60.0f});

    // The insets keep the cards clear of the rest of the page: the subtitle ends 170 from the top,
    // within the 200, and the back button 116 from the bottom, within the 140.
    const ui::Node area = page.AddGroup("Clubs").Inset(40.0f, 140.0f, 40.0f, 200.0f);
    if (LeagueSetupCatalog::IsKoreanLeagueActive()) {
        // Ten clubs fill two rows of five. They need 5 * 350 + 4 * 20 = 1830 of the 1840 available
        // across, and 2 * 344 + 20 = 708 of the 740 down.
        area.Name("TeamGrid")
            .Grid({.size = {350.0f, 344.0f},
                   .spacing = {20.0f, 20.0f},
                   .columns = 5,
                   .align = ui::kCenter});
        AddTeamCards(area, TeamSelectTeams(), CreateKoreanTeamCard);
    } else {
        // The browser receives the subtitle as well, because it rewrites that line with the
        // division and its number of clubs.
        area.Column({.spacing = 14.0f, .align = {0.5f, 0.62f}, .stretch = false})
            .Attach<DivisionBrowser>(area, subtitle);
    }
}
