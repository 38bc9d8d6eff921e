/*
 * Draws names until one turns up that the book has not given out before. Korean names are put
 * together here from two lists, and other countries' names come from the name service; both paths
 * share one set of used names.
 */
#include "tools/league_generator/names.h"

#include <array>

#include "tools/league_generator/draws.h"

namespace {

// The commonest family names stand here more than once.
constexpr std::array kKoreanFamily = {
    "김", "김", "김", "김", "이", "이", "이", "박", "박", "최", "최", "정", "정", "강", "조",
    "윤", "장", "임", "한", "오", "서", "신", "권", "황", "안", "송", "전", "홍", "유", "고",
    "문", "양", "손", "배", "백", "허", "남", "심", "노", "하", "곽", "성", "차", "주", "우",
    "구", "민", "진", "엄", "채", "천", "방", "공", "함", "변", "염", "여", "도", "석", "표"};

// Ordinary given names, but none that calls a well-known ballplayer to mind.
constexpr std::array kKoreanGiven = {
    "강율", "건율", "건후", "경록", "경률", "규담", "규헌", "기람", "기온", "다훈", "단우", "대겸",
    "도겸", "도율", "도하", "동해", "라온", "래원", "로운", "명헌", "무겸", "무진", "민겸", "민결",
    "범규", "범찬", "보겸", "상률", "서진", "서후", "석찬", "선율", "선재", "성하", "세온", "세찬",
    "수겸", "승겸", "승하", "시온", "시율", "시헌", "시겸", "연호", "영후", "예담", "예성", "온유",
    "용찬", "우겸", "우람", "원겸", "유건", "유담", "윤결", "윤찬", "은결", "은찬", "은호", "이든",
    "이안", "이준", "인겸", "재겸", "재온", "정겸", "종헌", "주안", "주온", "준겸", "준휘", "지안",
    "지한", "진겸", "진하", "찬결", "찬솔", "찬율", "태겸", "태온", "태율", "태하", "하람", "하율",
    "하진", "한결", "해온", "해찬", "현겸", "호겸", "호율", "환희", "효겸", "휘겸", "희겸"};

std::string KoreanName() {
    // Drawn in a statement of its own, so that the family name always uses the first random
    // number. Four of the 60 entries are 김, about one draw in fifteen.
    const std::string family = PickOne(kKoreanFamily);
    return family + PickOne(kKoreanGiven);
}

}  // namespace

std::string NameBook::Draw(std::string_view countryCode) {
    // Only an unused name ends the loop, so one book cannot serve more Korean names than the lists
    // can pair. An empty answer from the service leads to a new random number.
    while (true) {
        if (FictionalPlayerNameService::IsKorean(countryCode)) {
            std::string name = KoreanName();
            if (used_.insert(name).second) return name;
        } else if (auto name = FictionalPlayerNameService::BuildUniqueName(
                       countryCode, Random::Range(0, 1'000'000), used_)) {
            return *name;
        }
    }
}
