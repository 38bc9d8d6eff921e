#include "career/finance/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "core/lists.h"
#include "core/number_text.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Row = Ref<FrontOfficeOfferRecord>;
using Rows = RefList<FrontOfficeOfferRecord>;

/// The year that a date key begins with, or 0. Four digits, as nearly every key has, are read
/// at once.
int YearOfKey(std::string_view key) {
    const std::string_view digits = key.substr(0, 4);
    if (digits.size() == 4 &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return ((digits[0] - '0') * 10 + (digits[1] - '0')) * 100 + (digits[2] - '0') * 10 +
               (digits[3] - '0');
    return ParseInt(digits).value_or(0);
}

/// One club's rows of one year.
struct Books {
    Rows rows;
    std::map<std::string, Rows, std::less<>> byCategory;
};

/// The rows share their list with the offer log, which keeps changing in front of them. The index
/// therefore knows them as the list's tail, and is built anew only when that tail is another.
class LedgerIndex {
public:
    void CatchUp(Rows& list) {
        if (generation_ == StateGeneration() && IsTailOf(list)) return;
        *this = {};
        generation_ = StateGeneration();
        const auto rows = std::stable_partition(
            list.begin(), list.end(), [](const Row& record) { return !record->IsLedgerEntry(); });
        // A late career's ledger has tens of thousands of rows, all indexed on its first use.
        byId_.reserve(static_cast<std::size_t>(list.end() - rows));
        std::for_each(rows, list.end(), [this](const Row& row) { Add(row); });
    }

    void Add(const Row& row) {
        if (size_++ == 0) first_ = row;
        last_ = row;
        byId_.try_emplace(row->id, row);
        const int year = YearOfKey(row->sentDateKey);
        Books& books = books_[{row->fromTeamId, year}];
        books.rows.push_back(row);
        books.byCategory[row->status].push_back(row);
    }

    int Size() const { return size_; }

    Row Find(const std::string& id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

    const Books& BooksOf(int teamId, int year) const {
        static const Books kNoBooks;
        const auto found = books_.find({teamId, year});
        return found == books_.end() ? kNoBooks : found->second;
    }

private:
    bool IsTailOf(const Rows& list) const {
        if (size_ == 0) return list.empty() || !list.back()->IsLedgerEntry();
        return size_ <= Count(list) && list[Count(list) - size_] == first_ && list.back() == last_;
    }

    int generation_ = -1;
    int size_ = 0;
    Row first_;
    Row last_;
    std::unordered_map<std::string, Row> byId_;
    std::map<std::pair<int, int>, Books> books_;
};

LedgerIndex& Ledger() {
    static LedgerIndex index;
    index.CatchUp(State().frontOfficeOffers);
    return index;
}

std::string RowId(int teamId, int year, std::string_view category, std::string_view token) {
    return fmt::format("finance-{}-{}-{}-{}", year, teamId, category, token);
}

}  // namespace

int FinanceLedgerStart() {
    return Count(State().frontOfficeOffers) - Ledger().Size();
}

void RecordFinanceLedger(const LedgerPosting& posting) {
    const int year = posting.date.Year();
    const std::string token = posting.token.empty()
                                  ? UnusedLedgerToken(posting.teamId, year, posting.category, "")
                                  : posting.token;
    std::string id = RowId(posting.teamId, year, posting.category, token);
    LedgerIndex& ledger = Ledger();
    if (ledger.Find(id)) return;

    const Row row = MakeRef(FrontOfficeOfferRecord{.id = std::move(id),
                                                   .kind = kFinanceLedgerKind,
                                                   .fromTeamId = posting.teamId,
                                                   .toTeamId = posting.teamId,
                                                   .cashMillion = posting.cashDelta,
                                                   .salaryMillion = posting.detailA,
                                                   .signingBonusMillion = posting.detailB,
                                                   .contractYears = posting.attendance,
                                                   .sentDateKey = posting.date.Key(),
                                                   .completionDateKey = posting.date.Key(),
                                                   .status = std::string(posting.category),
                                                   .summary = posting.summary});
    State().frontOfficeOffers.push_back(row);
    ledger.Add(row);
}

bool HasFinanceLedger(int teamId, int year, std::string_view category, std::string_view token) {
    if (token.empty()) return !FinanceLedgerEntries(teamId, year, category).empty();
    return Ledger().Find(RowId(teamId, year, category, token)) != nullptr;
}

Row FinanceLedgerEntryById(std::string_view id) {
    return Ledger().Find(std::string(id));
}

const Rows& FinanceLedgerEntries(int teamId, int year) {
    return Ledger().BooksOf(teamId, year).rows;
}

const Rows& FinanceLedgerEntries(int teamId, int year, std::string_view category) {
    static const Rows kNoRows;
    const auto& byCategory = Ledger().BooksOf(teamId, year).byCategory;
    const auto found = byCategory.find(category);
    return found == byCategory.end() ? kNoRows : found->second;
}

int FinanceLedgerAmount(int teamId, int year, std::string_view category) {
    return FinanceLedgerTotal(teamId, year, category, &FrontOfficeOfferRecord::cashMillion);
}

int FinanceLedgerSpending(int teamId, int year, std::string_view category) {
    return Sum(FinanceLedgerEntries(teamId, year, category),
               [](const Row& row) { return std::max(0, -row->cashMillion); });
}

int FinanceLedgerTotal(int teamId, int year, std::string_view category,
                       int FrontOfficeOfferRecord::*field) {
    return Sum(FinanceLedgerEntries(teamId, year, category),
               [field](const Row& row) { return std::max(0, (*row).*field); });
}

std::string UnusedLedgerToken(int teamId, int year, std::string_view category,
                              std::string_view prefix) {
    // The list's length can come round again, because the offer log in it also shrinks.
    for (int number = Count(State().frontOfficeOffers);; ++number) {
        std::string token = fmt::format("{}{}", prefix, number);
        if (!HasFinanceLedger(teamId, year, category, token)) return token;
    }
}

}  // namespace SeasonSimulationStore
