#pragma once

#include <boost/describe/class.hpp>
#include <vector>

enum class AttackMentality { VeryDefensive, Defensive, Normal, Aggressive, VeryAggressive };
enum class RunningMentality { VeryConservative, Conservative, Normal, Aggressive, VeryAggressive };
enum class PitcherHookMentality { Quick, Normal, Late };
enum class OutfieldDepth { Shallow, Normal, Deep };
enum class InfieldDepth { In, Normal, Back };

/// How a club plays. A plain value: copy it to edit it.
struct TeamTacticsData {
    AttackMentality attackMentality = AttackMentality::Normal;
    RunningMentality runningMentality = RunningMentality::Normal;
    int stealFrequency = 50;  ///< 0 to 100.
    int buntFrequency = 50;   ///< 0 to 100.
    PitcherHookMentality pitcherHook = PitcherHookMentality::Normal;
    OutfieldDepth outfieldDepth = OutfieldDepth::Normal;
    InfieldDepth infieldDepth = InfieldDepth::Normal;

    bool operator==(const TeamTacticsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamTacticsData, (),
                      (attackMentality, runningMentality, stealFrequency, buntFrequency,
                       pitcherHook, outfieldDepth, infieldDepth))

/// Every club's tactics.
namespace TeamTacticsStore {

/// One club's tactics in a save.
struct Snapshot {
    int teamId = 0;
    TeamTacticsData tactics;
};
BOOST_DESCRIBE_STRUCT(Snapshot, (), (teamId, tactics))

/// The club's live tactics, the defaults at first. The reference lasts until the store is emptied.
TeamTacticsData& Get(int teamId);

/// Replaces the club's tactics and notes that the career has changed.
void Set(int teamId, const TeamTacticsData& tactics);

std::vector<Snapshot> CaptureAll();
void RestoreAll(const std::vector<Snapshot>& snapshots);
void Reset();

}  // namespace TeamTacticsStore
