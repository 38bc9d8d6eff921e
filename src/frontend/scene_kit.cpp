/*
 * Supplies a table of ten clubs and the builders for the kit's panels, texts and buttons.
 * `TeamColor` and `GetTeams` both read that table, which ties a club's id to its row. The builders
 * add a node under the given parent, or restyle the given one, and return it so that the caller
 * can go on placing it.
 */
#include "frontend/scene_kit.h"

#include <cstdlib>

#include "core/lists.h"
#include "data/data_loader.h"
#include "ui/scene.h"

namespace FrontOfficeSceneUI {
namespace {

struct BuiltInClub {
    const char* city;
    const char* mascot;
    const char* mainColor;
    const char* subColor;
    const char* stadium;
};

// The order is part of the data: `GetTeams` numbers the rows from 1 and `TeamColor` turns an id
// back into its row. Moving a row changes both. Each `mainColor` must parse, because `TeamColor`
// takes the result without a fallback.
constexpr BuiltInClub kBuiltInClubs[] = {
    {"서울", "울브스", "#FFFFFF", "#8E979B", "서울 울브스 파크"},
    {"서울", "드래곤스", "#FFD21F", "#1A1A1A", "한강 드래곤 스타디움"},
    {"부산", "웨이브스", "#0086FF", "#D8F3FF", "부산 오션파크"},
    {"대구", "루스터스", "#B23A48", "#3E7C8C", "대구 루스터스 스타디움"},
    {"인천", "샤크스", "#102A5C", "#4FA3A5", "인천 블루 아레나"},
    {"광주", "피닉스", "#D72638", "#FF8A00", "광주 피닉스 파크"},
    {"대전", "불스", "#6B2E1F", "#C58A4B", "대전 불 아레나"},
    {"수원", "매그파이스", "#050505", "#E8E8E8", "수원 매그파이 필드"},
    {"창원", "메카트릭스", "#A8B0B7", "#515A63", "창원 메카 돔"},
    {"춘천", "호크스", "#053419", "#A3C586", "춘천 호크스 파크"},
};

void AddBackdrop(ui::Node root) {
    root.AddPanel("TopGlow", Color::Bytes(23, 91, 141, 90)).TopStrip(0.0f, 230.0f);
    root.AddPanel("BottomBand", Color::Bytes(2, 4, 8, 190)).BottomStrip(0.0f, 170.0f);
    // Nine lines, 210 apart, run from -840 to 840. Neighbours lean opposite ways; comparing the
    // remainder with 0 also works for negative numbers, where an odd one gives -1.
    for (int line = -4; line <= 4; ++line) {
        root.AddPanel("FieldLine", Color::Bytes(255, 255, 255, 18))
            .Anchor(ui::kBottom)
            .At(line * 210.0f, 210.0f)
            .Size(2.0f, 780.0f)
            .Rotate(line % 2 == 0 ? 16.0f : -16.0f);
    }
}

}  // namespace

Color TeamColor(int teamId) {
    // Id 1 gives row 0, id 12 gives 11 % 10 = row 1, and id 0 gives |-1| = row 1. The `1LL` makes
    // the subtraction 64 bits wide, so even the smallest int neither overflows nor yields a
    // negative index.
    return Color::Parse(kBuiltInClubs[std::llabs(teamId - 1LL) % Count(kBuiltInClubs)].mainColor)
        .value();
}

RefList<TeamData> GetTeams() {
    const RefList<TeamData>& loaded = DataLoader::Instance().allTeams;
    // A shorter loaded list is left out whole rather than topped up, so ids from the two sources
    // do not mix.
    if (Count(loaded) >= Count(kBuiltInClubs)) return SortedBy(loaded, &TeamData::id);

    RefList<TeamData> teams;
    for (const BuiltInClub& club : kBuiltInClubs) {
        // The count is read before the club is added, so the ids run from 1 to 10.
        teams.push_back(MakeRef(TeamData{.id = Count(teams) + 1,
                                         .name = std::string(club.city) + " " + club.mascot,
                                         .city = club.city,
                                         .mascot = club.mascot,
                                         .mainColor = club.mainColor,
                                         .subColor = club.subColor,
                                         .stadium = club.stadium}));
    }
    return teams;
}

ui::Node PrepareCanvas(std::string_view name) {
    return ui::AddCanvas(name, {.match = 0.5f});
}

ui::Node CreateRoot(ui::Node canvas, std::string_view name) {
    const ui::Node root = canvas.AddPanel(name, kBackground);
    AddBackdrop(root);
    return root;
}

ui::Node CreateText(ui::Node parent, std::string_view name, std::string_view value,
                    const ui::TextStyle& style) {
    return parent.AddText(name, value, style).Ellipsis();
}

ui::Node CreateButton(ui::Node parent, std::string_view name, std::string_view label,
                      ui::Action action, Color color, Color accent) {
    // The size and centre position are only a start; a caller can place the returned node again.
    // Both hover tints are derived from `color`.
    const ui::Node button =
        parent.AddPanel(name, color)
            .Pin(ui::kCenter, {}, {360.0f, 72.0f})
            .OnClick(std::move(action))
            .HoverTint(color * Color::Bytes(220, 235, 255), color * Color::Bytes(170, 205, 240))
            .Outline(accent)
            .Shadow(Color::Bytes(0, 0, 0, 120));
    button.AddPanel("Accent", accent).Anchor(0.0f, 0.0f, 0.0f, 1.0f).Pivot(ui::kLeft).Width(6.0f);
    // The left inset of 28 keeps the label clear of the accent strip, which is 6 wide.
    CreateText(button, "Label", label, {21.0f, kText, true}).Inset(28.0f, 0.0f, 18.0f, 0.0f);
    return button;
}

ui::Node StyleCard(ui::Node card, Color accent) {
    card.AddPanel("Accent", accent).TopStrip(0.0f, 5.0f);
    return card.Tint(kSurface2).Outline(kBorder).Shadow(Color::Bytes(0, 0, 0, 90));
}

}  // namespace FrontOfficeSceneUI
