/*
 * Shows text in the language named by the stored settings, which are asked on each call, so no
 * copy of the choice is kept here. `Translate` looks whole labels up in a table fixed at first
 * use, while `FormatRecord` builds its text per language, because a text with changing numbers has
 * no key to match. `SetLanguage` stores the new choice before it runs the registered handlers, so
 * that whatever they redraw already comes out in the new language.
 */
#include "data/localization.h"

#include <fmt/format.h>
#include <map>
#include <unordered_map>

#include "core/stored_settings.h"

namespace GameLocalization {
namespace {

// The keys must match the displayed text exactly, spaces and punctuation included, so a literal
// changed on a screen needs the same change here. Two Korean texts may share an English one, as
// "저장하기" and "게임 저장" do, but a key holds just one meaning: "일" is "Day" wherever it stands alone.
// Keys and labels are views of literals, which outlive the map.
const std::unordered_map<std::string_view, std::string_view>& EnglishLabels() {
    static const std::unordered_map<std::string_view, std::string_view> labels = {
        {"홈", "Home"},
        {"선수단", "Squad"},
        {"팀관리", "Team Management"},
        {"스카우트", "Scouting"},
        {"코치진", "Staff"},
        {"훈련", "Training"},
        {"메디컬 센터", "Medical Centre"},
        {"기록실", "Records"},
        {"구단운영", "Front Office"},
        {"설정", "Settings"},
        {"일정 진행", "Continue"},
        {"뉴스", "News"},
        {"리그 일정", "League Schedule"},
        {"오늘의 업무", "Today's Tasks"},
        {"다음 경기", "Next Game"},
        {"팀 순위", "Standings"},
        {"선수 순위", "Player Leaders"},
        {"타자", "Batters"},
        {"투수", "Pitchers"},
        {"더보기", "More"},
        {"전체", "All"},
        {"읽지 않음", "Unread"},
        {"모든 뉴스 확인", "View All News"},
        {"다음 상대팀 보고서", "Next Opposition Report"},
        {"상대 분석 보고서 열기", "Open Opposition Report"},
        {"상대 분석", "Opposition Analysis"},
        {"경기 결과", "Game Result"},
        {"선수 상세", "Player Details"},
        {"부상", "Injured"},
        {"확인", "OK"},
        {"닫기", "Close"},
        {"취소", "Cancel"},
        {"저장하기", "Save Game"},
        {"게임 저장", "Save Game"},
        {"자동 저장", "Auto-save"},
        {"자동 저장 사용", "Use Auto-save"},
        {"자동 저장 간격", "Auto-save Interval"},
        {"저장 폴더 변경", "Change Save Folder"},
        {"현재 저장 폴더", "Current Save Folder"},
        {"저장 이름", "Save Name"},
        {"새 저장", "New Save"},
        {"기존 저장", "Existing Saves"},
        {"언어", "Language"},
        {"한국어", "Korean"},
        {"영어", "English"},
        {"켜짐", "On"},
        {"꺼짐", "Off"},
        {"1경기", "Every Game"},
        {"3일", "3 Days"},
        {"1주", "1 Week"},
        {"개인 훈련", "Individual Training"},
        {"훈련 강도", "Training Intensity"},
        {"팀 훈련", "Team Training"},
        {"멘토링", "Mentoring"},
        {"훈련 시설", "Training Facilities"},
        {"부상자 명단", "Injured List"},
        {"복귀 예정", "Expected Return"},
        {"상세 리포트", "Detailed Report"},
        {"위험 평가", "Risk Assessment"},
        {"시즌 총 정리", "Season Summary"},
        {"수입", "Income"},
        {"지출", "Expenses"},
        {"재정", "Finances"},
        {"계약", "Contracts"},
        {"일정", "Schedule"},
        {"순위", "Rank"},
        {"선수", "Player"},
        {"팀", "Team"},
        {"경기", "Games"},
        {"승", "W"},
        {"무", "D"},
        {"패", "L"},
        {"승률", "PCT"},
        {"홈런", "HR"},
        {"타점", "RBI"},
        {"도루", "SB"},
        {"타율", "AVG"},
        {"평균자책", "ERA"},
        {"탈삼진", "SO"},
        {"세이브", "SV"},
        {"홀드", "HLD"},
        {"원정", "Away"},
        {"휴식일", "Rest Day"},
        {"감독 생성", "Create Manager"},
        {"구단을 이끌 당신의 프로필을 만듭니다.",
         "Create the profile you will lead your club with."},
        {"감독 이름", "Manager Name"},
        {"감독 이름 (영문)", "Manager Name (English)"},
        {"이름을 입력하세요", "Enter a name"},
        {"성별", "Gender"},
        {"남", "Male"},
        {"여", "Female"},
        {"생년월일", "Date of Birth"},
        {"년", "Year"},
        {"월", "Month"},
        {"일", "Day"},
        {"출신", "Background"},
        {"내야수", "Infielder"},
        {"외야수", "Outfielder"},
        {"비선수", "Non-player"},
        {"지도 스타일 — 팀 전술 기본값에 반영", "Management style — sets the tactical baseline"},
        {"공격 야구", "Offensive"},
        {"밸런스", "Balanced"},
        {"수비 야구", "Defensive"},
        {"뒤로", "Back"},
        {"다음", "Next"},
        {"게임 시작", "Start Game"},
        {"게임 나가기", "Quit Game"},
        {"새 게임", "New Game"},
        {"저장된 게임을 이어가거나 새 커리어를 시작합니다.",
         "Continue a saved career or begin a new one."},
        {"새 감독 커리어를 시작합니다.", "Begin a new managing career."},
        {"게임 불러오기", "Load Game"},
        {"게임 불러오기 없음", "No Game to Load"},
        {"열기", "Open"},
        {"저장된 게임 없음", "No Saved Games"},
        {"저장된 게임이 없습니다.", "There are no saved games."},
        {"저장된 감독 경력을 선택해 이어서 진행합니다.", "Choose a saved career to continue."},
        {"감독, 구단, 저장 이름 검색", "Search by manager, club or save name"},
        {"로컬", "Local"},
        {"저장된 게임", "Saved Games"},
        {"마지막 저장", "Last Saved"},
        {"저장 파일을 선택해 주세요", "Select a save file"},
        {"왼쪽 목록에서 이어서 진행할 감독 경력을 선택하십시오.",
         "Choose the career to continue from the list on the left."},
        {"삭제", "Delete"},
        {"불러오기", "Load"},
        {"게임 종류", "Game Type"},
        {"리그 모드", "League Mode"},
        {"게임 일자", "Game Date"},
        {"감독", "Manager"},
        {"소속 구단", "Club"},
        {"시즌 성적", "Season Record"},
        {"삭제하려면 삭제 버튼을 한 번 더 누르십시오.", "Press Delete again to confirm."},
        {"저장 파일을 삭제했습니다.", "The save file was deleted."},
        {"저장 파일을 삭제하지 못했습니다.", "Could not delete the save file."},
    };
    return labels;
}

// Ordered by id, so handlers run in the order they were added.
std::map<int, std::function<void()>> languageChangedHandlers;
// Counts up and is never set back, so a removed id is not given out again and a late removal can't
// hit another handler. The first id is 1.
int lastHandlerId = 0;

}  // namespace

Language CurrentLanguage() {
    // Any stored number but 1, the value of `Language::English`, counts as Korean.
    const bool english =
        StoredSettings::GetInt(kLanguageKey) == static_cast<int>(Language::English);
    return english ? Language::English : Language::Korean;
}

bool IsEnglish() {
    return CurrentLanguage() == Language::English;
}

void SetLanguage(Language language) {
    // Choosing the current language again writes nothing and calls no handler.
    if (language == CurrentLanguage()) return;
    StoredSettings::SetInt(kLanguageKey, static_cast<int>(language));
    StoredSettings::Flush();

    // A handler rebuilds screens, which may add and remove handlers.
    const auto handlers = languageChangedHandlers;
    // The loop walks the copy, since erasing from the live map could invalidate its iterator, and
    // the copy also keeps a handler alive that removes itself while running. If handler 1 of 1, 2
    // and 3 removes 2 and adds 4, then 3 still runs, 2 is skipped by the check against the live
    // map, and 4 waits for the next change.
    for (const auto& [id, handler] : handlers) {
        if (languageChangedHandlers.contains(id)) handler();
    }
}

std::string Translate(std::string_view value) {
    if (!IsEnglish()) return std::string(value);
    const auto label = EnglishLabels().find(value);
    // A text without a label comes back as it is, so a gap in the table shows as Korean on an
    // English screen.
    return std::string(label == EnglishLabels().end() ? value : label->second);
}

std::string FormatRecord(int wins, int draws, int losses) {
    return IsEnglish() ? fmt::format("{}W {}D {}L", wins, draws, losses)
                       : fmt::format("{}승 {}무 {}패", wins, draws, losses);
}

int AddLanguageChangedHandler(std::function<void()> handler) {
    languageChangedHandlers[++lastHandlerId] = std::move(handler);
    return lastHandlerId;
}

void RemoveLanguageChangedHandler(int handlerId) {
    // An id that is unknown or already removed is ignored.
    languageChangedHandlers.erase(handlerId);
}

}  // namespace GameLocalization
