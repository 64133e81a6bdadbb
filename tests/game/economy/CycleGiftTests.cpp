#include "engine/widgets/WidgetPanel.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/panels/UIPanel_CycleGift.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/objects/DrawnObject.h"
#include "support/ClockFixture.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

// Six cards from Monday 5 January to Friday 9 January, noticed on the Sunday before, every week.
std::string Config(const std::string& extra = "", const std::string& packages = "") {
    const std::string cards = packages.empty() ? R"([
        {"type": "free", "rewards": [{"name": "gems", "num": 5, "target": "main"}]},
        {"type": "ad", "rewards": [{"name": "gems", "num": 6}]},
        {"type": "pay", "pay_id": 273, "value": "1.5", "rewards": [{"name": "gems", "num": 7}]},
        {"type": "free", "rewards": [{"name": "gems", "num": 8}]},
        {"type": "ad", "rewards": [{"name": "gems", "num": 9}]},
        {"type": "pay", "pay_id": 274, "rewards": [{"name": "gems", "num": 10}]}])"
                                               : packages;
    return R"({"notice": "2026-01-04 00:00:00Z", "start": "2026-01-05 00:00:00Z", "end": "2026-01-09 00:00:00Z",
               "cycle": 7, "title": "Obj/Name/Cyclegift/TitleName3")" +
           extra + R"(, "packages": )" + cards + "}";
}

class CycleGifts : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    // Tuesday 6 January 2026, in the first window.
    CycleGifts() : OnTheClock(DateTimeOffset::Parse("2026-01-06T12:00:00Z")) { OpenStore(); }

    // A start-up: the registry with the registry's gift, then the game's two gifts.
    void Start(const std::string& config2, const std::string& config3 = "") {
        sdk->Steer({"remote", "activity_cyclegift2", config2});
        sdk->Steer({"remote", "activity_cyclegift3", config3});
        Engine::Step();
        ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins());
        Engine::Run(1);
        CycleGiftConfig::Instance()->ReInfoOtherCycleGift3();
    }

    void Pass(TimeSpan span) {
        now = now + span;
        Engine::Step(static_cast<float>(span.TotalSeconds()));
    }

    Ref<Activity_CycleGift2> gift2 = Activity_CycleGift2::Instance();
    Ref<Activity_CycleGift3> gift3 = Activity_CycleGift3::Instance();
};

} // namespace

TEST_F(CycleGifts, ConfigurationsOpenCloseOrFail) {
    const std::pair<std::string, ActivityModuleState> cases[] = {
        {"", ActivityModuleState::Closed},
        {"not json", ActivityModuleState::Error},
        {R"({"start": "2026-01-05 00:00:00Z"})", ActivityModuleState::Closed},
        {R"({"start": "2026-01-05 00:00:00Z", "end": "2026-01-09 00:00:00Z", "cycle": "seven"})",
         ActivityModuleState::Error},
        {R"({"notice": "2026-01-06 00:00:00Z", "start": "2026-01-05 00:00:00Z", "end": "2026-01-09 00:00:00Z"})",
         ActivityModuleState::Closed},
        {R"({"start": "2026-01-07 00:00:00Z", "end": "2026-01-09 00:00:00Z"})", ActivityModuleState::Closed},
        {R"({"start": "2026-01-01 00:00:00Z", "end": "2026-01-02 00:00:00Z", "cycle": 0})",
         ActivityModuleState::Closed},
        {Config(), ActivityModuleState::Success},
    };
    for (const auto& [config, state] : cases) {
        Start(config, config);
        EXPECT_EQ(gift2->InitState(), state) << config;
        // The glue leaves the game's kind alone without a value.
        EXPECT_EQ(gift3->InitState(), config.empty() ? ActivityModuleState::None : state) << config;
    }
    // A value that is no number spoils the game's kinds only, which read it.
    const std::string badValue = Config("", R"([{"type": "free", "value": "much"}])");
    Start(badValue, badValue);
    EXPECT_EQ(gift2->InitState(), ActivityModuleState::Success);
    EXPECT_EQ(gift3->InitState(), ActivityModuleState::Error);
}

TEST_F(CycleGifts, CardsAreTakenInOrderAndOnlyTheRegistrysGiftStartsAgain) {
    Start(Config(), Config());
    ASSERT_TRUE(gift2->HasCycleGift());
    ASSERT_TRUE(gift3->HasCycleGift());
    EXPECT_EQ(gift3->Cards()[2].value, 1.5f);
    for (CycleGiftActivity* gift :
         {static_cast<CycleGiftActivity*>(&*gift2), static_cast<CycleGiftActivity*>(&*gift3)}) {
        EXPECT_FALSE(gift->CanBuy(1));
        EXPECT_FALSE(gift->ClaimReward(1));
        for (int card = 0; card < 6; ++card)
            EXPECT_TRUE(gift->ClaimReward(card)) << card;
    }
    EXPECT_EQ(gift2->CurrentIndex(), 0);
    EXPECT_EQ(gift2->CurrentCardType(), "free");
    EXPECT_EQ(gift3->CurrentIndex(), 6);
    EXPECT_EQ(gift3->CurrentCardType(), "");
    for (int card = 0; card <= 6; ++card)
        EXPECT_FALSE(gift3->CanBuy(card));

    // A start-up later in the same window keeps both indexes.
    ASSERT_TRUE(gift2->ClaimReward(0));
    Pass(TimeSpan::FromHours(2));
    Start(Config(), Config());
    EXPECT_EQ(gift2->CurrentIndex(), 1);
    EXPECT_EQ(gift3->CurrentIndex(), 6);
}

TEST_F(CycleGifts, AtTheWindowsEndTheRegistrysGiftWaitsForTheNextNoticeAndTheGamesForTheNextStart) {
    Start(Config(), Config());
    ASSERT_TRUE(gift2->ClaimReward(0));
    ASSERT_TRUE(gift3->ClaimReward(0));
    Pass(TimeSpan::FromDays(3)); // Friday 9 January, past the end.
    Engine::Run(2);
    EXPECT_EQ(gift2->InitState(), ActivityModuleState::Closed);
    EXPECT_EQ(gift3->InitState(), ActivityModuleState::NeedRefresh);
    EXPECT_FALSE(gift3->HasCycleGift());
    Pass(TimeSpan::FromDays(2)); // Sunday 11 January, in the next window's notice.
    Start(Config(), Config());
    for (CycleGiftActivity* gift :
         {static_cast<CycleGiftActivity*>(&*gift2), static_cast<CycleGiftActivity*>(&*gift3)}) {
        EXPECT_TRUE(gift->HasCycleGift());
        EXPECT_EQ(gift->CurrentIndex(), 0);
        EXPECT_EQ(gift->EndDate(), DateTimeOffset::Parse("2026-01-16T00:00:00Z"));
    }
}

TEST_F(CycleGifts, AScheduleChangeMovesTheEndAndKeepsTheIndexThatStillFits) {
    Start(Config(), Config());
    for (int card = 0; card < 5; ++card) {
        ASSERT_TRUE(gift2->ClaimReward(card));
        ASSERT_TRUE(gift3->ClaimReward(card));
    }
    const std::string twoCards = R"([{"type": "free"}, {"type": "ad"}])";
    const std::string moved =
        R"({"start": "2026-01-05 00:00:00Z", "end": "2026-01-10 00:00:00Z", "packages": )" + twoCards + "}";
    Start(moved, moved);
    EXPECT_EQ(gift2->EndDate(), DateTimeOffset::Parse("2026-01-10T00:00:00Z"));
    EXPECT_EQ(gift2->CurrentIndex(), 0); // Past the two cards: the registry's kind starts again.
    EXPECT_EQ(gift3->CurrentIndex(), 5); // The game's kind keeps it, with nothing to take.
    EXPECT_FALSE(gift3->CanBuy(5));

    // Without cards nothing can be taken and the index is 0.
    const std::string none = R"({"start": "2026-01-05 00:00:00Z", "end": "2026-01-10 00:00:00Z"})";
    Start(none, none);
    for (CycleGiftActivity* gift :
         {static_cast<CycleGiftActivity*>(&*gift2), static_cast<CycleGiftActivity*>(&*gift3)}) {
        EXPECT_EQ(gift->InitState(), ActivityModuleState::Success);
        EXPECT_EQ(gift->CurrentIndex(), 0);
        EXPECT_FALSE(gift->CanBuy(0));
    }
}

TEST_F(CycleGifts, TheRegistrysGiftTravelsInTheCloudDocument) {
    Start(Config());
    ASSERT_TRUE(gift2->ClaimReward(0));
    const Json cloud = ActivityData_CycleGift2::GetLocalDataForCloudData();
    EXPECT_EQ(cloud["CycleGift2_Version"].AsInt(), 2);
    EXPECT_EQ(cloud["CycleGift2_Index"].AsInt(), 1);
    EXPECT_EQ(DateTimeOffset::Parse(cloud["CycleGift2_EndDate"].AsString()),
              DateTimeOffset::Parse("2026-01-09T00:00:00Z"));
    ActivityData_CycleGift2::SetCloudDataToLocalData(Json::Object({{"CycleGift2_Index", 4}}));
    Start(Config());
    EXPECT_EQ(gift2->CurrentIndex(), 4);
}

TEST_F(CycleGifts, APaidCardIsClaimedOnTheKindThatWasShownWhenItsPurchaseStarted) {
    Start(Config(), Config());
    const auto glue = CycleGiftConfig::Instance();
    glue->OpenPanel(CycleEventType::Cycle3);
    ASSERT_TRUE(gift3->ClaimReward(0));
    ASSERT_TRUE(gift3->ClaimReward(1));
    glue->SetReward({RewardPackItem("gems", 7, "Level_Home")}, {}, {RewardPackItem("gems", 7, "Level_Home")}, 2, -2);
    glue->OpenPanel(CycleEventType::Cycle2);
    const auto product = MakeShared<PremiumCurrencyPackDefinition>("CycleGift3", "273", 0.0f);
    EXPECT_TRUE(glue->PaySuccessEvent(product));
    EXPECT_EQ(gift3->CurrentIndex(), 3);
    EXPECT_EQ(gift2->CurrentIndex(), 0);

    // Delivered at a later start, with no card waiting: the order's own rewards, and the claim when it still fits.
    ASSERT_TRUE(gift3->ClaimReward(3));
    ASSERT_TRUE(gift3->ClaimReward(4));
    const auto late = MakeShared<PremiumCurrencyPackDefinition>("CycleGift3", "274", 0.0f);
    EXPECT_FALSE(glue->PaySuccessEvent(late)); // Nothing to give: the order stays open.
    late->RewardPackList = {RewardPackItem("gems", 10, "Level_Home")};
    EXPECT_TRUE(glue->PaySuccessEvent(late));
    EXPECT_EQ(gift3->CurrentIndex(), 6);
}

TEST_F(CycleGifts, TheMessagesKindStartsFromAPackAndStopsAfterItsLastCard) {
    CampKeys::SetInt(ActivityData_CycleGift::Key_OldVersion, 3);
    CampKeys::SetString(ActivityData_CycleGift::Key_DisplayName, "spring");
    const auto gift = Activity_CycleGift::Instance();
    gift->InitActivity("");
    EXPECT_FALSE(CampKeys::HasKey(ActivityData_CycleGift::Key_OldVersion));
    EXPECT_EQ(CampKeys::GetInt(ActivityData_CycleGift::Key_Version), 3);
    EXPECT_EQ(gift->ActivityData.displayName, "spring");

    Oxa::InAppMessage::InAppMessagePackData pack;
    pack.cycleGift_RemoteConfigKey = "cycle_key";
    pack.cycleGift_RemoteConfig = R"({"duration": 0, "packages": [{"type": "free"}]})";
    // Registered by no list, the registry is not ready: nothing starts.
    gift->SaveNewCycleGiftPack(pack);
    EXPECT_FALSE(gift->HasCycleGift());
    Start("");
    ASSERT_EQ(gift->InitState(), ActivityModuleState::Success);
    gift->SaveNewCycleGiftPack(pack);
    EXPECT_EQ(gift->InitState(), ActivityModuleState::Closed);
    gift->InitActivity("");
    pack.cycleGift_RemoteConfig = R"({"duration": 60, "packages": [{"type": "free"}, {"type": "ad"}]})";
    gift->SaveNewCycleGiftPack(pack);
    ASSERT_TRUE(gift->HasCycleGift());
    EXPECT_EQ(gift->GetCurrentInfo().cycleGiftPacks[1].pack_id, "cycle_pack_1");
    EXPECT_TRUE(gift->ClaimReward(0));
    EXPECT_TRUE(gift->ClaimReward(1));
    EXPECT_FALSE(gift->CanBuy(0));
    EXPECT_FALSE(gift->CanBuy(2));
    Pass(TimeSpan::FromSeconds(61));
    Engine::Run(2);
    EXPECT_FALSE(gift->HasCycleGift());
}

namespace {

// The gift row opens by itself once a UTC day, as soon as no other panel stands in the way. The trade ship's first tip,
// which waits for the panels as every tip does, may already be on screen then: the row waits for it to be read, rather
// than coming up under it, and opens once it is.
TEST_F(GameTest, TheGiftRowOpensByItselfOnlyOnceTheTradeShipsTipIsRead) {
    Play("skip-tutorial\n settle");
    CloseSelfOpeningOffers();
    // The row opens by itself only once the day's live events have been read.
    const EventFetchStatus events = ZoEventManager::eventFetchStatus;
    ZoEventManager::SetEventFetchStatus(EventFetchStatus::Success);
    const Ref<FarmPanelManager> ship = FarmPanelManager::Instance();
    ship->farmPanelData->isUpdatedPower = false;
    ship->CreateGuide_1();
    ASSERT_TRUE(TomeTip::AnyTutorialShowing());
    MMUtils::DeleteKey(CycleGiftConfig::SaveId_LastOpenDate);
    CycleGiftConfig::Instance()->TryAutoOpen();
    Play("wait 1");
    Ref<PopupUIBase> row;
    if (const char* folder = std::getenv("TUMLINS_PICTURES"))
        Play(Format("shot {0}/gift-row-and-ship-tip.png", std::string(folder)));
    EXPECT_FALSE(UIManager::Instance()->TryGetUI(CycleGiftConfig::PanelKey, row)) << "it opened under the tip";
    for (int page = 0; page < 6 && TomeTip::AnyTutorialShowing(); ++page)
        Play("press TipNext\n wait 1");
    ASSERT_FALSE(TomeTip::AnyTutorialShowing());
    Play("wait 1");
    EXPECT_TRUE(UIManager::Instance()->TryGetUI(CycleGiftConfig::PanelKey, row)) << "it opens once the tip is read";
    ZoEventManager::SetEventFetchStatus(events);
}

// A gift row's card alone over the camp; the texts are English again once it goes.
struct LoneCard {
    ~LoneCard() {
        LanguageManager::SetCurrentLangaugeCode("en");
        DestroyImmediate(place);
    }

    const Ref<SceneObject> place =
        Templates::Instantiate("Kivo/UIPanel_CycleGiftSlot", UIManager::Instance()->popupRootTran);
    const Ref<UIPanel_CycleGiftSlot> card = place->GetComponent<UIPanel_CycleGiftSlot>();
};

// Where a label's text is printed on the screen: its drawn size about the label's centre.
Rect Printed(const Ref<Label>& label) {
    const Rect box = label->ScreenRect();
    return Rect::Around(box.Center(), label->DrawnSize() * (box.Width() / label->Width()));
}

// A card of two rewards that both go to the camp: the note under each, which wraps onto two lines in most languages,
// stays within its own reward's column and clear of the other's, instead of the two second lines reading as one.
TEST_F(GameTest, TheNotesUnderACardsTwoRewardsStayApartInEveryLanguage) {
    const LoneCard lone;
    const Ref<UIPanel_CycleGiftSlot>& card = lone.card;
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        card->Info(false, 0, true, "free", 0, RewardPack("gems", 400, "", "main"), RewardPack("gems", 1, "", "main"), 0,
                   false);
        Play("wait 0.2");
        const Rect first = Printed(card->areaLabel_1);
        const Rect second = Printed(card->areaLabel_2);
        const float unit = card->back->GetComponent<Widget>()->ScreenRect().Width() / 220;
        EXPECT_GE((second.min.x - first.max.x) / unit, 10)
            << language.code << ": " << card->areaLabel_1->GetText() << " runs into its neighbour";
        for (const Ref<Label>& note : {card->areaLabel_1, card->areaLabel_2}) {
            const Rect column = note->Object()->Parent()->GetComponent<Widget>()->ScreenRect();
            EXPECT_GE(Printed(note).min.x, column.min.x - 1) << language.code << ": " << note->Object()->Path();
            EXPECT_LE(Printed(note).max.x, column.max.x + 1) << language.code << ": " << note->Object()->Path();
        }
    }
}

// A card of one reward: the note under it of where it goes, on one line or two in any language, for each place that a
// reward goes to, keeps a clear gap above the card's button and under the reward's count.
TEST_F(GameTest, TheNoteUnderACardsOneRewardStaysClearOfItsButtonInEveryLanguage) {
    const LoneCard lone;
    const Ref<UIPanel_CycleGiftSlot>& card = lone.card;
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        for (const char* target : {"main", "event", "both"}) {
            card->Info(false, 0, true, "free", 0, RewardPack("gems", 400, "", target), std::nullopt, 0, false);
            Play("wait 0.2");
            const float unit = card->back->GetComponent<Widget>()->ScreenRect().Width() / 220;
            const Rect note = Printed(card->areaLabel);
            const Rect count = Printed(card->numLabel);
            const Rect button = card->buyBtn->GetComponent<Widget>()->ScreenRect();
            const std::string where = Format("{0}, {1}: {2}", language.code, target, card->areaLabel->GetText());
            EXPECT_GE((note.min.y - button.max.y) / unit, 6) << where << " runs down to the button";
            EXPECT_GE((count.min.y - note.max.y) / unit, -0.5f) << where << " runs up into the count";
        }
    }
}

// The notes of where a card's rewards go, on one line or two in any language, lie within the lighter well that holds
// the rewards, for a card of one reward and of two, where their second line ran across the well's lower edge.
TEST_F(GameTest, TheNotesUnderACardsRewardsLieWithinItsWellInEveryLanguage) {
    const LoneCard lone;
    const Ref<UIPanel_CycleGiftSlot>& card = lone.card;
    struct Case {
        const char* first;
        const char* second;
    };
    // Where the rewards go: the camp, the event, or both; a second reward of none makes a card of one.
    const Case cases[] = {{"main", nullptr}, {"event", nullptr}, {"both", nullptr},
                          {"main", "main"},  {"main", "event"},  {"both", "both"}};
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        for (const Case& shown : cases) {
            const std::optional<RewardPack> second =
                shown.second ? std::optional(RewardPack("gems", 1, "", shown.second)) : std::nullopt;
            card->Info(false, 0, true, "free", 0, RewardPack("gems", 400, "", shown.first), second, 0, false);
            Play("wait 0.2");
            const Rect well = card->back_2->ScreenRect();
            const float unit = card->back->GetComponent<Widget>()->ScreenRect().Width() / 220;
            std::vector<Ref<Label>> notes = {card->areaLabel};
            if (second)
                notes = {card->areaLabel_1, card->areaLabel_2};
            for (const Ref<Label>& note : notes) {
                const Rect text = Printed(note);
                const std::string where = Format("{0}, {1}+{2}: {3}", language.code, shown.first,
                                                 shown.second ? shown.second : "none", note->GetText());
                EXPECT_GE((text.min.y - well.min.y) / unit, 2) << where << " runs over the well's lower edge";
                EXPECT_GE(text.min.x, well.min.x - 1) << where;
                EXPECT_LE(text.max.x, well.max.x + 1) << where;
            }
        }
    }
}

} // namespace

// After a claim the taken card shrinks away, waits below the last place and slides up into it: in every frame of that,
// the part of each card that can be seen, within whatever clips it, lies inside the panel's frame, where the card
// once stood under the frame's lower edge for half a second.
TEST_F(GameTest, TheCardThatComesInAfterAClaimIsSeenOnlyWithinThePanelsFrame) {
    Play("skip-tutorial\n settle");
    CloseSelfOpeningOffers();
    Json config = Json::Parse(Config());
    const DateTime today = TimeSystem::ServerUtcNow().Date();
    config.Set("notice", today.ToString("s") + "Z");
    config.Set("start", today.ToString("s") + "Z");
    config.Set("end", today.AddDays(1).ToString("s") + "Z");
    Activity_CycleGift3::Instance()->InitActivity(config.Dump());
    CycleGiftConfig::Instance()->OpenPanel(CycleEventType::Cycle3);
    UIManager::Instance()->ShowUI(ModalDialogDefinition::Create(CycleGiftConfig::PanelKey));
    Play("wait 1.2");
    Ref<PopupUIBase> open;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(CycleGiftConfig::PanelKey, open));
    const Ref<CycleGiftPanelBase> row = open.As<CycleGiftPanelBase>();
    ASSERT_TRUE(row);
    const std::vector<Ref<UIPanel_CycleGiftSlot>> cards = row->items;
    const Ref<Widget> frame = row->Object()->Find("Container/Sheet")->GetComponent<Widget>();
    // What of a card can be seen: its place, cut down by each panel above it that clips.
    const auto seen = [](const Ref<UIPanel_CycleGiftSlot>& card) -> std::optional<Rect> {
        Rect rect = card->GetComponent<Widget>()->ScreenRect();
        for (Ref<SceneObject> above = card->Object()->Parent(); above; above = above->Parent())
            if (const Ref<WidgetPanel> panel = above->GetComponent<WidgetPanel>(); panel && panel->clips) {
                if (!rect.Overlaps(panel->ScreenRect()))
                    return std::nullopt;
                rect = rect.Intersection(panel->ScreenRect());
            }
        return rect.Width() > 0 && rect.Height() > 0 ? std::optional(rect) : std::nullopt;
    };
    Play("press Card0/Place/Buy\n wait 1.5\n touch 640 360\n wait 0.1");
    ASSERT_TRUE(row->isMoving) << "the slide did not start";
    const Rect inside = frame->ScreenRect();
    for (int step = 0; step < 50; ++step) {
        Play("wait 0.05");
        for (const Ref<UIPanel_CycleGiftSlot>& card : cards)
            if (const std::optional<Rect> part = seen(card)) {
                EXPECT_GE(part->min.x, inside.min.x - 1) << card->Object()->Name() << " at step " << step;
                EXPECT_GE(part->min.y, inside.min.y - 1) << card->Object()->Name() << " at step " << step;
                EXPECT_LE(part->max.x, inside.max.x + 1) << card->Object()->Name() << " at step " << step;
                EXPECT_LE(part->max.y, inside.max.y + 1) << card->Object()->Name() << " at step " << step;
            }
    }
    EXPECT_FALSE(row->isMoving);
    // The card that came in stands whole in the last place.
    const std::optional<Rect> last = seen(row->items.back());
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->Height(), row->items.back()->GetComponent<Widget>()->ScreenRect().Height(), 1);
    row->ClickCloseBtnEvent();
    Play("wait 1");
}

// The row's title reads its name, and a card's things come down in the camp in an orb signed with it. The sign keeps
// the name's terms, which it reads in the language of the moment, and which the save holds: a sign that held the text
// of the language that the card was taken in kept that language after a change and after a restart. A row titled by
// the live event reads the event's name before the row's word, each of them a term, on its sign as in its title.
TEST_F(GameTest, TheOrbOfAGiftRowsCardIsSignedWithTheRowsTerms) {
    Play("skip-tutorial\n clear\n settle");
    CloseSelfOpeningOffers();
    const std::string card = R"({"type": "free", "rewards": [{"name": "PlainGrass", "num": 2, "target": "main"}]})";
    Json config = Json::Parse(Config("", "[" + Text::Join(",", std::vector<std::string>(6, card)) + "]"));
    const DateTime today = TimeSystem::ServerUtcNow().Date();
    config.Set("notice", today.ToString("s") + "Z");
    config.Set("start", today.ToString("s") + "Z");
    config.Set("end", today.AddDays(1).ToString("s") + "Z");
    // The live event that names the row.
    LiveEventRO harvest;
    harvest.ID = "event_harvest";
    harvest.Name = "Script/Event_Harvest_Name";
    harvest.CustomData = R"({"event_resource_id":"Event_Harvest"})";
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(harvest);
    const Shared<ZoEventDefinition> event = ZoEventManager::GetCurrentEvent();
    // The title in the language of the moment.
    const auto eventTitle = [&] {
        return ScriptLocalization::Get(event->LiveventRO().Name) + " " +
               ScriptLocalization::Get("Obj/Name/Cyclegift/TitleName");
    };
    const auto rowTitle = [] { return ScriptLocalization::Get("Obj/Name/Cyclegift/TitleName3"); };
    const std::pair<std::string, std::function<std::string()>> titles[] = {
        {"Obj/Name/Cyclegift/TitleName3", rowTitle}, {CycleGiftEntryBase::kEventNameTitle, eventTitle}};
    for (const auto& [title, expected] : titles) {
        SCOPED_TRACE(title);
        Play("clear\n settle");
        config.Set("title", title);
        Activity_CycleGift3::Instance()->InitActivity(config.Dump());
        CycleGiftConfig::Instance()->OpenPanel(CycleEventType::Cycle3);
        UIManager::Instance()->ShowUI(ModalDialogDefinition::Create(CycleGiftConfig::PanelKey));
        Play("wait 1.2");
        Ref<PopupUIBase> open;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI(CycleGiftConfig::PanelKey, open));
        EXPECT_EQ(open.As<CycleGiftPanelBase>()->titleLabel->GetText(), expected()) << "the row's title";
        Play("press Card0/Place/Buy\n wait 1.5\n touch 640 360\n wait 2");
        Ref<DrawnObject> orb;
        for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
            if (object && object->ObjectLabel && object->IsLoot())
                orb = object;
        ASSERT_TRUE(orb) << "no signed orb came down";
        EXPECT_EQ(orb->ObjectLabel->Text(), expected());
        const std::string english = expected();
        for (const char* language : {"fr", "de"}) {
            SCOPED_TRACE(language);
            LanguageManager::SetCurrentLangaugeCode(language);
            Play("wait 0.5");
            EXPECT_EQ(orb->ObjectLabel->Text(), expected());
            EXPECT_NE(orb->ObjectLabel->Text(), english);
        }
        LanguageManager::SetCurrentLangaugeCode("en");
        if (Ref<PopupUIBase> still; UIManager::Instance()->TryGetUI(CycleGiftConfig::PanelKey, still))
            still->ClickCloseBtnEvent();
        Play("wait 1");
    }
    ZoEventManager::eventDefinition = nullptr;
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}
