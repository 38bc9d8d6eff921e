/*
 * Builds the form that fills `ManagerProfile`. The constructor lays out five sections from top to
 * bottom; option rows write the pressed index straight into the form's fields, while the text
 * fields are read when a value is needed. Confirming checks the name, then the birth date, and
 * stores nothing until both pass. It then saves the profile, closes the overlay and runs the
 * callback.
 */
#include "frontend/setup/manager_creation.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "core/date_time.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/localization.h"
#include "frontend/menu_kit.h"
#include "frontend/scene_names.h"
#include "season/staff/manager_profile.h"
#include "ui/scene.h"

namespace ModeSelectController {
namespace {

constexpr int kEarliestBirthYear = 1940;
constexpr int kLatestBirthYear = 2010;
constexpr float kMargin = 52.0f;
constexpr Color kInvalid = Color::Bytes(208, 62, 66);

int AgeOn(DateTime today, DateTime birth) {
    // Pairs compare the month first and then the day. For a birth on 1980-05-14, 2026-05-13 gives
    // 46 - 1 = 45 and the next day 46. Someone born on 29 February turns a year older on 1 March
    // in a common year.
    const bool hadBirthday =
        std::pair(today.Month(), today.Day()) >= std::pair(birth.Month(), birth.Day());
    return today.Year() - birth.Year() - (hadBirthday ? 0 : 1);
}

void MarkInputInvalid(ui::TextField field) {
    // The second colour marks the placeholder, so that a field left empty shows the error too.
    field.Colors(kInvalid, kInvalid.WithAlpha(0.86f));
}

void ClearInvalidMark(ui::TextField field) {
    field.Colors(menu::kInk, menu::kPlaceholder);
}

void RefreshOptionRow(ui::Node row, int selected) {
    for (const ui::Node option : row.Children()) {
        // Sibling indices are taken for option indices, so the row must hold nothing but its
        // buttons, in the order of the labels.
        menu::Restyle(option, option.SiblingIndex() == selected ? menu::kSelected : menu::kBack);
    }
}

/// Buttons of which one is chosen; `choice` follows the player's presses.
void BuildOptionRow(ui::Node row, const std::vector<std::string_view>& labels, int& choice) {
    row.Row({.spacing = 12.0f, .share = true});
    for (int index = 0; index < Count(labels); ++index) {
        // The press writes through a reference, so `choice` must outlive the buttons. The form
        // passes its own fields, not local variables.
        menu::Button(row, "Option", labels[index], menu::kBack,
                     [row, index, &choice] {
                         choice = index;
                         RefreshOptionRow(row, index);
                     })
            .Child("Label")
            .FontSize(18.0f);
    }
    // Shows the starting choice before anything is pressed; until then `choice` keeps the value it
    // came with.
    RefreshOptionRow(row, choice);
}

class ManagerForm {
public:
    ManagerForm(ui::Node overlay, ui::Action created)
        : overlay_(overlay), created_(std::move(created)) {
        card_ = menu::Card(overlay).Pin(ui::kCenter, {}, {740.0f, 880.0f});
        menu::Heading(card_, "감독 생성", "구단을 이끌 당신의 프로필을 만듭니다.", kMargin);

        name_ = menu::InputField(AddSection("감독 이름"), "NameInput", {"이름을 입력하세요", 10});
        name_.OnChange([this](const std::string&) { ClearInvalidMark(name_); }).Focus();
        BuildOptionRow(AddSection("성별"), {ManagerProfile::kMale, ManagerProfile::kFemale},
                       genderIndex_);
        BuildBirthDate();
        // On confirming, the position of a label is cast to the profile's enum. Labels here and in
        // the style row must therefore keep the order of their enums.
        BuildOptionRow(AddSection("출신"), {"투수", "내야수", "외야수", "비선수"},
                       backgroundIndex_);
        BuildOptionRow(AddSection("지도 스타일 — 팀 전술 기본값에 반영"),
                       {"공격 야구", "밸런스", "수비 야구"}, styleIndex_);

        const ui::Node footer =
            card_.AddGroup("Footer").BottomStrip(48.0f, 68.0f, kMargin).Row({.spacing = 16.0f});
        // Leaves for the main menu without writing to the profile, whatever has been typed.
        menu::Button(footer, "BackButton", "뒤로", menu::kBack, [] {
            ui::LoadScene(scene::kMainMenu);
        }).Width(170.0f);
        menu::Button(footer, "ConfirmButton", "모드 선택으로", menu::kConfirm, [this] {
            ConfirmManagerCreation();
        }).Grow();
    }

private:
    /// A label, and the room for its controls under it.
    ui::Node AddSection(std::string_view label) {
        // `exchange` returns the current top and moves the next one down by 116, so the sections
        // start at 156, 272, 388, 504 and 620. The controls end 94 below the top, which leaves 22
        // before the next label.
        const float top = std::exchange(nextSectionTop_, nextSectionTop_ + 116.0f);
        menu::Label(card_, "SectionLabel", label, {17.0f, menu::kMuted, true})
            .TopStrip(top, 30.0f, kMargin);
        return card_.AddGroup("Section").TopStrip(top + 34.0f, 60.0f, kMargin);
    }

    void BuildBirthDate() {
        // Must come before `AddSection`, which moves `nextSectionTop_` on. Both then use the same
        // top, and the age stands at the right on the line of the section's label.
        agePreview_ = menu::Label(card_, "AgePreview", "", {17.0f, menu::kAccent, true, ui::kRight})
                          .TopStrip(nextSectionTop_, 30.0f, kMargin);
        const ui::Node row = AddSection("생년월일").Row({.spacing = 10.0f});
        // The address of `month_` is passed before that field is built. The handler reads it only
        // when the player types, by which time it has been assigned.
        year_ = AddDateField(row, "BirthYearInput", {"1980", 4, true}, "년", &month_);
        month_ = AddDateField(row, "BirthMonthInput", {"5", 2, true}, "월", &day_);
        day_ = AddDateField(row, "BirthDayInput", {"14", 2, true}, "일", nullptr);
    }

    /// Typing runs on into `next` once the field is full.
    ui::TextField AddDateField(ui::Node row, std::string_view name, const menu::Input& input,
                               std::string_view unit, const ui::TextField* next) {
        const ui::TextField field = menu::InputField(row, name, input);
        // Widths follow the number of digits, so the year with 4 grows twice as much as the month
        // or day with 2.
        field.Grow(static_cast<float>(input.limit));
        menu::Label(row, "Unit", unit, {18.0f, menu::kMuted})
            .Width(48.0f)
            .AutoSize(menu::kSmallestText, 18.0f);
        return field.OnChange([this, field, next, limit = input.limit](const std::string& value) {
            // Only the edited field loses its mark; the other two keep theirs until they are
            // edited or the form is closed.
            ClearInvalidMark(field);
            UpdateAgePreview();
            // Four digits in the year move the focus to the month, and two there move it to the
            // day. A one-digit month does not move it. The day has no `next`, so typing ends
            // there.
            if (next && TextLength(value) == limit) next->Focus();
        });
    }

    std::optional<DateTime> TryGetBirthDate() const {
        // Text that is blank or not a number counts as 0, which the check below turns away: year 0
        // lies before 1940.
        const int year = ParseInt(year_.Value()).value_or(0);
        const int month = ParseInt(month_.Value()).value_or(0);
        const int day = ParseInt(day_.Value()).value_or(0);
        // Both limits, 1940 and 2010, are themselves allowed. The date is built only after the
        // check, so a day such as 30 February gives no value.
        if (year < kEarliestBirthYear || year > kLatestBirthYear ||
            !DateTime::IsValidDate(year, month, day))
            return std::nullopt;
        return DateTime(year, month, day);
    }

    void UpdateAgePreview() {
        const std::optional<DateTime> birth = TryGetBirthDate();
        const char* const unit = GameLocalization::IsEnglish() ? " years old" : "세";
        // While the date is incomplete the preview is empty: at "198" the year is still out of
        // range.
        agePreview_.Text(birth ? fmt::format("{}{}", AgeOn(DateTime::Now(), *birth), unit) : "");
    }

    void ConfirmManagerCreation() {
        // Trimming makes a name of nothing but spaces count as empty, and the trimmed form is what
        // gets stored.
        const std::string name = Trim(name_.Value());
        if (name.empty()) return MarkInputInvalid(name_);
        const std::optional<DateTime> birth = TryGetBirthDate();
        if (!birth) {
            // A wrong date need not have one wrong part, as in 30 February, so all three fields
            // are marked.
            for (const ui::TextField field : {year_, month_, day_}) MarkInputInvalid(field);
            return;
        }

        ManagerProfile::SetName(name);
        ManagerProfile::SetGender(genderIndex_ == 1 ? ManagerProfile::kFemale
                                                    : ManagerProfile::kMale);
        ManagerProfile::SetBirthDate(birth->Format("yyyy-MM-dd"));
        ManagerProfile::SetPlayerBackground(
            static_cast<ManagerProfile::Background>(backgroundIndex_));
        ManagerProfile::SetStyle(static_cast<ManagerProfile::CoachingStyle>(styleIndex_));
        ManagerProfile::Save();
        overlay_.Destroy();
        created_();
    }

    ui::Node overlay_;
    ui::Action created_;
    ui::Node card_;
    float nextSectionTop_ = 156.0f;

    ui::TextField name_;
    ui::TextField year_;
    ui::TextField month_;
    ui::TextField day_;
    ui::Node agePreview_;
    // Starting values for a player who presses nothing: the first gender, and the second
    // background and style.
    int genderIndex_ = 0;
    int backgroundIndex_ = 1;
    int styleIndex_ = 1;
};

}  // namespace

void ShowManagerCreation(ui::Node canvas, ui::Action created) {
    const ui::Node overlay = menu::Overlay(canvas, "ManagerCreationOverlay");
    overlay.Attach<ManagerForm>(overlay, std::move(created));
}

}  // namespace ModeSelectController
