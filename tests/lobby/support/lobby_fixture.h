#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/support/screen_driver.h"

/// Plays the lobby of a new career.
class LobbyTest : public testing::Test {
protected:
    /// Starts a career and shows the lobby's frame without a page: click a section, or call a page.
    void OpenLobby(std::string_view leagueId = "KBO", int teamId = 1,
                   const std::vector<std::string>& databaseCountries = {});

    /// Takes a screenshot, and fails the test for any clipped text or missing picture.
    void ExpectLooksRight(std::string_view screenshotName);

    /// The message of the open notice, confirmation or choice; empty when there is none.
    std::string DialogMessage() const;

    ScreenDriver screen;
};
