/*
 * Fills the `DataLoader` from the packaged league files. The active league is read first, its
 * clubs are renumbered and its missing staff made up; then the other selected countries are read
 * with their club ids shifted out of the way. Only after the players of both groups are normalized
 * do the lists move into the shared instance, where squad numbers are drawn. The country selection
 * in `GameManager` has to be in place before the load.
 */
#include "data/data_loader.h"

#include <numeric>
#include <unordered_map>

#include "core/lists.h"
#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "data/default_staff.h"
#include "data/game_manager.h"
#include "data/league_files.h"
#include "data/names/player_names.h"
#include "data/records/roster_levels.h"
#include "data/records/staff_roles.h"
#include "data/schedule/league_schedule_service.h"
#include "data/squad_numbers.h"

using LeagueSetupCatalog::ActiveResourcePath, LeagueSetupCatalog::DatabaseResourcePath;

namespace {

struct LeagueRecords {
    RefList<TeamData> teams;
    RefList<PlayerData> players;
    RefList<StaffData> staff;
};

// Each file stands alone: one that cannot be read leaves its list empty, and the others still
// load. Missing staff is only a warning because `FillMissingStaffRoles` makes up for it later.
LeagueRecords ReadActiveLeague() {
    LeagueRecords league;
    if (auto teams = LeagueFiles::ReadTeams(ActiveResourcePath(LeagueFiles::kTeams))) {
        league.teams = std::move(*teams);
        Log::Info("팀 {0}개 로드 완료!", league.teams.size());
    } else {
        Log::Error("teams.json 못 찾음!");
    }
    if (auto players = LeagueFiles::ReadPlayers(ActiveResourcePath(LeagueFiles::kPlayers))) {
        league.players = std::move(*players);
        Log::Info("선수 {0}명 로드 완료!", league.players.size());
    } else {
        Log::Error("players.json 못 찾음!");
    }
    if (auto staff = LeagueFiles::ReadStaff(ActiveResourcePath(LeagueFiles::kStaff))) {
        league.staff = std::move(*staff);
        Log::Info("스태프 {0}명 로드 완료!", league.staff.size());
    } else {
        Log::Warning("staff.json이 없어 리그 기본 코치진을 생성합니다.");
    }
    return league;
}

/// Numbers the clubs from 1 in the order of their ids, which the schedules rely on.
void RenumberClubs(LeagueRecords& league) {
    std::unordered_map<int, int> newIds;
    int nextId = 1;
    for (const TeamRef& team : SortedBy(league.teams, &TeamData::id)) {
        // The old id has to be noted before it is overwritten. Clubs 3, 7 and 12 become 1, 2 and
        // 3, and a player of club 7 then follows to 2.
        newIds[team->id] = nextId;
        team->id = nextId++;
    }
    const auto follow = [&newIds](ClubId& club) {
        // Each member is looked up once by his old id, so a new id is not mapped a second time. An
        // id that matches no club is left alone.
        if (const auto found = newIds.find(club); found != newIds.end()) club = found->second;
    };
    for (const PlayerRef& player : league.players) follow(player->team_id);
    for (const StaffRef& member : league.staff) follow(member->team_id);
}

/// Appends a country with its clubs moved to ids of their own. Left at 1..n, its players would
/// pass for members of the active league's clubs.
void AppendDatabaseCountry(LeagueRecords& databases, std::string_view code) {
    const int offset = LeagueSetupCatalog::DatabaseClubIdOffset(code);
    const auto appendMembers = [offset](auto& list, const auto& members) {
        if (!members) return;
        for (const auto& member : *members) {
            // Ids of 0 or below name no club, and shifting them would turn them into one.
            if (member->team_id > 0) member->team_id = member->team_id + offset;
            list.push_back(member);
        }
    };
    appendMembers(databases.players,
                  LeagueFiles::ReadPlayers(DatabaseResourcePath(code, LeagueFiles::kPlayers)));
    if (const auto teams =
            LeagueFiles::ReadTeams(DatabaseResourcePath(code, LeagueFiles::kTeams))) {
        // Uses the same offset as the members above, which keeps their `team_id` pointing at these
        // clubs.
        for (const TeamRef& team : *teams) team->id += offset;
        Append(databases.teams, *teams);
    }
    appendMembers(databases.staff,
                  LeagueFiles::ReadStaff(DatabaseResourcePath(code, LeagueFiles::kStaff)));
}

LeagueRecords ReadDatabaseCountries() {
    const GameManager& selection = GameManager::Instance();
    LeagueRecords databases;
    for (const std::string& code : selection.selectedDatabaseCountries) {
        // The active country is already in the league's own lists, and reading it here would hold
        // its people twice.
        if (!IsBlank(code) && !EqualsIgnoreCase(code, selection.selectedCountryCode)) {
            AppendDatabaseCountry(databases, code);
        }
    }
    Log::Info("추가 데이터베이스 로드 완료 / players={0}, teams={1}, staff={2}",
              databases.players.size(), databases.teams.size(), databases.staff.size());
    return databases;
}

void NormalizeLoadedPlayers(const RefList<PlayerData>& players,
                            const RefList<PlayerData>& databasePlayers) {
    // Both lists pass through the two normalizers before `Diversify`, which receives them
    // together.
    for (const RefList<PlayerData>* list : {&players, &databasePlayers}) {
        PlayerNameKoreanizer::Normalize(*list);
        RosterLevelNormalizer::Normalize(*list);
    }
    FictionalPlayerNameService::Diversify(players, databasePlayers);
}

// Draws without putting back, so no two of the numbered players share a number. `Take` limits the
// loop to the size of the full pool, so a draw never meets an empty one; players beyond that keep
// the number they came with.
void AssignSquadNumbers(const RefList<PlayerData>& squad) {
    std::vector<int> pool(kHighestSquadNumber);
    std::iota(pool.begin(), pool.end(), 1);
    for (const PlayerRef& player : Take(squad, Count(pool))) {
        // Counts on the upper end being exclusive, since an index equal to the count would point
        // past the pool.
        const auto drawn = pool.begin() + Random::Range(0, Count(pool));
        player->number = *drawn;
        pool.erase(drawn);
    }
}

}  // namespace

DataLoader& DataLoader::Instance() {
    static DataLoader instance;
    return instance;
}

void DataLoader::LoadAllData() {
    LeagueRecords league = ReadActiveLeague();
    // Comes before the staff is filled up, because made-up members take their club id, their own
    // id and their name from the club's number.
    RenumberClubs(league);
    FillMissingStaffRoles(league.staff, league.teams, LeagueSetupCatalog::ActiveLeague());
    LeagueRecords databases = ReadDatabaseCountries();
    NormalizeLoadedPlayers(league.players, databases.players);

    // The lists are replaced only once all reading and normalizing is done, so the steps above
    // work on local records alone.
    allTeams = std::move(league.teams);
    allPlayers = std::move(league.players);
    allStaff = std::move(league.staff);
    databaseTeams = std::move(databases.teams);
    databasePlayers = std::move(databases.players);
    databaseStaff = std::move(databases.staff);

    // Runs after the move because it looks up squads through `allPlayers`. Clubs of the other
    // countries get no numbers here.
    for (const TeamRef& team : allTeams) {
        AssignSquadNumbers(allPlayers.OfTeam(team->id));
    }
    // The clubs behind any cached schedule have just been replaced.
    LeagueScheduleService::ClearCache();
}

StaffRef DataLoader::GetTeamStaffByRole(int teamId, std::string_view role) const {
    return StaffRoles::FirstHolder(allStaff.OfTeam(teamId), role);
}
