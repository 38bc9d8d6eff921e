/*
 * Covers the canvas with a card showing the final score, the winner, the best player and injuries,
 * and a button that runs the caller's action. If the result has batting or pitching lines, the
 * details panel is built too, hidden beside the card, and a second button switches between them.
 * Both live under one overlay, so replacing it removes everything at once.
 */
#include "match_screen/result/result_overlay.h"

#include <string>
#include <utility>

#include "core/text.h"
#include "match_screen/result/box_score.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr Color kInset = Rgb(0x0A1411);

void BuildResultTeamBlock(ui::Node card, int teamId, std::string_view teamName, float x,
                          bool winnerSide) {
    const ui::Node block =
        card.AddGroup(fmt::format("ResultTeam_{}", teamName)).Anchor(x, 0.72f, x + 0.28f, 0.9f);
    // The logo is found by team id, and the losing side's is dimmed.
    block.AddImage("Logo", ui::LoadPicture(fmt::format("Logos/{}", teamId)))
        .Anchor(0.2f, 0.3f, 0.8f, 1)
        .KeepAspect()
        .Opacity(winnerSide ? 1.0f : 0.55f);
    Text(block, "Name", teamName, Bold(16, winnerSide ? kWhite : Rgb(0xA0B0A8), ui::kCenter),
         {0, 0, 1, 0.28f});
}

std::string WinnerText(const GameResultCard& result) {
    // On a tie this picks the away name, which goes unused because the verdict tests for equal
    // scores itself. A home win of 5 to 3 gives the home name followed by "승리", then the streak if
    // there is one.
    const std::string& winner =
        result.homeScore > result.awayScore ? result.homeName : result.awayName;
    const std::string verdict = result.homeScore == result.awayScore ? "무승부" : winner + " 승리";
    return result.streakText.empty() ? verdict : fmt::format("{} · {}", verdict, result.streakText);
}

void AddMvp(ui::Node card, const GameResultCard& result) {
    const ui::Node box = Panel(card, "MvpBox", kInset, {0.07f, 0.4f, 0.93f, 0.62f}).Rounded(8);
    const std::string meta =
        result.mvpMeta.empty()
            ? ""
            : fmt::format("  <size=70%><color=#8CA398>{}</color></size>", result.mvpMeta);
    Text(box, "Label", "경기 MVP", Bold(13, kSage), {0.05f, 0.66f, 0.95f, 0.92f});
    Text(box, "Name", TextOr(result.mvpName, "집계 없음") + meta, Bold(22),
         {0.05f, 0.34f, 0.95f, 0.66f});
    Text(box, "SummaryLine", result.mvpSummary, Bold(16, kMint), {0.05f, 0.08f, 0.95f, 0.36f});
}

void AddInjuries(ui::Node card, const GameResultCard& result) {
    const ui::Node box =
        Panel(card, "InjuryBox", kInset, {0.07f, 0.245f, 0.93f, 0.375f}).Rounded(8);
    // The colour below is chosen by comparing with this same fallback word, so both literals must
    // change together or the empty case turns red.
    const std::string injuries = TextOr(result.injuryText, "없음");
    Text(box, "Label", "부상 발생", Bold(13, kSage), {0.05f, 0.52f, 0.95f, 0.9f});
    Text(box, "Value", injuries, Bold(15, injuries == "없음" ? kSage : Rgb(0xD65C56)),
         {0.05f, 0.1f, 0.95f, 0.52f});
}

}  // namespace

void BuildGameResultOverlay(ui::Node canvas, const GameResultCard& result, ui::Action onLobby) {
    // Removes the overlay of an earlier call, so building again replaces it instead of stacking a
    // second one.
    canvas.Child("GameResultOverlay").Destroy();
    const ui::Node overlay = canvas.AddPanel("GameResultOverlay", {0.012f, 0.022f, 0.02f});
    const ui::Node card = Panel(overlay, "ResultCard", Rgb(0x0D1A16), {0.3f, 0.14f, 0.7f, 0.86f})
                              .Rounded(14)
                              .Outline(Rgb(0x1F3A30));

    Text(card, "FinalLabel", "FINAL", Bold(16, kMint, ui::kCenter), {0.08f, 0.905f, 0.92f, 0.965f})
        .LetterSpacing(14);
    // Both calls use >=, so in a tie neither club is dimmed; at 3 to 3 both tests hold.
    BuildResultTeamBlock(card, result.homeTeamId, result.homeName, 0.05f,
                         result.homeScore >= result.awayScore);
    BuildResultTeamBlock(card, result.awayTeamId, result.awayName, 0.67f,
                         result.awayScore >= result.homeScore);
    Text(card, "Score", fmt::format("{}  -  {}", result.homeScore, result.awayScore),
         Bold(44, kWhite, ui::kCenter), {0.33f, 0.75f, 0.67f, 0.9f});
    Text(card, "Winner", WinnerText(result), Bold(19, Rgb(0x52DEA5), ui::kCenter),
         {0.08f, 0.635f, 0.92f, 0.705f});
    AddMvp(card, result);
    AddInjuries(card, result);

    const ui::Node onward = Button(card, "ContinueButton", "확인", Bold(18, kOnMint), kMint,
                                   {0.34f, 0.075f, 0.66f, 0.185f}, std::move(onLobby))
                                .Navigable(true);
    // With nothing to list, the card keeps its single centred button, and the details panel, which
    // needs a record, is not built.
    if (!result.record ||
        (result.record->battingLines.empty() && result.record->pitchingLines.empty()))
        return;

    // Captures the nodes by value because the buttons call it after this function has returned.
    // The panel is looked up by the name BuildGameDetailsPanel gives it, so the two must match.
    const auto showDetails = [overlay, card](bool shown) {
        card.Visible(!shown);
        overlay.Child("GameDetailsPanel").Visible(shown);
    };
    // Built in advance and hidden, so opening the details just flips visibility, and the chosen
    // tab is kept when they are closed and reopened.
    BuildGameDetailsPanel(overlay, result, [showDetails] { showDetails(false); }).Visible(false);
    Button(card, "GameDetailsButton", "경기 내용 보기", Bold(17), Rgb(0x19362C),
           {0.07f, 0.075f, 0.48f, 0.185f}, [showDetails] { showDetails(true); })
        .Navigable(true);
    // Moves the continue button from the centre to the right, since at 0.34 to 0.66 it would
    // overlap the details button, which ends at 0.48.
    onward.Anchor(0.52f, 0.075f, 0.93f, 0.185f);
}

}  // namespace broadcast
