#include "career/finance/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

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

/// The year that a row's id names, or 0: the key under which `Find` looks for it.
int YearOfId(std::string_view id) {
    constexpr std::string_view kPrefix = "finance-";
    return id.starts_with(kPrefix) ? YearOfKey(id.substr(kPrefix.size())) : 0;
}

/// The rows share their list with the offer log, which keeps changing in front of them. The index
/// therefore knows them as the list's tail, by their place in it, and is built anew only when that
/// tail is another. A late career has tens of thousands of rows and reads nearly only this year's,
/// so a load only notes which runs of rows each year holds, and a year is indexed on its first
/// read.
class LedgerIndex {
public:
    void CatchUp(Rows& list) {
        if (generation_ == StateGeneration() && IsTailOf(list)) return;
        *this = {};
        generation_ = StateGeneration();
        list_ = &list;
        const auto isLogged = [](const Row& record) { return !record->IsLedgerEntry(); };
        if (!std::ranges::is_partitioned(list, isLogged))
            std::ranges::stable_partition(list, isLogged);
        const auto rows = std::ranges::find_if_not(list, isLogged);
        if (rows == list.end()) return;
        first_ = *rows;
        last_ = list.back();
        std::for_each(rows, list.end(), [this](const Row& row) { Place(row, size_++); });
    }

    void Add(const Row& row) {
        if (size_ == 0) first_ = row;
        last_ = row;
        Place(row, size_++);
    }

    int Size() const { return size_; }

    Row Find(const std::string& id) {
        const auto& byId = Indexed(YearOfId(id)).byId;
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }

    const Books& BooksOf(int teamId, int year) {
        static const Books kNoBooks;
        const auto& books = Indexed(year).books;
        const auto found = books.find(teamId);
        return found == books.end() ? kNoBooks : found->second;
    }

private:
    /// Places of rows in the ledger, counted from its first row: `[begin, end)`.
    struct Run {
        int begin = 0;
        int end = 0;
    };

    /// The rows of one year: those dated in it and those whose id names it, which are nearly always
    /// the same. Until its first read it only notes where they stand, in the order of the list.
    struct Year {
        int number = 0;
        bool indexed = false;
        std::vector<Run> waiting;
        std::map<int, Books> books;
        std::unordered_map<std::string, Row> byId;

        void Wait(int place) {
            if (!waiting.empty() && waiting.back().end == place) {
                ++waiting.back().end;
            } else {
                waiting.push_back({place, place + 1});
            }
        }

        void Add(const Row& row) {
            if (YearOfKey(row->sentDateKey) == number) {
                Books& club = books[row->fromTeamId];
                club.rows.push_back(row);
                club.byCategory[row->status].push_back(row);
            }
            if (YearOfId(row->id) == number) byId.try_emplace(row->id, row);
        }
    };

    Year& YearNumbered(int number) {
        Year& year = years_[number];
        year.number = number;
        return year;
    }

    void Place(const Row& row, int place) {
        if (!SharesYearsWithLastPlaced(*row)) {
            lastDated_ = &YearNumbered(YearOfKey(row->sentDateKey));
            lastNamed_ = &YearNumbered(YearOfId(row->id));
        }
        lastPlaced_ = row.get();
        PlaceIn(*lastDated_, row, place);
        if (lastNamed_ != lastDated_) PlaceIn(*lastNamed_, row, place);
    }

    /// Whether the row's date and id begin as those of the last row placed, and so name the same
    /// years. Rows come nearly always in long runs of one year, and this is the cheap way to see
    /// it.
    bool SharesYearsWithLastPlaced(const FrontOfficeOfferRecord& row) const {
        constexpr std::size_t kDateYearEnd = 4;
        constexpr std::size_t kIdYearEnd = 12;  // After "finance-".
        const auto beginAlike = [](std::string_view a, std::string_view b, std::size_t length) {
            return a.size() >= length && b.size() >= length &&
                   a.substr(0, length) == b.substr(0, length);
        };
        return lastPlaced_ && beginAlike(row.sentDateKey, lastPlaced_->sentDateKey, kDateYearEnd) &&
               beginAlike(row.id, lastPlaced_->id, kIdYearEnd);
    }

    static void PlaceIn(Year& year, const Row& row, int place) {
        if (year.indexed) {
            year.Add(row);
        } else {
            year.Wait(place);
        }
    }

    /// Valid only just after `CatchUp`, while the ledger is the tail of `list_`.
    Year& Indexed(int number) {
        // Nearly every read asks for the year of the read before, and a long career has many.
        if (lastRead_ && lastRead_->number == number) return *lastRead_;
        Year& year = YearNumbered(number);
        lastRead_ = &year;
        if (year.indexed) return year;
        year.indexed = true;
        const auto rows = list_->end() - size_;
        for (const Run run : std::exchange(year.waiting, {})) {
            std::for_each(rows + run.begin, rows + run.end,
                          [&year](const Row& row) { year.Add(row); });
        }
        return year;
    }

    bool IsTailOf(const Rows& list) const {
        if (size_ == 0) return list.empty() || !list.back()->IsLedgerEntry();
        return size_ <= Count(list) && list[Count(list) - size_] == first_ && list.back() == last_;
    }

    int generation_ = -1;
    const Rows* list_ = nullptr;
    int size_ = 0;
    Row first_;
    Row last_;
    std::map<int, Year> years_;
    // The last row placed, which the list holds while this index stands, and its two years.
    const FrontOfficeOfferRecord* lastPlaced_ = nullptr;
    Year* lastDated_ = nullptr;
    Year* lastNamed_ = nullptr;
    Year* lastRead_ = nullptr;  ///< Indexed already.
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
