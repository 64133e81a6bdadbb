/*
 * Exercises a paged scroll view by itself and then the card panels that stand on the shipped
 * season's data. The Pager tests build a small screen of their own and drive drags and glides
 * straight on the components. The CardModule tests first bring a camp to the strength the season
 * needs, then change the shared card model, open panels through the host by class name and
 * argument, and let time pass with Play before reading the widgets. Since a closed panel is simply
 * no longer found by the host, looking it up again is how the tests tell open from closed. Panels
 * read the model when they are opened or refreshed, so a test sets up its cards before either.
 */
#include "engine/internal/PictureData.h"
#include "engine/widgets/UiRoot.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/panels/module/CardModuleAlbum.h"
#include "game/events/collections/panels/module/CardModuleGuide.h"
#include "game/events/collections/panels/module/CardModuleJoker.h"
#include "game/events/collections/panels/module/CardModulePack.h"
#include "game/events/collections/panels/module/CardModuleTips.h"
#include "game/events/collections/panels/module/PageView.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "support/GameFixture.h"

using namespace Activity::CollectCard;

namespace {

// Three pages, each as wide as the view, in a horizontal scroll view with a pager.
class Pager : public testing::Test {
protected:
    static constexpr float kWidth = 600;

    Pager() {
        Terms::SetResolver({});
        const UiNode content = screen.Column().ScrollRow("Pages", 300);
        view = content;
        // The view must be exactly one page wide: content of 1800 in a view of 600 leaves 1200 to
        // scroll, so page 1 starts at fraction 600 / 1200 = 0.5, which the expected positions rely
        // on.
        view->GetComponent<Widget>()->widthSizing = Sizing::Fixed;
        view->GetComponent<Widget>()->SetWidth(kWidth);
        const Ref<Widget> holder = content;
        // Free flow leaves the pages at the offsets given below, 0, 600 and 1200, instead of
        // laying them out in a row.
        holder->flow.kind = Flow::Kind::Free;
        holder->widthSizing = holder->heightSizing = Sizing::Fixed;
        holder->pivot = {0, 0.5f};
        holder->SetSize({kWidth * 3, 300});
        for (int page = 0; page < 3; ++page)
            content.Box(Concat("Page", page), kWidth, 300).Pivot(Side::Left).At(kWidth * page, 0);
        pager = view->Object()->AddComponent<PageView>();
        // The listener goes on before InitPageView, so a change raised by the setup itself would
        // be recorded too; the first test's list of exactly one entry shows that there is none.
        pager->OnPageChanged.Add([this](int page) { changes.push_back(page); });
        pager->InitPageView(kWidth, 0);
        Engine::StepFrames(2);
    }
    // The listener holds a raw pointer to the fixture, so the screen and its pager are destroyed
    // here, while the list of changes still exists.
    ~Pager() override { DestroyImmediate(screen.Object()); }

    // A drag by a share of the whole way, released where it ends.
    void Drag(float by) {
        // The fraction is of the whole scrolling way, two page widths, so a drag by 0.2 is 0.4 of
        // a page. EndDrag starts the snap, and the second that runs afterwards lets it come to
        // rest before a test reads the view.
        view->BeginDrag();
        view->SetFraction(view->Fraction() + by);
        view->EndDrag();
        Engine::Run(1);
    }

    UiNode screen{UiRoot::Create("Root", 1)->Object()};
    Ref<ScrollView> view;
    Ref<PageView> pager;
    std::vector<int> changes;
};

// pageTo moves the view at once, without a frame in between, so the fraction is already 1 on the
// next line. A page below 0 or past the last logs one error for each try and leaves both index and
// view where they were.
TEST_F(Pager, PagesLieAtEvenPositionsAndAJumpOutsideThemChangesNothing) {
    EXPECT_THAT(pager->posList(), testing::ElementsAre(0.f, 0.5f, 1.f));
    pager->pageTo(2);
    EXPECT_EQ(view->Fraction(), 1);
    std::vector<std::string> errors;
    // Only errors are gathered, so that other messages logged meanwhile do not upset the exact
    // list expected below.
    const int sink = Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors.push_back(message);
    });
    pager->pageTo(-1);
    pager->pageTo(3);
    // The sink refers to a local list, so it must be removed before the test returns.
    Log::RemoveSink(sink);
    EXPECT_THAT(errors, testing::ElementsAre("页码不存在", "页码不存在"));
    EXPECT_EQ(pager->GetPageIndex(), 2);
    EXPECT_EQ(view->Fraction(), 1);
    // Jumping to the page shown raises nothing.
    pager->pageTo(2);
    EXPECT_THAT(changes, testing::ElementsAre(2));
}

// The turning point lies well before the middle between two pages: 0.1 from page 0 falls back,
// while 0.2 goes on to page 1 although the middle would be 0.25. One drag turns one page at most,
// so 0.95 from page 0 still ends on page 1 and not on 2. At the last page a drag further on stays
// there.
TEST_F(Pager, AReleasedDragSnapsToTheNearerOfTheShownPageAndTheNextInItsDirection) {
    struct Case {
        int from;
        float by;
        int to;
    };
    for (const Case& c : {Case{0, 0.2f, 1}, Case{0, 0.1f, 0}, Case{0, 0.95f, 1}, Case{1, -0.2f, 0}, Case{1, 0.2f, 2},
                          Case{2, 0.3f, 2}, Case{2, -0.05f, 2}}) {
        SCOPED_TRACE(Format("from page {0} by {1}", c.from, c.by));
        pager->pageTo(c.from);
        // The jump to the starting page may itself raise a change, so the list is emptied to hold
        // only what the drag causes.
        changes.clear();
        Drag(c.by);
        EXPECT_EQ(pager->GetPageIndex(), c.to);
        EXPECT_NEAR(view->Fraction(), pager->posList()[c.to], 0.001);
        // A drag that falls back to its own page raises no change at all.
        EXPECT_EQ(changes, c.to == c.from ? std::vector<int>{} : std::vector<int>{c.to});
    }
}

// SetIndexMove takes the indices that pageTo refuses and wraps them: -1 becomes the last page, 2,
// and 3 becomes page 0. It moves over time, so each call needs a run before the view is read.
TEST_F(Pager, AGlideWrapsPastBothEnds) {
    pager->SetIndexMove(-1);
    Engine::Run(1);
    EXPECT_EQ(pager->GetPageIndex(), 2);
    EXPECT_NEAR(view->Fraction(), 1, 0.001);
    pager->SetIndexMove(3);
    Engine::Run(1);
    EXPECT_EQ(pager->GetPageIndex(), 0);
    EXPECT_NEAR(view->Fraction(), 0, 0.001);
}

// The module's panels over the shipped season, opened by the host as the console does.
class CardModule : public GameTest {
protected:
    // A camp strong enough for the season to run.
    CardModule() {
        Play(R"(skip-tutorial
                clear
                fill Dragon_Grass_4_Root 2
                fill Dragon_Grass_1_Root 3
                wait 2)");
        // The season is set up after the camp has its strength, and the host is attached last,
        // before any test opens a panel.
        CollectCardSystem_Tumlins::Instance()->InitCollectCardSystem(false);
        CardModuleHost::Attach();
    }
    // The check stands here because gtest's fatal assertions cannot be used in a constructor. When
    // it fails, the test's body is not run, so no test works on a season that has not started.
    void SetUp() override { ASSERT_TRUE(model.IsRunning()); }

    CollectCardSystem& model = CollectCardSystem::Instance();

    // Opens a panel by its class name, gives it a second to appear and then asks the host for it.
    // A refused opening is reported but does not stop the test, and a panel that is not found
    // comes back as an empty handle, so callers assert the result before using it.
    template <class Panel>
    Ref<Panel> Open(const std::string& className, const std::string& argument = {}) {
        EXPECT_TRUE(CardModuleHost::Open(className, argument));
        Play("wait 1");
        const Ref<CardModulePanel> panel = CardModuleHost::Find(className);
        return panel ? panel.As<Panel>() : Ref<Panel>();
    }

    // Lists the names of the cards whose items are switched on, in the order of the block's
    // dictionary. Items filtered out stay in the dictionary switched off, so its size says nothing
    // about what is shown.
    static std::vector<std::string> ShownCards(const Ref<UI_ChooseCardGroup>& block) {
        std::vector<std::string> shown;
        for (const auto& [card, item] : block->cardDic)
            if (item->Object()->IsActiveSelf())
                shown.push_back(card->cardName);
        return shown;
    }
};

// How far from its middle a picture is painted solid all round, as a part of its width: the round body of a rosette,
// inside the teeth round its edge.
float RoundBodyRadius(const Picture& picture) {
    // Finds the pixel nearest the middle that is not nearly solid (alpha below 230) and returns
    // its distance as a share of the width. In a picture 100 wide whose nearest such pixel lies 40
    // from the middle, the result is 0.4.
    const Bitmap bitmap = picture.Data()->paint();
    const Vec2 middle(bitmap.width / 2.f, bitmap.height / 2.f);
    // Starting from half the width caps the result at 0.5 when every pixel is solid.
    float nearest = middle.x;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3] < 230)
                nearest = std::min(nearest, (Vec2(x + 0.5f, y + 0.5f) - middle).Magnitude());
    return nearest / bitmap.width;
}

// The cards' "New" stands on a rosette, on the album's cards, on the joker's choice and on a pack's cards: in every
// language the middle half of the word's letters keeps inside the rosette's round body, where a word as wide as the
// rosette runs out over the teeth round its edge.
TEST_F(CardModule, TheWordNewKeepsToItsRosettesRoundBodyInEveryLanguage) {
    const Ref<SceneObject> screen = UiRoot::Create("Cards", 1)->Object();
    for (const char* key : {"Vgui/CollectCard/Item_CollectCard", "Vgui/CollectCard/Item_ChooseCard",
                            "Vgui/CollectCard/Item_OpenPackageCard"}) {
        const Ref<SceneObject> card = Templates::InstantiateInactive(key, screen);
        card->SetActive(true);
        const Ref<SceneObject> tag = card->Find("NewTag");
        ASSERT_TRUE(tag) << key;
        tag->SetActive(true);
        const Ref<Image> mark = tag->Find("Mark")->GetComponent<Image>();
        const Ref<Label> word = tag->Find("New")->GetComponent<Label>();
        // The radius is a share of the picture's width, so it is multiplied by the width the mark
        // is shown at, to compare with the drawn letters in the same units.
        const float body = RoundBodyRadius(mark->picture) * mark->Width();
        for (const TermTables::Language& language : TermTables::Languages()) {
            LanguageManager::SetCurrentLangaugeCode(language.code);
            word->SetText(ScriptLocalization::Get("Obj/CollectCards/New"));
            // The new text needs a frame before its drawn size is measured.
            Engine::StepFrames(1);
            const Vec2 letters = word->DrawnSize();
            // The letters' box is a line high, a little more than the letters; its middle half is theirs.
            const Vec2 corner(letters.x / 2, letters.y / 4);
            EXPECT_LE(corner.Magnitude(), body) << key << " in " << language.code << ": " << word->GetText() << " is "
                                                << letters.x << " wide on a round body of " << 2 * body;
        }
        DestroyImmediate(card);
    }
    // The language is set for the whole game, not for this screen, so it is put back for the tests
    // that follow.
    LanguageManager::SetCurrentLangaugeCode("en");
    DestroyImmediate(screen);
}

TEST_F(CardModule, TheAlbumHoldsCardsOnlyOnTheShownPageAndItsNeighbours) {
    model.AddCardByList({"Season1_G3_1", "Season1_G3_1", "Season1_G3_1", "Season1_G3_2"});
    const Ref<UIPanel_CollectCard> album = Open<UIPanel_CollectCard>("UIPanel_CollectCard", "Season1_G3");
    ASSERT_TRUE(album);
    // Each group has its page in the dictionary from the start; only those with items count as
    // built. The index is the page's place in the dictionary, which matches curPageIndex.
    const auto built = [&] {
        std::vector<int> pages;
        int index = 0;
        for (const auto& [key, page] : album->pageDic) {
            if (!page->itemList.empty())
                pages.push_back(index);
            ++index;
        }
        return pages;
    };
    EXPECT_EQ(album->curPageIndex, 2);
    EXPECT_THAT(built(), testing::ElementsAre(1, 2, 3));
    const Ref<UI_CollectCardPage> page = album->pageDic.Get("Season1_G3");
    // Reads the spare count as the player sees it: an empty text when the badge around the label
    // is hidden.
    const auto badge = [&](int card) {
        const Ref<Label> count = page->itemList[card]->t_ExcessiveCardNum;
        return count->Object()->Parent()->IsActiveSelf() ? count->GetText() : "";
    };
    // The badge counts copies beyond the first, so three copies give +2 and a single one hides it.
    // The progress counts different cards, so the four copies added make 2.
    EXPECT_EQ(badge(0), "+2");
    EXPECT_EQ(badge(1), "");
    EXPECT_EQ(page->t_Progress->GetText(), Concat(2, "/", page->itemList.size()));

    Play("press Right\n wait 1");
    EXPECT_EQ(album->curPageIndex, 3);
    EXPECT_THAT(built(), testing::ElementsAre(2, 3, 4));
    // Two presses go from page 3 to page 5, the last, which has a neighbour on one side only. The
    // items of pages 2 and 3 must be gone again, and the button leading further is hidden.
    Play("press Right\n wait 0.5\n press Right\n wait 1");
    EXPECT_EQ(album->curPageIndex, 5);
    EXPECT_THAT(built(), testing::ElementsAre(4, 5));
    EXPECT_FALSE(album->btn_Right->Object()->IsActiveSelf());
    EXPECT_TRUE(album->btn_Left->Object()->IsActiveSelf());

    Play("press MainGroup/Close\n wait 1");
    EXPECT_FALSE(CardModuleHost::Find("UIPanel_CollectCard"));
}

TEST_F(CardModule, AGroupTileOpensItsPageAndACompleteGroupShowsItsMark) {
    const Shared<CardGroupData> group = model.cardGroupDic.Get("Season1_G2");
    // One copy of each card completes the group and is all the camp owns, so the list's total
    // progress below equals this group's size.
    for (const auto& card : group->cardList)
        model.AddCardByNameAndCount(card->cardName, 1);
    const Ref<UIPanel_CardGroup> list = Open<UIPanel_CardGroup>("UIPanel_CardGroup");
    ASSERT_TRUE(list);
    const Ref<Item_CardGroup> done = list->groupItemList.Get("Season1_G2");
    EXPECT_FALSE(done->slider_CollectProgress->Object()->IsActiveSelf());
    EXPECT_TRUE(done->t_Complete->Object()->Parent()->IsActiveSelf());
    EXPECT_TRUE(list->groupItemList.Get("Season1_G1")->slider_CollectProgress->Object()->IsActiveSelf());
    // New cards mark their group's tile.
    EXPECT_TRUE(done->redPoint->IsActiveSelf());
    EXPECT_FALSE(list->groupItemList.Get("Season1_G1")->redPoint->IsActiveSelf());
    EXPECT_EQ(list->t_Progress->GetText(),
              Concat(group->cardList.size(), "/", model.GetCurSeasonCommonCardDic().Count()));

    UiPointer::Click(done->btn_OpenCardPanel->Object());
    Play("wait 1");
    const Ref<CardModulePanel> album = CardModuleHost::Find("UIPanel_CollectCard");
    ASSERT_TRUE(album);
    EXPECT_EQ(album.As<UIPanel_CollectCard>()->CurShowGroupName(), "Season1_G2");
}

// A completed group's congratulation shows one slot for each reward of the group under its claim terms, and none of the
// last group's rewards when it opens again for a group that has none.
TEST_F(CardModule, AGroupsCongratulationShowsItsOwnRewardsAndNoOthers) {
    const RewardPackContainer* rewards = model.totalRewardDic.Find("Season1_G2");
    ASSERT_TRUE(rewards && !rewards->Rewards.empty());
    const Ref<UIPanel_CompleteCardGroup> done =
        Open<UIPanel_CompleteCardGroup>("UIPanel_CompleteCardGroup", "Season1_G2");
    ASSERT_TRUE(done);
    const auto shown = [&] {
        return std::ranges::count_if(done->trans_RewardBg.parents,
                                     [](const auto& slot) { return slot->IsActiveSelf(); });
    };
    // The panel has a fixed number of slots, so a group with more rewards than slots can show only
    // as many as there are slots.
    EXPECT_EQ(shown(), std::min(rewards->Rewards.size(), done->trans_RewardBg.parents.size()));
    EXPECT_EQ(done->trans_RewardBg.counts[0]->GetText(), ToText(rewards->Rewards[0].Num));
    EXPECT_EQ(done->t_Reward->GetText(), model.NameOrKey("Obj/CollectCards/Reward"));
    EXPECT_EQ(done->t_Claim->GetText(), model.NameOrKey("Obj/CollectCards/ClaimReward"));

    // The second half proves something only if this group has no rewards, hence the assertion. The
    // panel is then opened again while the first handle is still used, so the slots lit for the
    // earlier group must be switched off.
    ASSERT_FALSE(model.totalRewardDic.Find("Season1_G0"));
    CardModuleHost::Open("UIPanel_CompleteCardGroup", "Season1_G0");
    Play("wait 1");
    EXPECT_EQ(shown(), 0);
}

TEST_F(CardModule, APackOfThreeLaysOutTwoOverOneAndMarksOnlyFirstCopies) {
    const Ref<UIPanel_OpenCardPakage> pack = Open<UIPanel_OpenCardPakage>("UIPanel_OpenCardPakage", "Season_Pack3");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->skeletonGraphic->Skin(), ToText(model.cardPackageDic.Get("Season_Pack3")->rarity));
    EXPECT_THAT(pack->CardPositions(3), testing::ElementsAre(Vec2(-210, 590), Vec2(210, 590), Vec2(0, 10)));
    Play("press TapToOpen\n wait 1.5");
    // No card was owned before the pack, so the saved names are exactly what it gave. Their number
    // matching createCount also means that no card came twice, which is why each item must carry
    // the mark.
    const std::vector<std::string> drawn = model.saveCardDic.Keys();
    ASSERT_EQ(int(drawn.size()), pack->packageDef->createCount);
    for (int k = 0; k < int(drawn.size()); ++k) {
        EXPECT_TRUE(pack->items[k]->Object()->IsActiveSelf());
        EXPECT_TRUE(pack->items[k]->t_IsNew->Object()->Parent()->IsActiveSelf());
    }
    // The item right after the last one drawn has to be hidden, as the panel holds more items than
    // this pack fills.
    EXPECT_FALSE(pack->items[drawn.size()]->Object()->IsActiveSelf());
    // A copy of a card that was owned already is not new.
    model.AddCardByNameAndCount(drawn.front(), 1);
    // The mark is worked out by RefreshCard, so the item is refreshed by hand after the model has
    // changed.
    pack->items[0]->RefreshCard(drawn.front());
    EXPECT_FALSE(pack->items[0]->t_IsNew->Object()->Parent()->IsActiveSelf());
    // The close request waits for both sweeps.
    Play("press TapToClaim\n wait 0.6");
    EXPECT_TRUE(CardModuleHost::Find("UIPanel_OpenCardPakage"));
    Play("wait 1");
    EXPECT_FALSE(CardModuleHost::Find("UIPanel_OpenCardPakage"));
}

TEST_F(CardModule, TheCardTipOffersSparesAndTheGoldTipForGoldCards) {
    std::string gold;
    // The first gold card in the season's order is taken, so the test does not depend on a
    // particular card being gold.
    for (const auto& [name, card] : model.GetCurSeasonCommonCardDic())
        if (card->isGold && gold.empty())
            gold = name;
    ASSERT_FALSE(gold.empty());
    model.AddCardByNameAndCount(gold, 3);
    model.AddCardByNameAndCount("Season1_G1_1", 1);
    const Ref<UIPanel_CardTip> tip = Open<UIPanel_CardTip>("UIPanel_CardTip", gold);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->t_ExcessiveCardNum->GetText(), "+2");
    // Two spares would do for sending, but a gold card cannot be sent, so the refusing button
    // stands in its place.
    EXPECT_FALSE(tip->btn_Send->Object()->IsActiveSelf());
    EXPECT_TRUE(tip->btn_NotSend->Object()->IsActiveSelf());
    EXPECT_TRUE(tip->activeBg_Gold->IsActiveSelf());

    // Opening the tip again refills the panel already open, so the same handle is read without
    // waiting. A single copy has no spare: the badge goes and sending is refused.
    CardModuleHost::Open("UIPanel_CardTip", "Season1_G1_1");
    EXPECT_FALSE(tip->t_ExcessiveCardNum->Object()->Parent()->IsActiveSelf());
    EXPECT_TRUE(tip->btn_NotSend->Object()->IsActiveSelf());
    model.SetSendCardCountToday(2);
    model.SetLastSendCardTime(Oxa::TimerSystem::ServerUtcNow());
    tip->RefreshCard("Season1_G1_1");
    EXPECT_TRUE(Text::EndsWith(tip->t_HasSendCountToday->GetText(), ": 2/2"));

    // No copy of this card was added, so the tip switches to its part for a lacking card.
    CardModuleHost::Open("UIPanel_CardTip", "Season1_G5_2");
    EXPECT_TRUE(tip->lackRoot->IsActiveSelf());
    EXPECT_FALSE(tip->ExcessiveRoot->IsActiveSelf());
}

TEST_F(CardModule, AJokerChoiceShowsWhatItMayBecomeAndTheConfirmClosesEveryStep) {
    const Shared<CardGroupData> first = model.cur_cardGroupDic().Values().front();
    // The first group is completed so that the filter tried later has a whole group to hide.
    for (const auto& card : first->cardList)
        model.AddCardByNameAndCount(card->cardName, 1);
    model.AddCardByNameAndCount(CollectCardSystem::kJokerName, 1);
    // The setting is kept in the model, so the test starts it from a known value.
    model.IsOnlyShowDontHaveCard = false;

    Open<UIPanel_GetjokerCard>("UIPanel_GetjokerCard", CollectCardSystem::kJokerName);
    Play("press TapToChoose\n wait 1\n press Confirm\n wait 1");
    const Ref<CardModulePanel> found = CardModuleHost::Find("UIPanel_JokerCardChoose");
    ASSERT_TRUE(found);
    const Ref<UIPanel_JokerCardChoose> choose = found.As<UIPanel_JokerCardChoose>();
    EXPECT_TRUE(CardModuleHost::Find("UIPanel_ChooseNow"));
    // A common joker never shows a gold card.
    for (const auto& [key, block] : choose->pagesDic)
        for (const std::string& name : ShownCards(block))
            EXPECT_FALSE(model.totalCardDic.Get(name)->isGold) << name;
    EXPECT_TRUE(choose->pagesDic.Get(first->groupName)->Object()->IsActiveSelf());

    // Only the cards lacking: the complete group goes, and the setting is kept.
    UiPointer::Click(choose->btn_OnlyShowDontHaveCard->Object());
    Play("wait 0.5");
    EXPECT_TRUE(model.IsOnlyShowDontHaveCard);
    EXPECT_FALSE(choose->pagesDic.Get(first->groupName)->Object()->IsActiveSelf());

    // The first block is hidden by now, so a card still lacking is taken from the second.
    const Ref<UI_ChooseCardGroup> block = choose->pagesDic.Values()[1];
    const std::vector<std::string> shown = ShownCards(block);
    ASSERT_FALSE(shown.empty());
    const auto item =
        std::ranges::find_if(block->cardDic, [&](const auto& entry) { return entry.first->cardName == shown.front(); });
    UiPointer::Click(item->second->btn_Choose->Object());
    Play("wait 1");
    ASSERT_TRUE(CardModuleHost::Find("UIPanel_FixChoose"));
    // Confirming spends the joker, adds one copy of the chosen card and closes all four panels of
    // the chain, not only the one on top.
    Play("press Buttons/Confirm\n wait 1.5");
    EXPECT_EQ(model.saveCardDic.Get(shown.front(), 0), 1);
    EXPECT_FALSE(model.HasJokeyCard());
    for (const char* name :
         {"UIPanel_GetjokerCard", "UIPanel_ChooseNow", "UIPanel_JokerCardChoose", "UIPanel_FixChoose"})
        EXPECT_FALSE(CardModuleHost::Find(name)) << name;
}

// Without a joker the confirmation keeps its panel open and adds no card, while the choice, which
// has nothing to offer then, goes away within 1.5 seconds.
TEST_F(CardModule, ConfirmingWithoutAJokerChangesNothingAndTheChoiceClosesItself) {
    const Ref<UIPanel_FixChoose> fix = Open<UIPanel_FixChoose>("UIPanel_FixChoose", "Season1_G1_1");
    ASSERT_TRUE(fix);
    Play("press Buttons/Confirm\n wait 1");
    EXPECT_TRUE(CardModuleHost::Find("UIPanel_FixChoose"));
    EXPECT_FALSE(model.saveCardDic.Contains("Season1_G1_1"));
    CardModuleHost::Open("UIPanel_JokerCardChoose", CollectCardSystem::kJokerName);
    Play("wait 1.5");
    EXPECT_FALSE(CardModuleHost::Find("UIPanel_JokerCardChoose"));
}

TEST_F(CardModule, TheGuideLightsTheDotOfThePageShownByButtonOrSwipe) {
    const Ref<UIPanel_CollectCardGuide> guide = Open<UIPanel_CollectCardGuide>("UIPanel_CollectCardGuide");
    ASSERT_TRUE(guide);
    // All lit dots are returned, so the checks also fail when an earlier dot stays lit beside the
    // new one.
    const auto lit = [&] {
        std::vector<int> dots;
        for (int dot = 0; dot < int(guide->lightDots.size()); ++dot)
            if (guide->lightDots[dot]->IsActiveSelf())
                dots.push_back(dot);
        return dots;
    };
    EXPECT_THAT(lit(), testing::ElementsAre(0));
    // The buttons are named from 1 and the pages are counted from 0, so Dot5 leads to page 4.
    Play("press Dot5\n wait 0.2");
    EXPECT_THAT(lit(), testing::ElementsAre(4));
    EXPECT_EQ(guide->pageView->GetPageIndex(), 4);
    // No time runs between the move to page 2 and the drag. The short drag forward then ends on
    // page 3, and its dot must light as it does for a button.
    guide->TweenPage(2);
    guide->scrollRect->BeginDrag();
    guide->scrollRect->SetFraction(guide->scrollRect->Fraction() + 0.12f);
    guide->scrollRect->EndDrag();
    Play("wait 1");
    EXPECT_THAT(lit(), testing::ElementsAre(3));
    // The third page's first lines come in the order 3, 1, 2.
    EXPECT_EQ(guide->tipLabels[2][1]->GetText(), ScriptLocalization::Get("Obj/CollectCards/Tips3/Content3"));
}

} // namespace
