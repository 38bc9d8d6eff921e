#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

inline constexpr std::array<std::string_view, 8> kGoldenGloveCategories = {
    "투수", "포수", "1루수", "2루수", "3루수", "유격수", "외야수", "지명타자",
};

/// The winner of a Golden Glove. Both counts include this award.
struct GoldenGloveWinnerRecord {
    int playerId = 0;
    int teamId = 0;
    std::string playerName;
    std::string position;
    float selectionScore = 0.0f;
    int careerAwardCount = 0;
    int consecutiveAwardCount = 0;
};
BOOST_DESCRIBE_STRUCT(GoldenGloveWinnerRecord, (),
                      (playerId, teamId, playerName, position, selectionScore, careerAwardCount,
                       consecutiveAwardCount))

/// The nominees of one position, in rank order, and its winners.
struct GoldenGloveCategoryRecord {
    std::string category;
    std::vector<int> nomineePlayerIds;
    std::vector<std::string> nomineePlayerNames;
    std::vector<GoldenGloveWinnerRecord> winners;
};
BOOST_DESCRIBE_STRUCT(GoldenGloveCategoryRecord, (),
                      (category, nomineePlayerIds, nomineePlayerNames, winners))

/// One year's Golden Gloves.
struct GoldenGloveSeasonRecord {
    int year = 0;
    std::string nomineesDateKey;
    std::string ceremonyDateKey;
    std::vector<GoldenGloveCategoryRecord> categories;
};
BOOST_DESCRIBE_STRUCT(GoldenGloveSeasonRecord, (),
                      (year, nomineesDateKey, ceremonyDateKey, categories))

inline constexpr char kMvpAwardKey[] = "mvp";
inline constexpr char kRookieAwardKey[] = "rookie";

/// A candidate for most valuable player or rookie of the year.
struct RegularSeasonAwardCandidate {
    int playerId = 0;
    int teamId = 0;
    std::string playerName;
    std::string position;
    bool pitcher = false;
    bool rookieEligible = false;
    int games = 0;  ///< Appearances, for a pitcher.
    int plateAppearances = 0;
    int outsPitched = 0;
    float selectionScore = 0.0f;
};

/// A regular-season award. It is not saved but rebuilt from its milestone.
struct RegularSeasonAwardRecord {
    int year = 0;
    std::string awardKey;
    std::string awardName;
    std::string dateKey;
    RegularSeasonAwardCandidate winner;
    std::vector<RegularSeasonAwardCandidate> finalists;
};
