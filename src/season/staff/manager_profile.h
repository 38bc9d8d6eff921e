#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "season/records/manager_records.h"

// The manager's identity lives in the stored settings and is shared by every career on the device.
// His employment record belongs to one career and travels in its saves.
namespace ManagerProfile {

enum class Background { Pitcher, Infielder, Outfielder, NonPlayer };
enum class CoachingStyle { Attack, Balance, Defense };

inline constexpr char kMale[] = "남";
inline constexpr char kFemale[] = "여";

std::string Name();
std::string Gender();
/// "yyyy-MM-dd", or empty.
std::string BirthDate();
Background PlayerBackground();
CoachingStyle Style();

// The setters reach the disk with the next `Save`.
void SetName(std::string_view name);
void SetGender(std::string_view gender);
void SetBirthDate(std::string_view birthDate);
void SetPlayerBackground(Background background);
void SetStyle(CoachingStyle style);

/// Writes the stored settings to disk.
void Save();

/// Whether a manager has been created.
bool HasProfile();

/// His age in a calendar year; 45 without a birth date.
int AgeAtYear(int year);

std::string BackgroundLabel(Background background);
std::string StyleLabel(CoachingStyle style);

/// Sets a club's mentalities and its steal and bunt frequencies from his coaching style.
void ApplyStyleToTeam(int teamId);

/// The live employment record, with reputation and confidence held to their ranges.
CareerState& Career();

void ResetCareer();

/// Fills in whatever the record still lacks for a career that starts at that club on that date.
void EnsureCareer(int teamId, DateTime date);

/// The offers that wait for an answer, newest first.
std::vector<JobOffer> PendingJobOffers();

/// Moves the record to the offering club and declines the other offers. False, with nothing
/// changed, when no such offer is pending.
bool AcceptJobOffer(std::string_view offerId, DateTime date);
bool DeclineJobOffer(std::string_view offerId);

/// Ends the open tenure, if there is one.
void CloseCurrentTenure(DateTime date, std::string_view reason);

ManagerSnapshot Capture();
void Restore(const ManagerSnapshot& snapshot);

}  // namespace ManagerProfile
