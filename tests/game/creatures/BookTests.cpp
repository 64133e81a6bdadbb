#include <gtest/gtest.h>

#include "game/creatures/book/Modal_SetDragonName.h"
#include "game/creatures/book/SaveData_TumlinsBook.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/persistence/stores/MMUtils.h"
#include "support/SaveFixture.h"

TEST(CreatureNames, GetTheQuotationMarksTheyLack) {
    EXPECT_EQ(Modal_SetDragonName::Quoted("Fluffy"), "\"Fluffy\"");
    EXPECT_EQ(Modal_SetDragonName::Quoted("\"Fluffy\""), "\"Fluffy\"");
    EXPECT_EQ(Modal_SetDragonName::Quoted("„Flaum“"), "„Flaum“");
    EXPECT_EQ(Modal_SetDragonName::Quoted("Flaum„"), "\"Flaum„\"");
    EXPECT_EQ(Modal_SetDragonName::Quoted(""), "");
}

TEST(CreatureNames, MayHoldNoSymbols) {
    EXPECT_TRUE(Modal_SetDragonName::HasOnlyAllowedCharacters("Zoë the 2nd, 小雪!"));
    EXPECT_FALSE(Modal_SetDragonName::HasOnlyAllowedCharacters("a+b"));
    EXPECT_FALSE(Modal_SetDragonName::HasOnlyAllowedCharacters("a🙂"));
}

TEST(BookRecord, TheStreamFormDropsBreedsWithoutACode) {
    TumlinsBreedLoader::TumlinsBreedsDict.Set("moss", {.id = "moss", .Code = 7});
    TumlinsBreedLoader::breedCodeDict.Set(7, "moss");
    SaveData_TumlinsBook written;
    written.seenBreeds = {"unknown", "moss"};
    const std::string stored = MMUtils::GetSaveStream(written);

    SaveData_TumlinsBook read;
    read.discoveredBreeds = {"stale"};
    MMUtils::InitFromStream(read, stored);
    EXPECT_EQ(read.seenBreeds, std::vector<std::string>{"moss"});
    EXPECT_TRUE(read.discoveredBreeds.empty());
}
