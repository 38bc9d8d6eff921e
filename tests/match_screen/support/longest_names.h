#pragma once

/// Gives the players of today's two clubs the longest names that the running league's generated
/// players have, longest first, so that a screen meets the worst that the league can show.
void GiveTodaysClubsTheLongestNames();
