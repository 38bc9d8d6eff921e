#pragma once

#include <optional>
#include <unordered_map>

#include "core/ref.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_data.h"

/// An answer about a club that is worked out from its staff, kept while the club keeps the same
/// members. A member's name, role and abilities are his from the day he is made, and a club's staff
/// changes a few times a year. The members are held, so that a new one cannot be given the address
/// of one who has left and pass for him.
template <typename Answer>
class ClubStaffMemo {
public:
    template <typename Work>
    const Answer& Get(int teamId, Work work) {
        const RefList<StaffData>& staff = FrontOfficeDataAccess::ViewTeamStaff(teamId);
        Found& club = byClub_[teamId];
        if (!club.answer || club.staff != staff) {
            club.staff = staff;
            club.answer = work();
        }
        return *club.answer;
    }

private:
    struct Found {
        RefList<StaffData> staff;
        std::optional<Answer> answer;
    };
    std::unordered_map<int, Found> byClub_;
};
