/*
 * Rewrites player names that contain Latin letters in Hangul, changing the records in place.
 * `Normalize` picks the names by `ContainsLatin` and passes them trimmed to `Transliterate`, which
 * tries the table of whole names first and then goes token by token. A token that is not in the
 * table keeps its spelling, so a name can come out mixed or still Latin.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "data/names/player_names.h"

namespace PlayerNameKoreanizer {
namespace {

struct Spelling {
    std::string_view latin;
    std::string_view hangul;
};

// An entry here settles the whole name before `kTokens` is asked, so it can hold spellings that
// the single parts would not give.
constexpr Spelling kFullNames[] = {
    {"Aaron Ashworth", "에런 애시워스"},
    {"Bruce Blackwood", "브루스 블랙우드"},
    {"Clint Colfax", "클린트 콜팩스"},
    {"Dean Dunmore", "딘 던모어"},
    {"Earl Eastlake", "얼 이스트레이크"},
    {"Floyd Fairbrook", "플로이드 페어브룩"},
    {"Glenn Greenhill", "글렌 그린힐"},
    {"Harvey Holloway", "하비 홀러웨이"},
    {"Irving Kingsley", "어빙 킹즐리"},
    {"Jasper Lockhart", "재스퍼 록하트"},
    {"Kirk Merriman", "커크 메리먼"},
    {"Lloyd Northcott", "로이드 노스콧"},
    {"Murray Oakley", "머리 오클리"},
    {"Neil Prescott", "닐 프레스콧"},
    {"Otis Redfern", "오티스 레드펀"},
    {"Percy Stanhope", "퍼시 스탠호프"},
    {"Rex Thornbury", "렉스 손버리"},
    {"Seth Underhill", "세스 언더힐"},
    {"Todd Westgate", "토드 웨스트게이트"},
    {"Vince Yardley", "빈스 야들리"},
    {"Abel Belmonte", "아벨 벨몬테"},
    {"Baltasar Carvajal", "발타사르 카르바할"},
    {"Cosme Echeverria", "코스메 에체베리아"},
    {"Efrain Landeros", "에프라인 란데로스"},
    {"Fermin Montalvo", "페르민 몬탈보"},
    {"Gaspar Quiroga", "가스파르 키로가"},
    {"Isidro Urrutia", "이시드로 우루티아"},
    {"Lazaro Zaragoza", "라사로 사라고사"},
    {"Genta Hoshizaki", "겐타 호시자키"},
    {"Isamu Kurihama", "이사무 구리하마"},
    {"Noboru Mizusawa", "노보루 미즈사와"},
    {"Tetsuo Shiratori", "데쓰오 시라토리"},
    {"Yuchen Tang", "위천 탕"},
    {"Zhihao Shen", "즈하오 선"},
};

// Given names and surnames share the table, since a token is looked up without regard to its place
// in the name.
constexpr Spelling kTokens[] = {
    {"Alex", "알렉스"},
    {"Marco", "마르코"},
    {"Daniel", "다니엘"},
    {"Carlos", "카를로스"},
    {"Luis", "루이스"},
    {"Miguel", "미겔"},
    {"Jordan", "조던"},
    {"Brandon", "브랜던"},
    {"Kevin", "케빈"},
    {"Anthony", "앤서니"},
    {"David", "데이비드"},
    {"Ryan", "라이언"},
    {"Chris", "크리스"},
    {"Jose", "호세"},
    {"Rafael", "라파엘"},
    {"Victor", "빅토르"},
    {"Kenji", "켄지"},
    {"Hiro", "히로"},
    {"Takumi", "다쿠미"},
    {"Yuki", "유키"},
    {"Wei", "웨이"},
    {"Chien", "젠"},
    {"Min", "민"},
    {"Jorge", "호르헤"},
    {"Miller", "밀러"},
    {"Carter", "카터"},
    {"Johnson", "존슨"},
    {"Parker", "파커"},
    {"Walker", "워커"},
    {"Turner", "터너"},
    {"Davis", "데이비스"},
    {"Brooks", "브룩스"},
    {"Reed", "리드"},
    {"Bennett", "베넷"},
    {"Cooper", "쿠퍼"},
    {"Morgan", "모건"},
    {"Hayes", "헤이스"},
    {"Coleman", "콜먼"},
    {"Foster", "포스터"},
    {"Griffin", "그리핀"},
    {"Sato", "사토"},
    {"Suzuki", "스즈키"},
    {"Takahashi", "다카하시"},
    {"Tanaka", "다나카"},
    {"Watanabe", "와타나베"},
    {"Ito", "이토"},
    {"Nakamura", "나카무라"},
    {"Kobayashi", "고바야시"},
    {"Yamamoto", "야마모토"},
    {"Kato", "가토"},
    {"Yoshida", "요시다"},
    {"Yamada", "야마다"},
    {"Sasaki", "사사키"},
    {"Matsumoto", "마쓰모토"},
    {"Inoue", "이노우에"},
    {"Kimura", "기무라"},
    {"Chen", "천"},
    {"Lin", "린"},
    {"Huang", "황"},
    {"Chang", "장"},
    {"Lee", "리"},
    {"Wang", "왕"},
    {"Wu", "우"},
    {"Liu", "류"},
    {"Tsai", "차이"},
    {"Yang", "양"},
    {"Hsu", "쉬"},
    {"Cheng", "정"},
    {"Kuo", "궈"},
    {"Chou", "저우"},
    {"Lo", "뤄"},
    {"Ho", "허"},
    {"Rodriguez", "로드리게스"},
    {"Martinez", "마르티네스"},
    {"Hernandez", "에르난데스"},
    {"Garcia", "가르시아"},
    {"Ramirez", "라미레스"},
    {"Torres", "토레스"},
    {"Reyes", "레예스"},
    {"Sanchez", "산체스"},
    {"Diaz", "디아스"},
    {"Castillo", "카스티요"},
    {"Morales", "모랄레스"},
    {"Cruz", "크루스"},
    {"Vega", "베가"},
    {"Ortiz", "오르티스"},
    {"Rojas", "로하스"},
    {"Mendoza", "멘도사"},
};

// The first match in table order is the answer, so a spelling entered twice would never reach its
// second form. The returned view points to a literal and stays valid.
std::optional<std::string_view> FindHangul(std::span<const Spelling> table,
                                           std::string_view latin) {
    for (const Spelling& spelling : table) {
        if (EqualsIgnoreCase(spelling.latin, latin)) return spelling.hangul;
    }
    return std::nullopt;
}

std::string Transliterate(std::string_view name) {
    if (const auto hangul = FindHangul(kFullNames, name)) return std::string(*hangul);

    std::vector<std::string> pieces;
    for (const std::string& token : Split(name, " ")) {
        // "Carter Vega" becomes "카터 베가", while "Carter Zed" becomes "카터 Zed". Empty tokens, as
        // from doubled spaces, are dropped. The pieces are strings of their own because `Join`
        // runs when the tokens are already gone.
        if (!token.empty()) pieces.emplace_back(FindHangul(kTokens, token).value_or(token));
    }
    return Join(pieces, " ");
}

}  // namespace

void Normalize(const RefList<PlayerData>& players) {
    for (const PlayerRef& player : players) {
        // A name without Latin letters is left as it stands, not even trimmed. Trimming matters
        // for the rest, as a space at either end would keep the whole name from matching
        // `kFullNames`.
        if (ContainsLatin(player->name)) player->name = Transliterate(Trim(player->name));
    }
}

bool ContainsLatin(std::string_view value) {
    // In UTF-8 each byte of a Hangul syllable lies above the ASCII range, or is negative where
    // char is signed, so it can't pass for a letter.
    return Any(value, [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    });
}

}  // namespace PlayerNameKoreanizer
