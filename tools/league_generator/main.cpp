// Fills the hand-written clubs with players and staff and writes the game's league files.
// The same clubs always give the same bytes.

#include <fmt/format.h>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/files.h"
#include "core/hash.h"
#include "core/json.h"
#include "core/lists.h"
#include "core/random.h"
#include "data/league_catalog.h"
#include "data/league_files.h"
#include "tools/league_generator/players.h"
#include "tools/league_generator/staff.h"

namespace {

// Reads one country's clubs and checks what the generators take for granted: the number of clubs
// and their ids. A read or parse error is handed on as it came.
Result<CountrySheet> ReadClubs(const Files::Path& folder, const LeagueDefinition& league) {
    const Result<std::string> text = Files::Read(folder / (league.countryCode + ".json"));
    if (!text) return Failure{text.Error()};
    Result<CountrySheet> country = Json::Read<CountrySheet>(*text);
    if (!country) return country;

    if (Count(country->clubs) != league.teamCount) {
        return Failure{fmt::format("the league needs {} clubs", league.teamCount)};
    }
    // Ids must run from 1 in file order, so the club at index 0 has id 1. Players carry these ids
    // as their team_id.
    for (int index = 0; index < league.teamCount; ++index) {
        const TeamData& team = country->clubs[index].team;
        if (team.id != index + 1)
            return Failure{fmt::format("{} must have id {}", team.name, index + 1)};
    }
    return country;
}

// All three texts are complete before the first folder is made, so a bad club file leaves the
// league's existing files untouched.
Result<> GenerateLeague(int catalogRow, const Files::Path& clubsFolder,
                        const Files::Path& assetsFolder) {
    const LeagueDefinition& league = LeagueSetupCatalog::All()[catalogRow];
    const Result<CountrySheet> country = ReadClubs(clubsFolder, league);
    if (!country) return Failure{country.Error()};

    // Seeding for each league makes its result independent of the leagues generated before it.
    // From here on the order of draws counts: swapping players and staff would change both.
    Random::Seed(static_cast<std::uint32_t>(StableHash(league.leagueId)));
    // One book serves players and staff, so a name drawn for one is not drawn again for the other.
    NameBook names;
    const TeamDataList teams{
        Map(country->clubs, [](const ClubSheet& club) { return MakeRef(club.team); })};
    const PlayerDataList players{GeneratePlayers(league, catalogRow, *country, names)};
    const StaffDataList staff{GenerateStaff(league, catalogRow, *country, names)};
    const std::pair<std::string, std::string> files[] = {
        {LeagueFiles::kTeams, Json::Write(teams)},
        {LeagueFiles::kPlayers, Json::Write(players)},
        {LeagueFiles::kStaff, Json::Write(staff)},
    };

    // The Korean league is played from one folder and serves as a database from another.
    const std::set roots = {LeagueSetupCatalog::ResourceRoot(league),
                            LeagueSetupCatalog::DatabaseResourcePath(league.countryCode, "")};
    // The set drops a repeated path, so a league whose two roots are equal is written once.
    for (const std::string& root : roots) {
        const Files::Path folder = assetsFolder / root;
        if (Result<> made = Files::CreateFolders(folder); !made) return made;
        for (const auto& [name, text] : files) {
            // Files are replaced one at a time. A failure here stops the league but leaves the
            // files already written in place.
            if (Result<> written =
                    Files::WriteAtomically(folder / (name + LeagueFiles::kFileEnding), text);
                !written)
                return written;
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: league_generator CLUBS_FOLDER ASSETS_FOLDER\n");
        return EXIT_FAILURE;
    }
    const auto leagues = LeagueSetupCatalog::All();
    // The row also goes into the player ids, so reordering the catalog renumbers the players. The
    // first league that fails ends the run, and the leagues before it stay written.
    for (int row = 0; row < Count(leagues); ++row) {
        if (const Result<> generated = GenerateLeague(row, argv[1], argv[2]); !generated) {
            fmt::print(stderr, "league_generator: {}: {}\n", leagues[row].countryCode,
                       generated.Error());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
