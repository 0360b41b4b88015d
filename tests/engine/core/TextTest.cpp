/*
 * Checks case mapping and trimming outside ASCII, the letter case of an MD5 digest and the way
 * from a locale name to a language.
 */
#include <gtest/gtest.h>

#include "engine/core/Md5.h"
#include "engine/core/Platform.h"
#include "engine/core/Unicode.h"

namespace Engine {
namespace {

TEST(UnicodeTest, CaseAndTrimmingReachBeyondAscii) {
    EXPECT_EQ(Unicode::ToUpper("türkiye, россия, 日本, straße"), "TÜRKIYE, РОССИЯ, 日本, STRAßE");
    // A lone 0xff byte is never valid UTF-8 and turns into the replacement character.
    EXPECT_EQ(Unicode::ToLower("É\xff"), "é\uFFFD");
    EXPECT_TRUE(Unicode::EqualsIgnoringCase("Éire", "éIRE"));
    EXPECT_FALSE(Unicode::EqualsIgnoringCase("Éire", "eire"));
    EXPECT_EQ(Unicode::Trim("\u3000 a b\r\n"), "a b");
    EXPECT_EQ(Unicode::Trim(" \t"), "");
}

TEST(Md5Test, GivesUpperCaseHex) { EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72"); }

TEST(PlatformTest, ALocaleNamesTheLanguage) {
    // A script decides before the region does: Hans makes zh-Hans-HK simplified. The entry frr
    // shows that the whole language part is compared, not its first two letters.
    const std::pair<const char*, Language> cases[] = {
        {"fr", Language::French},
        {"de_DE.UTF-8", Language::German},
        {"zh", Language::Chinese},
        {"zh-CN", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh_TW", Language::ChineseTraditional},
        {"frr", Language::Other},
    };
    for (const auto& [locale, language] : cases) {
        Platform::SetSystemLanguage(locale);
        EXPECT_EQ(Platform::SystemLanguage(), language) << locale;
    }
}

}  // namespace
}  // namespace Engine
