/*
 * Builds the overlay in which a league and, if offered, further database countries are chosen. The
 * choices stay pending inside `LeagueSetup`: an accepted press changes them, then both grids and
 * the status line are drawn anew from them. Only confirming hands them to `GameManager`, after
 * which the data is loaded and the next scene opened. Going back destroys the overlay, and the
 * pending choices are not applied.
 */
#include "frontend/setup/league_setup.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "data/league_catalog.h"
#include "data/localization.h"
#include "frontend/menu_kit.h"
#include "frontend/scene_names.h"
#include "ui/picture.h"
#include "ui/scene.h"

namespace ModeSelectController {
namespace {

constexpr float kMargin = 52.0f;

// The one test for a usable league. It greys the button's text, makes a press do nothing and stops
// the confirmation, so the three agree.
bool IsChoosable(const LeagueDefinition& league) {
    return LeagueSetupCatalog::IsPlayableInCurrentRelease(league) &&
           LeagueSetupCatalog::HasPlayableResources(league);
}

/// A framed section with a heading; its grid takes one button for each country.
ui::Node AddSection(ui::Node parent, std::string_view name, std::string_view header,
                    std::string_view hint) {
    const ui::Node section = menu::Frame(parent, name);
    menu::Label(section, "Header", header, {22.0f, menu::kInk, true}).TopStrip(20.0f, 34.0f, 24.0f);
    menu::Label(section, "Hint", hint, {16.0f, menu::kMuted}).TopStrip(54.0f, 28.0f, 24.0f);
    // The hint ends at 54 + 28 = 82 from the top, so the grid's top inset of 100 leaves a gap of
    // 18 below it.
    return section.AddGroup("Grid")
        .Inset(24.0f, 24.0f, 24.0f, 100.0f)
        .Grid({.size = {0.0f, 88.0f}, .spacing = {14.0f, 12.0f}, .columns = 2});
}

void AddCountryButton(ui::Node grid, std::string_view name, const LeagueDefinition& league,
                      std::string_view label, menu::ButtonLook look, ui::Action action) {
    const ui::Node button = menu::Button(grid, name, label, look, std::move(action));
    // The flag covers 22 to 90 from the left edge, so the label starts at 108 and is aligned left
    // instead of running under it.
    button.Child("Label").Align(ui::kLeft).Inset(108.0f, 4.0f, 12.0f, 4.0f);
    AddCountryFlagIcon(button, league.countryCode).Pin(ui::kLeft, {22.0f, 0.0f}, {68.0f, 46.0f});
}

class LeagueSetup {
public:
    LeagueSetup(ui::Node overlay, DatabaseChoice databases)
        : pendingLeague_(&LeagueSetupCatalog::ActiveLeague()),
          pendingDatabaseCountries_(LeagueSetupCatalog::NormalizeDatabaseCountries(
              pendingLeague_->leagueId, GameManager::Instance().selectedDatabaseCountries)) {
        const bool offered = databases == DatabaseChoice::Offered;
        const ui::Node card =
            menu::Card(overlay).Pin(ui::kCenter, {}, {offered ? 1800.0f : 1100.0f, 850.0f});
        menu::Heading(card, "리그 데이터 설정",
                      "8개 리그 중 하나를 선택해 감독 경력을 시작할 수 있습니다.", kMargin);

        const ui::Node sections = card.AddGroup("Sections")
                                      .TopStrip(152.0f, 512.0f, kMargin)
                                      .Row({.spacing = 20.0f, .share = true});
        leagueGrid_ =
            AddSection(sections, "PlayableLeagues", "플레이 리그",
                       "원하는 리그를 선택하면 해당 리그의 팀과 선수 데이터로 시작합니다.");
        // When the choice is hidden, `databaseGrid_` stays an empty node, which the refresh tests
        // before it adds country buttons. The countries already selected are still kept and handed
        // on.
        if (offered)
            databaseGrid_ = AddSection(sections, "DatabaseCountries", "추가 데이터베이스",
                                       "선수 검색과 스카우팅에 포함할 국가를 선택합니다.");
        status_ = menu::Label(card, "Status", "", {18.0f, menu::kAccent})
                      .TopStrip(678.0f, 32.0f, kMargin);

        menu::Button(card, "BackButton", "뒤로", menu::kBack, [overlay] {
            overlay.Destroy();
        }).Pin(ui::kBottomRight, {-kMargin - 276.0f, 48.0f}, {170.0f, 68.0f});
        menu::Button(card, "ConfirmButton", "구단 선택", menu::kConfirm, [this] {
            ConfirmLeagueSetup();
        }).Pin(ui::kBottomRight, {-kMargin, 48.0f}, {260.0f, 68.0f});
        RefreshLeagueSetupVisuals();
    }

private:
    void RefreshLeagueSetupVisuals() {
        // The league's own country is always part of the database. It is added before the drawing,
        // so that its button shows as selected and the count in the status line includes it. The
        // country of a league chosen earlier stays in the list.
        AddUnique(pendingDatabaseCountries_, pendingLeague_->countryCode);
        leagueGrid_.DestroyChildren();
        databaseGrid_.DestroyChildren();
        for (const LeagueDefinition& league : LeagueSetupCatalog::All()) {
            AddLeagueButton(league);
            if (databaseGrid_) AddDatabaseButton(league);
        }
        status_.Text(fmt::format(
            "{}에서 시작 | {}개 구단 · 정규 {}경기 · 신인 {}라운드 | 데이터베이스 {}개국",
            pendingLeague_->countryName, pendingLeague_->teamCount,
            pendingLeague_->regularSeasonGames, pendingLeague_->draftRounds,
            pendingDatabaseCountries_.size()));
    }

    void AddLeagueButton(const LeagueDefinition& league) {
        // Leagues are told apart by address, not by id, so `pendingLeague_` must point into the
        // same catalogue that `All()` walks. The look is copied because the ink may change below.
        menu::ButtonLook look = &league == pendingLeague_ ? menu::kSelected : menu::kPlain;
        if (!IsChoosable(league)) look.ink = menu::kMuted;
        // The country stands on the first line, with the league's name under it at 78% of the
        // size.
        const std::string label =
            fmt::format("{}\n<size=78%>{}</size>", T(league.countryName), T(league.leagueName));
        AddCountryButton(leagueGrid_, "League_" + league.leagueId, league, label, look,
                         [this, &league] { SelectPlayableLeague(league); });
    }

    void AddDatabaseButton(const LeagueDefinition& league) {
        const bool included = Contains(pendingDatabaseCountries_, league.countryCode);
        // The pending league's country carries both marks, since the refresh has already put it in
        // the list: "선택됨 · ", the name, then " · 기본".
        const std::string label =
            fmt::format("{}{}{}", included ? "선택됨 · " : "", league.countryName,
                        &league == pendingLeague_ ? " · 기본" : "");
        AddCountryButton(databaseGrid_, "Database_" + league.countryCode, league, label,
                         included ? menu::kSelected : menu::kBack,
                         [this, &league] { ToggleDatabaseCountry(league.countryCode); });
    }

    void SelectPlayableLeague(const LeagueDefinition& league) {
        // Leagues that cannot be chosen still get a button, so the press has to be turned away
        // here.
        if (!IsChoosable(league)) return;
        pendingLeague_ = &league;
        RefreshLeagueSetupVisuals();
    }

    void ToggleDatabaseCountry(const std::string& countryCode) {
        // The pending league's country cannot be switched off.
        if (countryCode == pendingLeague_->countryCode) return;
        // `AddUnique` reports whether it added the code. A new country is thus included by the
        // call itself, while for one already listed it returns false and the code is erased.
        if (!AddUnique(pendingDatabaseCountries_, countryCode))
            std::erase(pendingDatabaseCountries_, countryCode);
        RefreshLeagueSetupVisuals();
    }

    void ConfirmLeagueSetup() {
        // The league active at the start was never pressed, so it has not passed the test in
        // `SelectPlayableLeague` and is checked here.
        if (!IsChoosable(*pendingLeague_)) return;
        // The order matters: the league is configured before the data is loaded, and the club
        // selection opens last because it lists the loaded clubs.
        GameManager::Instance().ConfigureLeague(pendingLeague_->leagueId,
                                                pendingDatabaseCountries_);
        DataLoader::Instance().LoadAllData();
        FrontOfficeDataAccess::ResetFallbackCache();
        ui::LoadScene(scene::kTeamSelect);
    }

    // Points into the catalogue and is not owned. It is set only from references, so it is never
    // null.
    const LeagueDefinition* pendingLeague_;
    std::vector<std::string> pendingDatabaseCountries_;
    ui::Node leagueGrid_;
    ui::Node databaseGrid_;
    ui::Node status_;
};

}  // namespace

void ShowLeagueSetup(ui::Node canvas, DatabaseChoice databases) {
    const ui::Node overlay = menu::Overlay(canvas, "LeagueSetupOverlay");
    overlay.Attach<LeagueSetup>(overlay, databases);
}

ui::Node AddCountryFlagIcon(ui::Node parent, std::string_view countryCode) {
    // The picture's name uses the code in lower case: "KR" loads "UI/Flags/flag_kr".
    return parent.AddImage("Flag", ui::LoadPicture("UI/Flags/flag_" + ToLower(countryCode)))
        .KeepAspect();
}

}  // namespace ModeSelectController
