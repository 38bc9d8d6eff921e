#pragma once

#include "core/ref.h"
#include "data/records/data_revision.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

/// A live list of players, clubs or staff with look-ups by id and by club.
///
/// The records may be changed freely, but the list only through its own operations; together with
/// `ClubId` that keeps both indexes right without anybody having to report a change.
template <typename Record>
class RecordList {
public:
    using value_type = Ref<Record>;

    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    /// Replaces the whole list.
    RecordList& operator=(RefList<Record> records) {
        records_ = std::move(records);
        IndexIds();
        DataRevision::NoteLoad();
        return *this;
    }

    void Add(Ref<Record> record) {
        if constexpr (requires { record->team_id; }) {
            // A newcomer is often given his club just before he is added, as every drafted
            // player is; when nothing else has moved since the clubs were indexed, he only joins
            // his club.
            const bool indexed = clubsIndexed_ && clubsRevision_ == DataRevision::Rosters();
            const bool onlyHisClubMoved = clubsIndexed_ && !Contains(record->id) &&
                                          clubsRevision_ + 1 == DataRevision::Rosters() &&
                                          DataRevision::WasLastChangeOf(&record->team_id);
            Append(std::move(record));
            if (indexed || onlyHisClubMoved) JoinClub();
        } else {
            Append(std::move(record));
        }
    }

    /// Removes the records (passed as `Ref`) that match, and tells how many those were.
    template <typename Predicate>
    std::size_t RemoveIf(Predicate matches) {
        // Filtered apart from the list, so that the predicate may still look things up in it.
        RefList<Record> kept = records_;
        const std::size_t removed = std::erase_if(kept, matches);
        if (removed > 0) {
            records_ = std::move(kept);
            IndexIds();
            DataRevision::NoteRosterChange();
        }
        return removed;
    }

    /// Removes every record with that id; false when there was none.
    bool Remove(int id) {
        return Contains(id) &&
               RemoveIf([id](const Ref<Record>& record) { return record->id == id; }) > 0;
    }

    bool Contains(int id) const { return byId_.contains(id); }

    /// Whether the record at `place` is the first with its id, the one `Find` gives.
    bool IsFirstOfId(std::size_t place) const {
        const auto found = byId_.find(records_[place]->id);
        return found != byId_.end() && found->second == place;
    }

    /// The first record with that id, or null.
    Ref<Record> Find(int id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : records_[found->second];
    }

    /// A club's members in list order, without a copy. Good only until `DataRevision::Rosters()`
    /// moves: a loop that transfers, adds or removes anybody must run over a copy.
    const RefList<Record>& OfTeam(int teamId) const {
        if (clubsRevision_ != DataRevision::Rosters()) {
            IndexClubs();
        }
        return clubs_[teamId].members;
    }

    /// The members of the clubs from `firstTeamId` to `lastTeamId`, in list order. It walks those
    /// clubs alone, which matters when most of the list belongs to none of them.
    RefList<Record> OfTeams(int firstTeamId, int lastTeamId) const {
        if (clubsRevision_ != DataRevision::Rosters()) {
            IndexClubs();
        }
        std::vector<std::size_t> places;
        for (int teamId = firstTeamId; teamId <= lastTeamId; ++teamId) {
            const auto found = clubs_.find(teamId);
            if (found != clubs_.end()) {
                places.insert(places.end(), found->second.places.begin(),
                              found->second.places.end());
            }
        }
        // Each place is there once, so any sort puts them in the one list order.
        std::sort(places.begin(), places.end());
        RefList<Record> members;
        members.reserve(places.size());
        for (const std::size_t place : places) {
            members.push_back(records_[place]);
        }
        return members;
    }

    const RefList<Record>& Records() const { return records_; }
    operator const RefList<Record>&() const { return records_; }

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const Ref<Record>& operator[](std::size_t index) const { return records_[index]; }

private:
    void IndexIds() {
        clubsIndexed_ = false;
        byId_.clear();
        byId_.reserve(records_.size());
        for (std::size_t index = 0; index < records_.size(); ++index) {
            byId_.try_emplace(records_[index]->id, index);
        }
    }

    /// A club's members, and where each stands in the list.
    struct Club {
        RefList<Record> members;
        std::vector<std::size_t> places;

        void Insert(std::size_t place, const Ref<Record>& record) {
            const auto at = std::lower_bound(places.begin(), places.end(), place);
            members.insert(members.begin() + (at - places.begin()), record);
            places.insert(at, place);
        }

        void Erase(std::size_t place) {
            const auto at = std::lower_bound(places.begin(), places.end(), place);
            members.erase(members.begin() + (at - places.begin()));
            places.erase(at);
        }
    };

    void Append(Ref<Record> record) {
        byId_.try_emplace(record->id, records_.size());
        records_.push_back(std::move(record));
        DataRevision::NoteRosterChange();
    }

    /// Indexes the last record under its club, the others being indexed already.
    void JoinClub() {
        const Ref<Record>& record = records_.back();
        Club& club = clubs_[record->team_id];
        club.members.push_back(record);
        club.places.push_back(records_.size() - 1);
        placeClubs_.push_back(record->team_id);
        clubsRevision_ = DataRevision::Rosters();
    }

    /// Past this many transfers at once, indexing the whole list costs less than moving each.
    static constexpr std::size_t kMostTransfersToMove = 64;

    // A list that has only grown, and whose records have changed clubs, is brought up to date by
    // looking at each record's club: a draft adds players one at a time to a list of tens of
    // thousands, and the clubs are asked for after each.
    void IndexClubs() const {
        std::vector<std::size_t> transferred;
        if (clubsIndexed_) {
            for (std::size_t place = 0; place < placeClubs_.size(); ++place) {
                if (records_[place]->team_id != placeClubs_[place]) transferred.push_back(place);
                if (transferred.size() > kMostTransfersToMove) break;
            }
        }
        if (!clubsIndexed_ || transferred.size() > kMostTransfersToMove) {
            IndexAllClubs();
        } else {
            for (const std::size_t place : transferred) {
                clubs_[placeClubs_[place]].Erase(place);
                placeClubs_[place] = records_[place]->team_id;
                clubs_[placeClubs_[place]].Insert(place, records_[place]);
            }
            for (std::size_t place = placeClubs_.size(); place < records_.size(); ++place) {
                const Ref<Record>& record = records_[place];
                Club& club = clubs_[record->team_id];
                club.members.push_back(record);
                club.places.push_back(place);
                placeClubs_.push_back(record->team_id);
            }
        }
        clubsRevision_ = DataRevision::Rosters();
    }

    // Refilled in place, so that an untouched club's list comes out exactly where it was. Runs of
    // one club's members are common, so the last club is kept at hand.
    void IndexAllClubs() const {
        for (auto& [teamId, club] : clubs_) {
            club.members.clear();
            club.places.clear();
        }
        placeClubs_.clear();
        placeClubs_.reserve(records_.size());
        Club* club = nullptr;
        int clubId = 0;
        for (std::size_t place = 0; place < records_.size(); ++place) {
            const Ref<Record>& record = records_[place];
            if (!club || record->team_id != clubId) {
                clubId = record->team_id;
                club = &clubs_[clubId];
            }
            club->members.push_back(record);
            club->places.push_back(place);
            placeClubs_.push_back(clubId);
        }
        clubsIndexed_ = true;
    }

    RefList<Record> records_;
    std::unordered_map<int, std::size_t> byId_;
    mutable std::unordered_map<int, Club> clubs_;
    /// The club of each place as last indexed.
    mutable std::vector<int> placeClubs_;
    /// False once records have been taken out or replaced, which moves the places.
    mutable bool clubsIndexed_ = false;
    mutable std::uint64_t clubsRevision_ = 0;
};
