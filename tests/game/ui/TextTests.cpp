#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ProfanityCheck.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"

#include <gmock/gmock.h>

TEST(Terms, EveryLanguageCanBeChosenAndItsGapsAreFilledFromEnglish) {
    LanguageManager::Initialize();
    ASSERT_EQ(LanguageManager::LocalizedLanguageNameToCode().Count(), 14);
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode()) {
        LanguageManager::SetCurrentLangaugeCode(code);
        EXPECT_EQ(LanguageManager::GetCurrentLanguageName(), name);
        EXPECT_EQ(ScriptLocalization::Get("UI/Shop/Double"), "x2") << code;
    }
    EXPECT_EQ(TermTables::FindLanguage("pt_PT")->code, "pt-BR");
}

TEST(Names, DisguisedWordsAreRefusedAndListedNamesPass) {
    EXPECT_TRUE(ProfanityCheck::IsProfane("My_A55"));
    EXPECT_TRUE(ProfanityCheck::IsProfane("Cassandra B"));
    EXPECT_FALSE(ProfanityCheck::IsProfane("Cassandra"));
    EXPECT_FALSE(ProfanityCheck::IsLimitChat("green grass"));
}
