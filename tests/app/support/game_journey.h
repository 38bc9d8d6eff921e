#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "tests/ui/support/screen_driver.h"

/// Plays the whole program, from its launch on.
class GameJourney : public testing::Test {
protected:
    /// Lets a save still being written in the background end, as the program does before it
    /// quits, so that it never outlives the test's folder.
    void TearDown() override;

    /// Starts the program, or starts it again with nothing but its files left, and waits for the
    /// title screen.
    void Launch();

    // Each goes on from where the one before it ends.
    void CreateManager(std::string_view name = "김민준");
    void ChooseLeague(std::string_view leagueId);
    void ChooseClub(int teamId);

    /// All of the above.
    void StartNewGame(std::string_view leagueId = "KBO", int teamId = 1);
    /// From the title screen into the newest save.
    void LoadNewestSave();

    /// Takes a screenshot, and fails the test for any clipped text or missing picture.
    void ExpectLooksRight(std::string_view screenshotName);

    std::optional<ScreenDriver> screen;
};
