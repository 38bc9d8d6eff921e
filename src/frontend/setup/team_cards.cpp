/*
 * Builds the two kinds of club card on a shared frame and logo. Each function returns its card
 * without a click action, which the caller adds. The large card centres its content and adds
 * season and draft facts; the compact one sets text beside a colour bar.
 */
#include "frontend/setup/team_cards.h"

#include <fmt/format.h>

#include "career/draft/pick_order.h"
#include "frontend/menu_kit.h"
#include "frontend/scene_kit.h"
#include "season/clock.h"
#include "ui/picture.h"

namespace {

constexpr Color kRowFill = Color::Hex(0x132F27);
constexpr Color kMutedText = Color::Hex(0xA7B9B1);
constexpr Color kSelectInk = Color::Hex(0x46DD9D);

ui::Node AddCard(ui::Node grid, const TeamData& team) {
    return menu::Frame(grid, team.name, kRowFill)
        .Outline(Color::Hex(0x305347))
        .HoverTint(Color::Hex(0x1D4638), Color::Hex(0x0F261F));
}

ui::Node AddLogo(ui::Node card, const TeamData& team) {
    // The picture is found by the club's id, so id 7 loads "Logos/7"; the name plays no part.
    return card.AddImage("Logo", ui::LoadPicture(fmt::format("Logos/{}", team.id))).KeepAspect();
}

/// Outlined, so that a black or navy one shows on the dark card.
ui::Node AddColorBar(ui::Node card, std::string_view name, Color color) {
    return card.AddPanel(name, color).Rounded(4.0f).Outline(kWhite.WithAlpha(0.18f));
}

std::string KoreanMetaText(const TeamData& team) {
    // The draft shown is that of the year after the current game date: in 2026 the card names the
    // 2027 draft, and the pick is looked up for that same year.
    const int draftYear = SeasonSimulationStore::CurrentDate().Year() + 1;
    return fmt::format(
        "연고지 : {}\n구장 : {}\n전 시즌 {}위 ({} 드래프트 {}순위)", team.city, team.stadium,
        SeasonSimulationStore::PreviousSeasonRankForInitialSeason(team.id), draftYear,
        SeasonSimulationStore::DraftOverallPickNumber(draftYear, team.id, 1));
}

}  // namespace

ui::Node CreateKoreanTeamCard(ui::Node grid, const TeamData& team) {
    const ui::Node card = AddCard(grid, team);
    // This colour comes from the built-in table by id, not from the club's own `mainColor` as on
    // the compact card.
    AddColorBar(card, "AccentTop", FrontOfficeSceneUI::TeamColor(team.id))
        .TopStrip(12.0f, 7.0f, 18.0f);
    // The logo reaches from 34 to 150 below the top edge, between the colour bar, which ends at
    // 19, and the name at 156.
    AddLogo(card, team).Pin(ui::kTop, {0.0f, -34.0f}, {116.0f, 116.0f});
    card.AddText("Name", team.name, {28.0f, kWhite, true, ui::kCenter})
        .AutoSize(18.0f, 28.0f)
        .TopStrip(156.0f, 42.0f, 16.0f);
    card.AddText("Meta", KoreanMetaText(team), {15.0f, kMutedText, false, ui::kCenter})
        .LineHeight(1.45f)
        .AutoSize(menu::kSmallestText, 16.0f)
        .TopStrip(200.0f, 76.0f, 16.0f);
    card.AddPanel("ActionBackground", Color::Bytes(12, 24, 20, 245))
        .Rounded(8.0f)
        .BottomStrip(16.0f, 42.0f, 18.0f)
        .AddText("Action", "구단 선택", {17.0f, kSelectInk, true, ui::kCenter});
    return card;
}

ui::Node CreateCompactTeamCard(ui::Node grid, const TeamData& team) {
    const ui::Node card = AddCard(grid, team);
    // A colour that does not parse is replaced by a green, so the bar is drawn in either case.
    const Color color = Color::Parse(team.mainColor).value_or(Color::Hex(0x2ACD8B));
    // Anchored along the full left edge, the bar takes its height relative to the card: in a cell
    // 170 high, -24 leaves 146.
    AddColorBar(card, "TeamColor", color)
        .Anchor(0.0f, 0.0f, 0.0f, 1.0f)
        .Pivot(ui::kLeft)
        .At(10.0f, 0.0f)
        .Size(8.0f, -24.0f);
    card.AddText("TeamName", team.name, {23.0f, kWhite, true})
        .AutoSize(16.0f, 23.0f)
        .Inset(32.0f, 112.0f, 16.0f, 18.0f);
    // The right inset of 98 keeps the text off the logo, which takes up 16 + 78 = 94 from that
    // side.
    card.AddText("TeamMeta", team.city + "\n" + team.stadium,
                 {15.0f, kMutedText, false, ui::kTopLeft})
        .AutoSize(menu::kSmallestText, 15.0f)
        .Inset(32.0f, 54.0f, 98.0f, 64.0f);
    card.AddText("SelectLabel", "구단 선택", {15.0f, kSelectInk, true})
        .Pin(ui::kBottomLeft, {32.0f, 16.0f}, {140.0f, 28.0f});
    AddLogo(card, team).Pin(ui::kBottomRight, {-16.0f, 18.0f}, {78.0f, 78.0f});
    return card;
}
