/*
 * Draws a header and two club rows on one shared grid of eleven inning columns and four totals.
 * Runs arrive as finished numbers, while hits, errors and walks are counted here one event at a
 * time. Each club's runs are also kept as text by inning, so that when the game outgrows the grid,
 * firstInning_ moves on and every column is redrawn from that store.
 */
#include "match_screen/broadcast/line_score.h"

#include <string>

#include "core/lists.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr Box kNameColumn{0.015f, 0, 0.14f, 1};

/// The innings come first, then R, H, E and B.
constexpr Box Column(int index) {
    // Each column is 0.055 wide and starts where the one before it ends. Column 0 spans 0.14 to
    // 0.195, and the last total, column 14, spans 0.91 to 0.965.
    return {0.14f + 0.055f * index, 0, 0.195f + 0.055f * index, 1};
}

}  // namespace

void LineScore::BuildHeader(ui::Node row) {
    constexpr Color kHeading = Rgb(0x6483B0);
    Text(row, "TeamHdr", "팀", Plain(13, kHeading), kNameColumn);
    int column = 0;
    for (; column < kInningColumns; ++column) {
        headers_[column] = Text(row, fmt::format("IHdr_{}", column), std::to_string(column + 1),
                                Plain(13, kHeading, ui::kCenter), Column(column));
    }
    // The column counter carries on from the innings, so these land in columns 11 to 14.
    // BuildClubRow places its totals by the same order, and the two must change together.
    for (const char* total : {"R", "H", "E", "B"}) {
        Text(row, fmt::format("{}Hdr", total), total, Bold(13, Rgb(0xB49632, 220), ui::kCenter),
             Column(column++));
    }
}

LineScore::LineScore(ui::Node area) {
    constexpr Color kDivider = Rgb(0x1A2434, 200);
    BuildHeader(area.AddGroup("Header").Anchor(0, 0.672f, 1, 1));
    Panel(area, "Div1", kDivider, {0, 0.66f, 1, 0.672f});
    clubs_[0] = BuildClubRow(area.AddGroup("AwayRow").Anchor(0, 0.347f, 1, 0.66f), false);
    Panel(area, "Div2", kDivider, {0, 0.335f, 1, 0.347f});
    clubs_[1] = BuildClubRow(area.AddGroup("HomeRow").Anchor(0, 0.02f, 1, 0.335f), true);
}

LineScore::ClubRow LineScore::BuildClubRow(ui::Node row, bool home) {
    const char* side = home ? "Home" : "Away";
    const auto addTotal = [&](char letter, int column, const ui::TextStyle& style) {
        return Text(row, fmt::format("{}{}", side, letter), "0", style,
                    Column(kInningColumns + column));
    };
    constexpr ui::TextStyle kTally = Plain(16, Rgb(0xA0B9D2, 220), ui::kCenter);

    ClubRow club;
    club.name = Text(row, fmt::format("LS{}Name", side), home ? "홈" : "원정",
                     Bold(15, Rgb(0x9BAFCD)), kNameColumn);
    for (int inning = 0; inning < kInningColumns; ++inning) {
        club.innings[inning] = Text(row, fmt::format("{}I_{}", side[0], inning), "-",
                                    Plain(15, Rgb(0xB1C3D9), ui::kCenter), Column(inning));
    }
    club.runs = addTotal('R', 0, Bold(17, Rgb(0xDCBE3C), ui::kCenter));
    club.hits.text = addTotal('H', 1, kTally);
    club.errors.text = addTotal('E', 2, kTally);
    club.walks.text = addTotal('B', 3, kTally);
    return club;
}

void LineScore::Tally::Add() {
    // The count lives only here and grows by one per call, so each event has to be reported
    // exactly once.
    text.Text(std::to_string(++count));
}

void LineScore::ShowNames(std::string_view homeName, std::string_view awayName) const {
    clubs_[0].name.Text(ShortTeamName(awayName));
    clubs_[1].name.Text(ShortTeamName(homeName));
}

void LineScore::ShowRuns(int inning, bool home, int runsOfHalf, int total) {
    // The bool serves as the index: false is 0, the visitors, and true is 1, the home club.
    ClubRow& club = clubs_[home];
    club.runs.Text(std::to_string(total));
    // For an inning that has already scrolled off, only the total changes. As firstInning_ is at
    // least 1, this also keeps the index inning - 1 below from going negative.
    if (inning < firstInning_) {
        return;
    }
    // Innings are counted from 1. Any that were skipped are filled with a dash, so the vector's
    // position always matches the inning.
    if (Count(club.runsByInning) < inning) club.runsByInning.resize(inning, "-");
    club.runsByInning[inning - 1] = std::to_string(runsOfHalf);
    if (inning < firstInning_ + kInningColumns) {
        club.innings[inning - firstInning_].Text(club.runsByInning[inning - 1]);
    } else {
        // The new inning becomes the last column: inning 12 gives 12 - 11 + 1 = 2, so the grid
        // shows 2 to 12. The headers and both clubs' rows are redrawn, since they share the same
        // columns.
        firstInning_ = inning - kInningColumns + 1;
        ShowColumns();
    }
}

void LineScore::ShowColumns() const {
    for (int column = 0; column < kInningColumns; ++column) {
        const int inning = firstInning_ + column;
        headers_[column].Text(std::to_string(inning));
        for (const ClubRow& club : clubs_) {
            // A club that has not batted in this inning yet may have a shorter vector, so the
            // length is checked before reading.
            club.innings[column].Text(inning <= Count(club.runsByInning)
                                          ? club.runsByInning[inning - 1]
                                          : std::string("-"));
        }
    }
}

}  // namespace broadcast
