/*
 * Holds the plain data of club business: yearly finances, offers for players and the bids of
 * computer clubs. Offers and ledger entries share one record type and are told apart by its kind,
 * so code that walks a mixed list has to check the kind before it reads the amounts. Kinds and
 * statuses are strings compared by their exact text.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/records/contract_terms.h"

/// A club's money, in millions of won. The counters belong to `seasonYear`.
struct TeamFinanceRecord {
    int teamId = 0;
    int cashMillion = 0;
    int payrollBudgetMillion = 0;
    // The revenue, expense and home game counters below count for this year alone, so moving it on
    // means starting them again; otherwise two seasons would be added together. Cash is a balance
    // and carries over.
    int seasonYear = 0;
    int seasonTicketRevenueMillion = 0;
    int gateRevenueMillion = 0;
    int mediaRevenueMillion = 0;
    int sponsorRevenueMillion = 0;
    int merchandiseRevenueMillion = 0;
    int playerTransferRevenueMillion = 0;
    int operatingExpenseMillion = 0;
    int homeGamesSettled = 0;
};
// Lists the fields for generic code that walks them by name. A new field left out here is silently
// skipped by such code, and a renamed one appears under its new name.
BOOST_DESCRIBE_STRUCT(TeamFinanceRecord, (),
                      (teamId, cashMillion, payrollBudgetMillion, seasonYear,
                       seasonTicketRevenueMillion, gateRevenueMillion, mediaRevenueMillion,
                       sponsorRevenueMillion, merchandiseRevenueMillion,
                       playerTransferRevenueMillion, operatingExpenseMillion, homeGamesSettled))

inline constexpr char kFinanceLedgerKind[] = "finance-ledger";

namespace offer_kind {
inline constexpr char kTrade[] = "trade";
inline constexpr char kFreeAgent[] = "fa";
inline constexpr char kRenewal[] = "renewal";
// This kind and the next begin with the text of kFreeAgent, so a test by prefix would take all
// three for the same; compare the whole text.
inline constexpr char kFaRelease[] = "fa-release";
inline constexpr char kFaAiSigning[] = "fa-ai-signing";
inline constexpr char kOverseasPosting[] = "overseas-posting";
}  // namespace offer_kind

namespace offer_status {
inline constexpr char kPending[] = "pending";
inline constexpr char kAccepted[] = "accepted";
inline constexpr char kDeclined[] = "declined";
// From here on the values are Korean, and some are close in meaning to the English ones above
// without being equal: an offer marked kAgreed does not match kAccepted, nor does kRefused match
// kDeclined.
inline constexpr char kUnderReview[] = "검토 중";
inline constexpr char kAgreed[] = "수락";
inline constexpr char kRefused[] = "거절";
inline constexpr char kLapsed[] = "철회";
inline constexpr char kOverForeignLimit[] = "한도 초과";
inline constexpr char kOverBudget[] = "예산 부족";
inline constexpr char kFailed[] = "처리 실패";
inline constexpr char kWithdrawnByClub[] = "구단 철회";
inline constexpr char kAwaitingFinalApproval[] = "최종 승인 대기";
inline constexpr char kJoining[] = "합류 예정";
inline constexpr char kCoachDraft[] = "코치 초안";
inline constexpr char kCountered[] = "역제안";
inline constexpr char kFaConverted[] = "FA 전환";
inline constexpr char kFaSigned[] = "영입 완료";
inline constexpr char kFaOtherTeamSigned[] = "타 구단 영입";
inline constexpr char kAwaitingClubApproval[] = "구단 승인 대기";
inline constexpr char kOverseasMoveAgreed[] = "해외 이적 예정";
inline constexpr char kOverseasMoveDone[] = "해외 이적 완료";
// Contains the whole text of kRefused, as kWithdrawnByClub contains that of kLapsed, so a
// substring search would confuse them.
inline constexpr char kClubRefused[] = "구단 거절";
}  // namespace offer_status

/// An offer for a player or, with the kind `kFinanceLedgerKind`, an entry of a club's ledger.
/// A ledger entry keeps its club in both club fields, its change of cash in `cashMillion`, two
/// detail amounts in `salaryMillion` and `signingBonusMillion`, a game's attendance in
/// `contractYears` and its category in `status`.
struct FrontOfficeOfferRecord {
    std::string id;
    std::string kind;
    int targetPlayerId = 0;
    int fromTeamId = 0;
    int toTeamId = 0;
    int cashMillion = 0;
    int salaryMillion = 0;
    int signingBonusMillion = 0;
    // Years for an offer but spectators for a ledger entry: a crowd of 12,000 would read as a
    // contract of 12,000 years if the kind were not checked.
    int contractYears = 0;
    int baseSalaryMillion = 0;
    int annualRaisePercent = 0;
    std::vector<ContractIncentive> incentives;
    bool hasClubOption = false;
    int clubOptionSalaryMillion = 0;
    int buyoutMillion = 0;
    int optOutAfterYear = 0;
    bool guaranteed = false;
    std::string draftPickLabel;
    std::vector<int> outgoingPlayerIds;
    std::string sentDateKey;
    std::string completionDateKey;
    std::string status;
    std::string summary;
    int counterSalaryMillion = 0;
    int counterContractYears = 0;
    int counterSigningBonusMillion = 0;
    std::string responseReason;

    // The kind is a std::string, so this compares characters, not addresses.
    bool IsLedgerEntry() const { return kind == kFinanceLedgerKind; }
    // Compares every field, lists and texts included, so two copies of one offer with the same id
    // differ as soon as the status or summary of one is changed. To find an offer again after an
    // edit, compare ids instead.
    bool operator==(const FrontOfficeOfferRecord&) const = default;
};
BOOST_DESCRIBE_STRUCT(FrontOfficeOfferRecord, (),
                      (id, kind, targetPlayerId, fromTeamId, toTeamId, cashMillion, salaryMillion,
                       signingBonusMillion, contractYears, baseSalaryMillion, annualRaisePercent,
                       incentives, hasClubOption, clubOptionSalaryMillion, buyoutMillion,
                       optOutAfterYear, guaranteed, draftPickLabel, outgoingPlayerIds, sentDateKey,
                       completionDateKey, status, summary, counterSalaryMillion,
                       counterContractYears, counterSigningBonusMillion, responseReason))

/// A computer club's bid for a free agent.
struct AiFreeAgentBid {
    int teamId = 0;
    int salaryMillion = 0;
    int signingBonusMillion = 0;
    int contractYears = 0;
    std::string rosterLevel;
    // Only orders the bids; the terms themselves are in the fields above.
    float score = 0.0f;  ///< Ranks the bids for one player.
};
