/*
 * Checks which form of a Korean particle pair follows a word, judged by how the word is read
 * aloud. The first test is a table: it appends a pair to a word, runs ChooseParticles and expects
 * the form in that row, or the untouched pair where the reading stays open. The second runs whole
 * sentences, mostly through FormatWithParticles, where the choice depends on the argument that
 * lands in front of the pair.
 */
#include <gmock/gmock.h>

#include "core/korean_particles.h"

namespace {

struct Case {
    const char* word;
    const char* subject;  ///< 이(가)
    const char* toward;   ///< (으)로
};

TEST(KoreanParticles, FollowTheSoundOfTheWordBefore) {
    // Two columns are needed because 이(가) asks whether the last syllable has a final consonant,
    // while (으)로 treats a final ㄹ like a vowel. So 1, read 일, gives 이 with 로; 3, read 삼, gives 이
    // with 으로; and 2, read 이, gives 가 with 로. A number ending in zeros is read by its place: 10000
    // ends in 만, but 1000000000000 ends in 조, which has no final consonant.
    const Case cases[] = {
        // Hangul: a final consonant or not, and ㄹ that takes 로.
        {"조시 파월", "이", "로"},
        {"박진하", "가", "로"},
        {"김민준", "이", "으로"},
        {"서울 울브스", "가", "로"},
        {"안타", "가", "로"},
        {"홈런", "이", "으로"},
        // Digits as Korean numbers.
        {"0", "이", "으로"},
        {"1", "이", "로"},
        {"2", "가", "로"},
        {"3", "이", "으로"},
        {"4", "가", "로"},
        {"5", "가", "로"},
        {"6", "이", "으로"},
        {"7", "이", "로"},
        {"8", "이", "로"},
        {"9", "가", "로"},
        {"10", "이", "으로"},
        {"100", "이", "으로"},
        {"1000", "이", "으로"},
        {"1,000", "이", "으로"},
        {"10000", "이", "으로"},
        {"120000", "이", "으로"},
        {"1000000000000", "가", "로"},
        {"102", "가", "로"},
        {"150", "이", "으로"},
        {"3-2", "가", "로"},
        {"10-0", "이", "으로"},
        {"2.50", "이", "으로"},
        {"3.5", "가", "로"},
        {"32%", "가", "로"},
        // Latin: abbreviations letter by letter, words as they sound, the rest left open.
        {"ERA", "가", "로"},
        {"KIA", "가", "로"},
        {"LG", "가", "로"},
        {"NL", "이", "로"},
        {"ESPN", "이", "으로"},
        {"WAR", "이(가)", "(으)로"},
        {"Kim", "이", "으로"},
        {"Paul", "이", "로"},
        {"Kyle", "이", "로"},
        {"Nick", "이", "으로"},
        {"Garcia", "가", "로"},
        {"Parker", "가", "로"},
        {"Jones", "가", "로"},
        {"Robert", "이(가)", "(으)로"},
        {"Eric", "이(가)", "(으)로"},
        {"Marc", "이(가)", "(으)로"},
        // Mixed, quoted and bracketed: the word that is read last decides.
        {"KIA 타이거즈", "가", "로"},
        {"타이거즈 KIA", "가", "로"},
        {"'홈런'", "이", "으로"},
        {"\"완봉\"", "이", "으로"},
        {"김민수(투수)", "가", "로"},
        {"박철(LG)", "이", "로"},
        {"(투수)", "가", "로"},
        {"김민수（투수）", "가", "로"},
        {"박철【LG】", "이", "로"},
        {"김민수(투수(선발))", "가", "로"},
        // Nothing to read.
        {"-", "이(가)", "(으)로"},
        {"", "이(가)", "(으)로"},
        {"漢字", "이(가)", "(으)로"},
    };
    for (const auto& [word, subject, toward] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(ChooseParticles(std::string(word) + "이(가)"), std::string(word) + subject);
        EXPECT_EQ(ChooseParticles(std::string(word) + "(으)로"), std::string(word) + toward);
    }
}

TEST(KoreanParticles, EveryPairIsChosenWithinAText) {
    EXPECT_EQ(FormatWithParticles("{}이(가) 사인을 확인합니다. {}은(는) 타석에서 기다립니다.",
                                  "조시 파월", "박진하"),
              "조시 파월이 사인을 확인합니다. 박진하는 타석에서 기다립니다.");
    EXPECT_EQ(FormatWithParticles("{}과(와) {}을(를) 맞바꿨다", "박진하", "김민준"),
              "박진하와 김민준을 맞바꿨다");
    // Two slots stand side by side here, and the word next to the pair decides: 안타 gives 를,
    // whatever 150 would have given.
    EXPECT_EQ(FormatWithParticles("시즌 {}{}을(를) 넘어섰다. 현재 기록은 {}{}(이)다.", 150, "안타",
                                  80, "타점"),
              "시즌 150안타를 넘어섰다. 현재 기록은 80타점이다.");
    EXPECT_EQ(FormatWithParticles("{}(이)며 {}(이)며", "투수", "감독"), "투수며 감독이며");
    // After a vowel (이)었다 contracts to 였다, so it is not enough to drop the bracketed 이 as (이)며
    // does.
    EXPECT_EQ(FormatWithParticles("승자는 {}(이)었다. 패자는 {}(이)었다.", "서울 울브스", "김민준"),
              "승자는 서울 울브스였다. 패자는 김민준이었다.");
    EXPECT_EQ(FormatWithParticles("{}아(야), {}아(야)", "민준", "진하"), "민준아, 진하야");
    // Brackets that do not belong to a known pair are ordinary text and stay.
    EXPECT_EQ(ChooseParticles("괄호(가) 아닌 글(은) 그대로"), "괄호(가) 아닌 글(은) 그대로");
    // Bytes that are not valid UTF-8 pass through unchanged. One right before a pair leaves
    // nothing to read, so that pair stays open.
    EXPECT_EQ(ChooseParticles("\x80김민준이(가) \xFF이(가)"), "\x80김민준이 \xFF이(가)");
}

}  // namespace
