/*
 * Draws the attribute table in the middle of the player's page. kStatColumns decides what appears
 * and in which order; BuildPlayerStats walks it and StatRow reads each value through the table's
 * member pointer. The same pointer is used to ask for the training trend and for whether the
 * focused role relies on the attribute, so a row's number, icon and highlight cannot drift apart.
 * A player who may not be viewed gets a message in place of the table.
 */
#include <string>

#include "core/lists.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/detail/detail_cards.h"
#include "office/squad/player_facts.h"
#include "office/squad/player_profile.h"

namespace FreshLobbyRuntime {
namespace {

struct StatLine {
    std::string_view label;
    StatField stat;
};

// Each column needs its six lines filled in. A shorter list would still compile, but would leave
// null member pointers that StatRow then reads through.
struct StatColumn {
    std::string_view heading;
    StatLine lines[6];
};

using S = PlayerStats;
constexpr StatColumn kStatColumns[] = {
    {"타격",
     {{"컨택", &S::contact},
      {"파워", &S::power},
      {"번트", &S::bunt},
      {"선구", &S::eye},
      {"클러치", &S::clutch},
      {"경쟁심", &S::competitiveness}}},
    {"수비",
     {{"수비", &S::defense},
      {"포구", &S::catching},
      {"송구", &S::throwing},
      {"어깨", &S::arm},
      {"반응", &S::reflexes},
      {"판단", &S::judgement}}},
    {"투구/운영",
     {{"제구", &S::control},
      {"구위", &S::stuff},
      {"변화구", &S::breaking},
      {"견제", &S::pickoff},
      {"경기운영", &S::gameManagement},
      {"압박감", &S::pressure}}},
    {"신체/멘탈",
     {{"주력", &S::speed},
      {"민첩", &S::agility},
      {"체력", &S::stamina},
      {"집중", &S::focus},
      {"리더십", &S::leadership},
      {"꾸준함", &S::consistency}}},
};

// The bounds are inclusive: 85 is green, 84 and 70 are gold, 69 is grey.
Color StatValueColor(int value) {
    if (value >= 85) return palette::kGood;
    return value >= 70 ? palette::kGold : Color::Bytes(196, 210, 202);
}

Color StatColor(int index) {
    return index % 2 == 0 ? Color::Bytes(10, 24, 20, 220) : Color::Bytes(14, 30, 25, 220);
}

void TrainingTrendIcon(ui::Node row, TrainingStatTrend trend) {
    const auto icon = [row](std::string_view spriteName, Color color) {
        row.AddImage("TrendIcon", GetUiSprite(spriteName))
            .Tint(color)
            .KeepAspect()
            .Anchor(0.535f, 0.18f, 0.645f, 0.82f);
    };
    // There is no default case, so a compiler that checks enum switches can report a trend added
    // later. None leaves the gap between label and value empty.
    switch (trend) {
        case TrainingStatTrend::UpFast:
            return icon("trend_up_fast", Color::Bytes(81, 232, 142));
        case TrainingStatTrend::UpSlow:
            return icon("trend_up_slow", Color::Bytes(155, 228, 129));
        case TrainingStatTrend::DownSlow:
            return icon("trend_down_slow", palette::kGold);
        case TrainingStatTrend::DownFast:
            return icon("trend_down_fast", Color::Bytes(213, 100, 37));
        case TrainingStatTrend::None:
            return;
    }
}

void StatRow(ui::Node column, const PlayerData& player, const StatLine& line, int index,
             bool focused) {
    const ui::Node row =
        Tile(column, "StatRow", focused ? Color::Bytes(36, 84, 60, 240) : StatColor(index),
             focused ? palette::kAccent : palette::kBorder)
            .Anchor(0, 0.8f - 0.125f * index, 1, 0.9f - 0.125f * index);
    const int value = player.stats.*line.stat;
    FitText(row, "Label", line.label, Plain(15)).Anchor(0, 0, 0.52f, 1).Inset(12, 0, 0, 0);
    TrainingTrendIcon(row, TrainingTrendForStat(player, line.stat));
    Text(row, "Value", std::to_string(value), Bold(16, StatValueColor(value), ui::kRight))
        .Anchor(0.62f, 0, 1, 1)
        .Inset(0, 0, 12, 0);
}

}  // namespace

void BuildPlayerStats(ui::Node card, const PlayerData& player, std::string_view focusRole) {
    SectionTitle(card, "상세 능력치");
    // The check comes before any value is read, so no number of an unscouted player reaches the
    // card.
    if (!CanViewPlayerStats(player)) {
        Text(card, "ScoutRequired", "스카우트가 필요합니다", Bold(20, palette::kGold, ui::kCenter))
            .Anchor(0.2f, 0.45f, 0.8f, 0.55f);
        return;
    }
    for (int c = 0; c < Count(kStatColumns); ++c) {
        const auto& [heading, lines] = kStatColumns[c];
        // Columns are 0.224 wide with gaps of 0.018; the fourth spans 0.751 to 0.975, which fills
        // the card's width.
        const ui::Node column = card.AddGroup("StatColumn")
                                    .Anchor(0.025f + 0.242f * c, 0.02f, 0.249f + 0.242f * c, 0.86f);
        FitText(column, "Heading", heading, Bold(18)).Anchor(0, 0.92f, 1, 1);
        for (int i = 0; i < Count(lines); ++i) {
            StatRow(column, player, lines[i], i, IsDetailFocusStat(focusRole, lines[i].stat));
        }
    }
}

}  // namespace FreshLobbyRuntime
