/*
 * Checks the creature book: how names are quoted and screened, how its record is stored, and how
 * its panel fits the screen and labels its cards. The name and record cases call the code
 * directly, while the panel cases drive a running game with scripted commands, one to a line.
 */
#include <gtest/gtest.h>

#include "game/core/data/IntVector2.h"

#include "engine/widgets/Label.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/creatures/book/panels/Modal_SetDragonName.h"
#include "game/creatures/book/panels/TumlinsBookView.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

TEST(CreatureNames, GetTheQuotationMarksTheyLack) {
    EXPECT_EQ(Modal_SetDragonName::Quoted("Fluffy"), "\"Fluffy\"");
    EXPECT_EQ(Modal_SetDragonName::Quoted("\"Fluffy\""), "\"Fluffy\"");
    EXPECT_EQ(Modal_SetDragonName::Quoted("„Flaum“"), "„Flaum“");
    // The low mark opens a German quotation and cannot close one, so this name counts as unquoted
    // and gets a pair of its own.
    EXPECT_EQ(Modal_SetDragonName::Quoted("Flaum„"), "\"Flaum„\"");
    // An empty name stays empty instead of becoming a bare pair of marks.
    EXPECT_EQ(Modal_SetDragonName::Quoted(""), "");
}

TEST(CreatureNames, MayHoldNoSymbols) {
    // Accented and Chinese letters, digits, spaces and punctuation pass, while the plus sign and
    // the emoji below are refused as symbols.
    EXPECT_TRUE(Modal_SetDragonName::HasOnlyAllowedCharacters("Zoë the 2nd, 小雪!"));
    EXPECT_FALSE(Modal_SetDragonName::HasOnlyAllowedCharacters("a+b"));
    EXPECT_FALSE(Modal_SetDragonName::HasOnlyAllowedCharacters("a🙂"));
}

TEST(BookRecord, TheStreamFormDropsBreedsWithoutACode) {
    // Both tables are filled because the stream holds codes: writing needs the code of a breed,
    // and reading needs the breed of a code.
    TumlinsBreedLoader::TumlinsBreedsDict.Set("moss", {.id = "moss", .Code = 7});
    TumlinsBreedLoader::breedCodeDict.Set(7, "moss");
    SaveData_TumlinsBook written;
    written.seenBreeds = {"unknown", "moss"};
    const std::string stored = MMUtils::GetSaveStream(written);

    SaveData_TumlinsBook read;
    // Left over on purpose: reading must replace the lists of the record, not add to them.
    read.discoveredBreeds = {"stale"};
    MMUtils::InitFromStream(read, stored);
    EXPECT_EQ(read.seenBreeds, std::vector<std::string>{"moss"});
    EXPECT_TRUE(read.discoveredBreeds.empty());
}

class BookPanel : public GameTest {};

// The book shows as many cards as the screen has room for: it spans the screen at any shape, and never leaves it.
TEST_F(BookPanel, SpansTheScreenAtEveryShape) {
    const Vec2 original = Screen::Size();
    Play("skip-tutorial\nfill Dragon_Grass_0 3\nopen Kivo/UIPanel_TumlinsBook\nsettle");
    const Ref<SceneObject> sheet = Scenes::FindComponents<TumlinsBookView>().at(0)->Object()->Find("Container/Sheet");
    for (const IntVector2 size : {IntVector2(1024, 768), IntVector2(1280, 720), IntVector2(2560, 1080)}) {
        Screen::SetSize(size.x, size.y);
        // Gives the layout time to follow the new screen size before it is measured.
        Play("wait 0.2");
        const Rect shown = sheet->GetComponent<Widget>()->ScreenRect();
        SCOPED_TRACE(Format("{0}x{1}: {2} to {3}", size.x, size.y, shown.min.x, shown.max.x));
        // Two opposite corners inside the screen are enough to prove that the whole rectangle is.
        EXPECT_TRUE(Rect({}, Screen::Size()).Contains(shown.min) && Rect({}, Screen::Size()).Contains(shown.max));
        // At a width of 1024 the sheet has to be wider than 921.6.
        EXPECT_GT(shown.Size().x, 0.9f * size.x);
    }
    Screen::SetSize(int(original.x), int(original.y));
}

// The discovery banner names a Tumlin's kind, so its card in the book names the kind beside its level.
TEST_F(BookPanel, ATumlinsCardNamesItsKind) {
    Play("skip-tutorial\nunfog\nclear\nput Dragon_Grass_1_Root 7 27\nwait 0.5\nopen Kivo/UIPanel_TumlinsBook\nsettle");
    const std::string kind = MatchObjectDefinition::GetDefinition("Dragon_Grass_1_Root")->Name();
    const auto labels = Scenes::FindComponents<Label>();
    // The separator is part of the match, so a longer kind that merely begins with the same name
    // does not count.
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const Ref<Label>& label) {
        return label->Object()->Name() == "Level" && label->GetText().starts_with(kind + " · ");
    })) << kind;
}
