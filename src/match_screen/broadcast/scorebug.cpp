/*
 * Lays out the score bar as touching blocks from left to right: visitors, inning, home club,
 * count, bases and latest pitch. The constructor creates every node with starting values, and the
 * Show methods afterwards only change text, tint or rotation. Apart from the flag marking the
 * user's club, no game state is kept, so each part keeps its last value until its own Show method
 * is called. SetClubs belongs before ShowScore, which reads that flag.
 */
#include "match_screen/broadcast/scorebug.h"

#include <string>

#include "core/lists.h"
#include "match/live/live_club.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr Color kUnlit{0.2f, 0.2f, 0.2f, 0.55f};
constexpr Color kEmptyBase = Rgb(0x697271, 225);

std::vector<ui::Node> AddDots(ui::Node block, char kind, int count, float firstX) {
    std::vector<ui::Node> dots;
    for (int dot = 0; dot < count; ++dot) {
        dots.push_back(Dot(block, fmt::format("CountDot_{}_{}", kind, dot), kUnlit,
                           {firstX + 0.075f * dot, 0.5f}, 14.0f)
                           .Outline(Rgb(0xFFFFFF, 28)));
    }
    return dots;
}

void SetDots(const std::vector<ui::Node>& dots, int active, Color color) {
    // Lights the first `active` dots and dims the rest, so the same call also clears a row. A
    // number above the row's size simply lights all of it.
    for (int dot = 0; dot < Count(dots); ++dot) dots[dot].Tint(dot < active ? color : kUnlit);
}

}  // namespace

Scorebug::Scorebug(ui::Node bar) {
    BuildClubs(bar);

    const ui::Node inning = Panel(bar, "InningBlock", Rgb(0x0E181A, 235), {0.17f, 0, 0.245f, 1});
    inning_ =
        Text(inning, "Inning", "1", Bold(27, Rgb(0xDCEBFF), ui::kRight), {0.12f, 0, 0.52f, 1});
    inningIndicator_ =
        inning.AddImage("InningIndicator", ui::LoadPicture("UI/Generated/inning_top"))
            .Anchor({0.65f, 0.5f})
            .Size(22, 22)
            .KeepAspect();

    BuildCount(bar);
    BuildBases(bar);

    const ui::Node pitch =
        Panel(bar, "PitchSummaryBlock", Rgb(0x152325, 220), {0.655f, 0, 0.785f, 1});
    Text(pitch, "PitchLabel", "최근 투구", Bold(11, Rgb(0x7A9794, 230)),
         {0.05f, 0.08f, 0.5f, 0.42f});
    pitchType_ =
        Text(pitch, "PitchType", "", Bold(17, Rgb(0x50D69D)), {0.05f, 0.42f, 0.54f, 0.94f});
    pitchSpeed_ = Text(pitch, "PitchInfo", "", Plain(16, Rgb(0xD6E2DE, 235), ui::kRight),
                       {0.54f, 0.12f, 0.94f, 0.9f});
}

void Scorebug::BuildClubs(ui::Node bar) {
    constexpr Color kBlock = Rgb(0x172628, 225);
    constexpr Color kName = Rgb(0xB9CDE1);
    constexpr Color kScore = Rgb(0xFFDC3C);
    constexpr Color kSide = Rgb(0x64829B);

    const ui::Node away = Panel(bar, "AwayBlock", kBlock, {0, 0, 0.17f, 1});
    // The strip's colour here is a starting value that SetClubs replaces. In this bar's node names
    // 2 stands for the visitors and 1 for the home club.
    away_.strip = Panel(away, "AStrip", MatchTeamColor(2), {0, 0, 0.05f, 1});
    away_.name = Text(away, "Team2", "원정", Bold(18, kName), {0.09f, 0.42f, 0.73f, 0.94f});
    away_.score =
        Text(away, "Score2", "0", Bold(34, kScore, ui::kRight), {0.73f, 0, 1, 1}).At(-8, 0);
    Text(away, "AwayLbl", "원정팀", Plain(12, kSide), {0.09f, 0.08f, 0.6f, 0.46f});

    // The home block mirrors the visitors' one, so the two scores stand on either side of the
    // inning.
    const ui::Node home = Panel(bar, "HomeBlock", kBlock, {0.245f, 0, 0.415f, 1});
    home_.score = Text(home, "Score1", "0", Bold(34, kScore), {0, 0, 0.27f, 1}).At(8, 0);
    home_.name =
        Text(home, "Team1", "홈", Bold(18, kName, ui::kRight), {0.27f, 0.42f, 0.91f, 0.94f});
    Text(home, "HomeLbl", "홈팀", Plain(12, kSide, ui::kRight), {0.27f, 0.08f, 0.91f, 0.46f});
    home_.strip = Panel(home, "HStrip", MatchTeamColor(1), {0.955f, 0, 1, 1});
}

void Scorebug::BuildCount(ui::Node bar) {
    const ui::Node block = Panel(bar, "BSOBlock", Rgb(0x111D1F, 225), {0.415f, 0, 0.57f, 1});
    Text(block, "LBall", "볼", Bold(13, Rgb(0x5FB25F), ui::kCenter), {0.03f, 0.18f, 0.13f, 0.82f});
    // Three balls, two strikes and two outs are enough: the next of each ends the plate appearance
    // or the half inning, so it never has to stand as a count.
    ballDots_ = AddDots(block, 'B', 3, 0.17f);
    Text(block, "LStrike", "스", Bold(13, Rgb(0xB8AA4E), ui::kCenter),
         {0.39f, 0.18f, 0.49f, 0.82f});
    strikeDots_ = AddDots(block, 'S', 2, 0.53f);
    Text(block, "LOut", "아웃", Bold(13, Rgb(0xC8685A), ui::kCenter), {0.68f, 0.18f, 0.82f, 0.82f});
    outDots_ = AddDots(block, 'O', 2, 0.86f);
}

void Scorebug::BuildBases(ui::Node bar) {
    // First base is on the right, second at the top and third on the left, as seen from behind the
    // plate. ShowBases indexes its flags in this same order.
    constexpr Vec2 kOffsets[] = {{14, -6}, {0, 8}, {-14, -6}};
    const ui::Node block = Panel(bar, "BaseBlock", Rgb(0x111D1F, 225), {0.57f, 0, 0.655f, 1});
    Text(block, "BaseLbl", "주자", Plain(12, Rgb(0x879A96, 220)), {0.06f, 0, 0.32f, 1});
    for (int base = 0; base < Count(bases_); ++base) {
        bases_[base] = block.AddPanel(fmt::format("Base_{}", base), kEmptyBase)
                           .Anchor({0.6f, 0.5f})
                           .At(kOffsets[base])
                           .Size(17, 17)
                           .Rounded(2)
                           .Rotate(45);
    }
}

void Scorebug::SetClubs(int homeTeamId, int awayTeamId, int userTeamId) {
    home_.strip.Tint(MatchTeamColor(homeTeamId));
    away_.strip.Tint(MatchTeamColor(awayTeamId));
    // Only the flag is set here; the names are not redrawn. The mark beside the user's club
    // appears with the next ShowScore.
    home_.mine = homeTeamId == userTeamId;
    away_.mine = awayTeamId == userTeamId;
}

void Scorebug::Club::Show(std::string_view teamName, int runs) const {
    // The mark is added after the name has been shortened, so it is not counted in that
    // shortening. Its tags draw it smaller and in green.
    name.Text(ShortTeamName(teamName) +
              (mine ? " <size=68%><color=#8FE1BD>(MY)</color></size>" : ""));
    score.Text(std::to_string(runs));
}

void Scorebug::ShowScore(std::string_view homeName, int homeScore, std::string_view awayName,
                         int awayScore) const {
    home_.Show(homeName, homeScore);
    away_.Show(awayName, awayScore);
}

void Scorebug::ShowInning(int inning, bool top) const {
    inning_.Text(std::to_string(inning));
    // The picture points the way for the top half, and half a turn makes it serve for the bottom.
    inningIndicator_.Rotate(top ? 0.0f : 180.0f);
}

// Outs are left alone here: they outlast the batter, so ShowOuts sets them on its own.
void Scorebug::ShowCount(int balls, int strikes) const {
    SetDots(ballDots_, balls, {0.2f, 0.8f, 0.2f});
    SetDots(strikeDots_, strikes, {1.0f, 0.9f, 0.1f});
}

void Scorebug::ShowOuts(int outs) const {
    SetDots(outDots_, outs, {0.9f, 0.1f, 0.1f});
}

// All three bases are tinted on each call, so a base that has emptied goes back to grey without a
// separate reset.
void Scorebug::ShowBases(std::array<bool, 3> occupied) const {
    for (int base = 0; base < Count(bases_); ++base)
        bases_[base].Tint(occupied[base] ? Rgb(0xFFBE18) : kEmptyBase);
}

void Scorebug::ShowPitch(const PitchDecision& pitch) const {
    pitchType_.Text(PitchTypeName(pitch.pitchType));
    pitchSpeed_.Text(fmt::format("{} km/h", pitch.velocity));
}

}  // namespace broadcast
