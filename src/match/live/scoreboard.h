#pragma once

/// The score, the inning and the count.
struct Scoreboard {
    static constexpr int kRegulationInnings = 9;
    static constexpr int kLastInning = 12;  ///< A game that is still level after it is a draw.
    static constexpr int kOutsPerHalf = 3;

    int homeScore = 0;
    int awayScore = 0;
    int inning = 1;
    bool top = true;  ///< The visitors bat.
    int halfStartScore = 0;
    int outs = 0;
    int balls = 0;
    int strikes = 0;

    int BattingScore() const { return top ? awayScore : homeScore; }
    int FieldingScore() const { return top ? homeScore : awayScore; }
    int BattingLead() const { return BattingScore() - FieldingScore(); }
    int RunsThisHalf() const { return BattingScore() - halfStartScore; }

    bool SideIsOut() const { return outs >= kOutsPerHalf; }
    bool IsWalkOff() const { return !top && inning >= kRegulationInnings && homeScore > awayScore; }
    bool HalfIsOver() const { return SideIsOut() || IsWalkOff(); }

    /// Whether the half-inning that has just ended was the last.
    bool GameIsOver() const {
        if (inning < kRegulationInnings) {
            return false;
        }
        return top ? homeScore > awayScore : homeScore != awayScore || inning >= kLastInning;
    }

    void AddRun() { ++(top ? awayScore : homeScore); }

    void BeginHalf(int newInning, bool newTop) {
        inning = newInning;
        top = newTop;
        halfStartScore = BattingScore();
        outs = 0;
        balls = 0;
        strikes = 0;
    }
};
