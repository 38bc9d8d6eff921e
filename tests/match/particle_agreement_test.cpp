/*
 * Collects Korean text that the game writes, from a season's news and from the commentary of
 * watched games, and checks that its particles fit the sound before them. ParticleCheck gathers
 * the league's names once, when it is built, and then scans one text after another, adding to a
 * count of particles judged and a list of wrong ones. The tests look at both: the list must be
 * empty, and the count must be high enough to show that the scan really found particles.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/korean_particles.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/team_tactics.h"
#include "engine/lineup/lineup_state.h"
#include "office/news/news_archive.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "tests/match/support/match_fixture.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

namespace Store = SeasonSimulationStore;

/// The particles whose form follows the sound before them, each with its combined form. 으로
/// comes before 로, which it ends in.
constexpr std::pair<std::string_view, std::string_view> kParticles[] = {
    {"으로", "(으)로"}, {"로", "(으)로"}, {"이", "이(가)"}, {"가", "이(가)"}, {"을", "을(를)"},
    {"를", "을(를)"},   {"은", "은(는)"}, {"는", "은(는)"}, {"과", "과(와)"}, {"와", "과(와)"}};

// Accepts the negative char values that UTF-8 bytes can have, for which std::isdigit is undefined.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithHangul(std::string_view text) {
    std::size_t offset = 0;
    return !text.empty() && IsHangulSyllable(NextCharacter(text, offset));
}

bool EndsInHangul(std::string_view text) {
    if (text.empty()) return false;
    // Steps back over continuation bytes, which have the form 10xxxxxx, to the first byte of the
    // last character. For 안, stored as EC 95 88, it moves from 88 back to EC.
    std::size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
    return IsHangulSyllable(NextCharacter(text, start));
}

/// Whether the text ends in a number, or in a number and the word it counts ("150안타").
bool EndsInCount(std::string_view text) {
    // Looks for a digit behind zero, one or two syllables. "150안타" loses 타, then 안, and the third
    // round finds the 0. A counted word of three syllables is not recognised.
    for (int syllables = 0; syllables <= 2; ++syllables) {
        if (!text.empty() && IsDigit(text.back())) return true;
        if (!EndsInHangul(text)) return false;
        // A Hangul syllable takes three bytes in UTF-8, and the test above has made sure that one
        // stands here.
        text.remove_suffix(3);
    }
    return false;
}

/// Finds the particles that follow a name of the league, a number or a counted word, and keeps
/// those that do not agree with the sound before them.
class ParticleCheck {
public:
    ParticleCheck() {
        for (const auto& player : FrontOfficeDataAccess::AllPlayersSnapshot())
            names_.insert(player->name);
        for (const auto& staff : FrontOfficeDataAccess::AllStaffSnapshot())
            names_.insert(staff->name);
        for (const auto& team : FrontOfficeDataAccess::AllTeamsSnapshot())
            names_.insert(team->name);
        // A name of one character would match the end of many ordinary words. Short names go
        // before the longest is measured.
        std::erase_if(names_, [](const std::string& name) { return TextLength(name) < 2; });
        for (const std::string& name : names_) longestName_ = std::max(longestName_, name.size());
    }

    void Check(std::string_view text) {
        // Moves byte by byte, which is enough: in valid UTF-8 a particle can match only where a
        // character begins.
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (const auto& [particle, combined] : kParticles) {
                if (!text.substr(at).starts_with(particle)) continue;
                const std::string_view after = text.substr(at + particle.size());
                const std::string_view before = text.substr(0, at);
                // A particle must end its word, so one followed by another syllable is passed over
                // as part of a longer word. The end of the text and a space both count as an end.
                if (StartsWithHangul(after) ||
                    !(EndsInCount(before) || EndsInName(before, particle)))
                    continue;
                ++checked_;
                const std::string written = std::string(before).append(particle);
                // ChooseParticles is the measure here: the particle is replaced by its combined
                // form, resolved again and compared with what was written. After "150안타" the form
                // 을(를) must give 를, so a written 을 is reported. A mistake inside ChooseParticles
                // itself would not show.
                if (ChooseParticles(std::string(before).append(combined)) != written)
                    wrong_.push_back(LastCharacters(written, 12));
                break;
            }
        }
    }

    int Checked() const { return checked_; }
    const std::vector<std::string>& Wrong() const { return wrong_; }

private:
    /// A name ends the text, and the particle does not go on to make a longer one.
    bool EndsInName(std::string_view text, std::string_view particle) const {
        // Lengths are in bytes, starting from one Hangul syllable. If 가나 and 가나은 are both names,
        // the text 가나은 is not read as 가나 with the particle 은.
        for (std::size_t length = 3; length <= std::min(text.size(), longestName_); ++length) {
            const std::string name(text.substr(text.size() - length));
            if (names_.contains(name) && !names_.contains(std::string(name).append(particle)))
                return true;
        }
        return false;
    }

    std::set<std::string> names_;
    std::size_t longestName_ = 0;
    int checked_ = 0;
    std::vector<std::string> wrong_;
};

class ParticleAgreement : public SeasonTest {
protected:
    ~ParticleAgreement() override {
        // The news and the lineups are shared state and would otherwise still be there for the
        // next test.
        FreshLobbyRuntime::News() = {};
        FreshLobbyRuntime::ResetLineupState();
    }
};

TEST_F(ParticleAgreement, InASeasonsNews) {
    StartCareer("KBO", 1);
    const int year = Store::kFirstSeasonYear;
    ASSERT_TRUE(PlainManager::PlayUntil(Store::SeasonEndDate(year).AddDays(10)));

    // Built after the season has been played, so that it takes the names as they stand at the end.
    ParticleCheck check;
    for (const NewsRef& item : FreshLobbyRuntime::News().marketNewsInbox) {
        check.Check(item->title);
        check.Check(item->body);
    }
    EXPECT_GT(check.Checked(), 2000);
    EXPECT_THAT(check.Wrong(), testing::IsEmpty());
}

/// Keeps every comment and line of the play log.
struct CommentaryLog : RecordingDisplay {
    std::vector<std::string> lines;

    // Neither override calls its base, so both kinds of text land in one list, in the order they
    // were shown.
    void ShowComment(std::string_view text) override { lines.emplace_back(text); }
    void AppendPlayLog(std::string_view text) override { lines.emplace_back(text); }
};

TEST_F(ParticleAgreement, InTheCommentaryOfWatchedGames) {
    ParticleCheck check;
    for (int seed = 0; seed < 12; ++seed) {
        ResetSeason();
        TeamTacticsStore::Reset();
        Store::SetCurrentDate(DateTime(2026, 4, 10, Store::kGameHour));
        Random::Seed(seed);
        const int home = seed % 10 + 1;
        // The next club by number is the visitor, and club 10 meets club 1.
        const int away = home % 10 + 1;
        CommentaryLog display;
        CleanGameSimulation game(display,
                                 {.homeTeamId = home, .awayTeamId = away, .userTeamId = home});
        // Now and then the bench asks for a bunt, a steal, a walk or a new pitcher, whose calls
        // have their own lines.
        ASSERT_TRUE(StepUntil(game, [&] {
            // About one step in 400 brings a request, each of the four being equally likely.
            if (Random::Range(0, 400) == 0) {
                ManagerControls& manager = game.Manager();
                switch (Random::Range(0, 4)) {
                    case 0:
                        manager.RequestBunt();
                        break;
                    case 1:
                        manager.RequestSteal();
                        break;
                    case 2:
                        manager.RequestIntentionalWalk();
                        break;
                    default:
                        manager.RequestPitcherChange();
                }
            }
            return game.IsFinished();
        }));
        for (const std::string& line : display.lines) check.Check(line);
    }
    EXPECT_GT(check.Checked(), 1000);
    EXPECT_THAT(check.Wrong(), testing::IsEmpty());
}

}  // namespace
