#include "game/core/data/ConfigRow.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/events/passes/CompetitionSeason.h"
#include "game/events/passes/panels/UIPanel_BattlePass.h"
#include "game/events/passes/panels/UIPanel_PremiumBattlePass.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/records/player/BuffRecords.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/TermTables.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

using Record = SaveData_BattlePassActivity;

Shared<Record> FullRecord() {
    auto record = MakeShared<Record>();
    record->curentLevel = 3;
    record->curentScore = 7;
    record->receiveNormal = {true, false, true};
    record->receivePay = {true};
    record->monthly = 12;
    record->isPayGoldPass = true;
    record->payGoldTime->m_timestamp = 1800000000;
    record->clearPayTime->m_timestamp = 1700000000;
    record->nextLevelTimesDoneSoFar = 4;
    record->hasPayLastCard_PayGoldPass = true;
    record->togiveCards = {ToText(DateTime(2027, 1, 15, 0, 0, 0, DateTimeKind::Utc).Ticks())};
    record->isPayPremiumGoldPass = true;
    record->payPremiumGoldPassTime = DateTimeOffset(2026, 12, 1, 15, 4, 5, TimeSpan());
    return record;
}

template <class Write, class Read>
Shared<Record> ThroughBytes(const Shared<Record>& record, Write write, Read read) {
    ZoBinaryWriter writer;
    ((*record).*write)(writer);
    ZoBinaryReader reader(writer.Bytes());
    auto back = MakeShared<Record>();
    ((*back).*read)(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    return back;
}

// Each form keeps what the record holds; the stream alone has no time of the last reset.
void ExpectSame(const Record& a, const Record& b, bool withClearTime) {
    EXPECT_EQ(a.curentLevel, b.curentLevel);
    EXPECT_EQ(a.curentScore, b.curentScore);
    EXPECT_EQ(a.receiveNormal, b.receiveNormal);
    EXPECT_EQ(a.receivePay, b.receivePay);
    EXPECT_EQ(a.monthly, b.monthly);
    EXPECT_EQ(a.isPayGoldPass, b.isPayGoldPass);
    EXPECT_EQ(a.payGoldTime->m_timestamp, b.payGoldTime->m_timestamp);
    EXPECT_EQ(b.clearPayTime->m_timestamp, withClearTime ? a.clearPayTime->m_timestamp : 0u);
    EXPECT_EQ(a.nextLevelTimesDoneSoFar, b.nextLevelTimesDoneSoFar);
    EXPECT_EQ(a.hasPayLastCard_Normal, b.hasPayLastCard_Normal);
    EXPECT_EQ(a.hasPayLastCard_PayGoldPass, b.hasPayLastCard_PayGoldPass);
    EXPECT_EQ(a.togiveCards, b.togiveCards);
    EXPECT_EQ(a.isPayPremiumGoldPass, b.isPayPremiumGoldPass);
    EXPECT_EQ(a.payPremiumGoldPassTime, b.payPremiumGoldPassTime);
    EXPECT_EQ(a.clearPremiumGoldPassTime, b.clearPremiumGoldPassTime);
}

ConfigRow Row(int level, const std::string& task, const std::string& category, int count) {
    ConfigRow row;
    row.Set("Level", ToText(level));
    row.Set("Objective Type", task);
    if (!category.empty())
        row.Set("Object Target Category", category);
    row.Set("Count", ToText(count));
    for (int month = 1; month <= 12; ++month) {
        row.Set("FreeItem" + ToText(month), "gems");
        row.Set("FreeItemCount" + ToText(month), "1");
        row.Set("BattlePassItem" + ToText(month), "gems");
        row.Set("BattlePassItemCount" + ToText(month), "2");
    }
    return row;
}

class BattlePass : public SaveTest {
protected:
    BattlePass() {
        OpenStore();
        BattlePassData::Clear();
        for (int level = 1; level <= BattlePassData::LEVEL_MAX; ++level)
            BattlePassData::LoadExcelRowData(Row(level, level % 2 ? "Match" : "Match5Plus", "ANY", 2));
        pass->SetLevel(0);
        pass->isOpenConfig = true;
    }

    Ref<BattlePassActivity> pass = BattlePassActivity::Instance();
};

// The gold pass panel's benefits stand in two columns beside each half's badge and button. In every language each
// benefit reads on one line, as the shortest does, and the panel keeps the size that it has in English, where the
// longer words of Portuguese, Spanish, French, Italian and Russian wrapped onto two lines and shrank the panel to fit.
TEST_F(GameTest, TheGoldPassPanelsBenefitsReadOnOneLineEachInEveryLanguage) {
    Play("skip-tutorial");
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_PremiumBattlePass", UIShowLayer::Popup);
    Play("wait 1.5");
    Ref<UIPanel_PremiumBattlePass> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/UIPanel_PremiumBattlePass", panel));
    const Ref<SceneObject> sheet = panel->Object()->Find("Container/Sheet");
    ASSERT_TRUE(sheet);
    const float englishScale = sheet->LocalScale().x;
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        panel->OnRefresh();
        Play("wait 0.3");
        std::vector<Ref<Label>> lines;
        for (const auto* group : {&panel->lbl_Top_Container1, &panel->lbl_Top_Container3, &panel->lbl_Bottom_Container1,
                                  &panel->lbl_Bottom_Container2})
            lines.insert(lines.end(), group->begin(), group->end());
        const auto shortest = std::ranges::min(lines, {}, [](const Ref<Label>& line) { return line->Height(); });
        for (const Ref<Label>& line : lines) {
            EXPECT_NEAR(line->Height(), shortest->Height(), 1) << language.code << ": " << line->GetText();
            EXPECT_FALSE(line->IsCramped()) << language.code << ": " << line->GetText();
        }
        EXPECT_NEAR(sheet->LocalScale().x, englishScale, 0.01f) << language.code;
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

} // namespace

TEST(BattlePassRecord, EveryFormKeepsTheState) {
    const auto record = FullRecord();
    ExpectSame(*record, *ThroughBytes(record, &Record::Write, &Record::Read), true);
    ExpectSame(*record, *ThroughBytes(record, &Record::WriteStream, &Record::ReadStream), false);
    auto fromSync = MakeShared<Record>();
    fromSync->Import(record->Export());
    ExpectSame(*record, *fromSync, true);
    EXPECT_EQ(Record::DateText(record->payPremiumGoldPassTime), "12/1/2026 3:04:05 PM +00:00");
}

// Each format added fields at the end; a record of an older one reads the rest as nothing.
TEST(BattlePassRecord, OlderFormatsReadTheirOwnFields) {
    struct Case {
        const char* words;
        bool stream;
        uint64_t payTime;
        bool lastCard;
        size_t cards;
    };
    const Case cases[] = {
        {" 23 5 0 1 T 0 4 T 2 ", false, 0, false, 0},
        {" 24 5 0 1 T 0 4 T 2 1 99L 1 7L ", false, 99, false, 0},
        {" 25 5 0 1 T 0 4 T 2 1 99L 1 7L F T ", false, 99, false, 0},
        {" 26 5 0 1 T 0 4 T 2 1 99L 1 7L T F 1 '42 ", false, 99, true, 1},
        {" 26b 5 0 1 T 0 4 T 2 1b 99L T F 1 '42 ", true, 99, true, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.words);
        ZoBinaryReader reader(Layout(test.words));
        Record record;
        test.stream ? record.ReadStream(reader) : record.Read(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(record.curentLevel, 5);
        EXPECT_EQ(record.receiveNormal, std::vector<bool>{true});
        EXPECT_TRUE(record.receivePay.empty());
        EXPECT_EQ(record.monthly, 4);
        EXPECT_EQ(record.payGoldTime->m_timestamp, test.payTime);
        EXPECT_EQ(record.hasPayLastCard_Normal, test.lastCard);
        EXPECT_EQ(record.togiveCards.size(), test.cards);
        EXPECT_FALSE(record.isPayPremiumGoldPass);
        EXPECT_EQ(record.payPremiumGoldPassTime, DateTimeOffset::MinValue());
    }
}

TEST(BattlePassRecord, ASyncTreeWithoutCardsOrWithABadDateReadsAsNothing) {
    Record record;
    record.Import(ZoSyncObject(R"({"0":2,"4":6,"13":"not a date"})"));
    EXPECT_EQ(record.curentLevel, 2);
    EXPECT_TRUE(record.togiveCards.empty());
    EXPECT_EQ(record.payPremiumGoldPassTime, DateTimeOffset::MinValue());
    EXPECT_FALSE(record.boxPoint.has_value());
}

// The save store's reports name a key by its member, given its number or its name; the premium keys have no member.
TEST(BattlePassRecord, TheSyncTreeNamesItsKeysAndTheUnnamedOnesByNumber) {
    const auto record = FullRecord();
    const SyncData_BattlePassActivity sync(record->Export());
    for (const auto& [key, name] : std::vector<std::pair<std::string, std::string>>{{"0", "curentLevel"},
                                                                                    {"6", "NextLevelTimesDoneSoFar"},
                                                                                    {"ToGiveCards", "ToGiveCards"},
                                                                                    {"11", "ToGiveCards"},
                                                                                    {"12", "12"},
                                                                                    {"14", "14"}})
        EXPECT_EQ(sync.GetKeyString(key), name) << key;
    ExpectSame(*record, Record(sync), true);
}

TEST(BattlePassSkip, CostsThePartOfTheTaskNotDoneRoundedHalfToEven) {
    struct Case {
        int done, total, cost;
    };
    for (const Case test :
         {Case{0, 8, 120}, Case{2, 3, 40}, Case{1, 16, 112}, Case{3, 16, 98}, Case{5, 5, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(BattlePassSystem::SkipCost(test.done, test.total), test.cost) << test.done << "/" << test.total;
    }
}

TEST(BattlePassTrack, ScrollsToCentreTheLevelWithinTheTrack) {
    // Cards of 365 after a lead-in of 248, then the room of 562 before the end card's 1180: level 11 of 30 in a view
    // of 962.
    EXPECT_FLOAT_EQ(UIPanel_BattlePass::DragAmountOf(11, 30, 962, true),
                    (10.5f * 365 + 248 - 481) / (30 * 365 + 248 + 562 + 1180 - 962));
    EXPECT_FLOAT_EQ(UIPanel_BattlePass::DragAmountOf(11, 30, 962, false),
                    (10.5f * 365 + 248 - 481) / (30 * 365 + 248 - 962));
    constexpr float kView = 1000;
    EXPECT_EQ(UIPanel_BattlePass::DragAmountOf(0, 30, kView, true), 0);
    EXPECT_EQ(UIPanel_BattlePass::DragAmountOf(31, 30, kView, true), 1);
    EXPECT_EQ(UIPanel_BattlePass::DragAmountOf(1, 30, kView, true), 0);
    EXPECT_EQ(UIPanel_BattlePass::DragAmountOf(30, 30, kView, true) > 0.7f, true);
    EXPECT_EQ(UIPanel_BattlePass::DragAmountOf(30, 2, kView, false), 0) << "a track shorter than the view";
    const float middle = UIPanel_BattlePass::DragAmountOf(15, 30, kView, true);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 1);
}

TEST_F(BattlePass, CountsOnlyTheRowsKindAndMovesOneLevelAtATime) {
    pass->CategoryBasedGoalAction(GameActionTypeID::Match5Plus, {});
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0) << "another kind";
    pass->CategoryBasedGoalAction(GameActionTypeID::Match, {});
    EXPECT_EQ(pass->UITimesProgress(), "1/2");
    pass->CategoryBasedGoalAction(GameActionTypeID::Match, {});
    EXPECT_EQ(pass->m_curentLevel, 1);
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0);
    EXPECT_EQ(pass->CanReceiveCount(), 1);

    BattlePassData::LoadExcelRowData(Row(2, "Match", "NONE", 2));
    pass->SetLevel(1);
    pass->CategoryBasedGoalAction(GameActionTypeID::Match, {});
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0) << "a row without a category counts only through the direct hooks";
    pass->GenericSatisfyOnce_GoalChecker(GameActionTypeID::Match);
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 1);
}

TEST_F(BattlePass, AtTheLastLevelNothingCountsAndEveryFlagWaits) {
    pass->SetLevel(BattlePassData::LEVEL_MAX);
    EXPECT_EQ(pass->GetNextLevelTotalTimes(), -1);
    EXPECT_FALSE(pass->Completed());
    pass->CategoryBasedGoalAction(GameActionTypeID::Match, {});
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0);
    EXPECT_EQ(pass->CanReceiveCount(), BattlePassData::LEVEL_MAX);
}

TEST_F(BattlePass, ClaimsPayOnceAndThePaidTrackNeedsAPass) {
    pass->SetLevel(2);
    EXPECT_TRUE(pass->ReceiveNormal(1));
    EXPECT_FALSE(pass->ReceiveNormal(1));
    EXPECT_FALSE(pass->ReceiveNormal(3)) << "not reached";
    EXPECT_FALSE(pass->ReceivePay(1)) << "no pass";
    pass->m_isPayGoldPass = true;
    EXPECT_TRUE(pass->ReceivePay(1));
    EXPECT_EQ(pass->CanReceiveCount(), 2);
}

TEST_F(BattlePass, ThePremiumPassJumpsTenLevelsUpToTheLast) {
    for (const auto [from, to] : {std::pair{3, 13}, std::pair{25, 30}, std::pair{30, 30}}) {
        pass->IsPayPremiumGoldPass = false;
        pass->SetLevel(from);
        pass->OnPayPremiumGoldPass();
        EXPECT_EQ(pass->m_curentLevel, to);
        EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0);
    }
}

// Both passes grant their buffs in one order, which the saves keep: build, harvest, energy, moves, naps, then the
// storage.
TEST_F(BattlePass, BothPassesGrantTheirBuffsInOneOrderThatTheSavesKeep) {
    using enum BuffImproveID;
    const std::vector<BuffImproveID> order{Dragon_Build_Speed, Dragon_Collection_Speed,  Dragon_Energe_Recovery,
                                           Dragon_Move_Speed,  Dragon_Reduce_Sleep_Time, Dragon_Storage_Capacity};
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "the premium pass" : "the gold pass");
        const auto buffs = BuffImproveManager::Instance();
        buffs->ClearAllBattlePassBuff();
        premium ? pass->OnPayPremiumGoldPass() : pass->OnPayGoldPass();
        const auto record = buffs->GetSaveDataObject();
        std::vector<BuffImproveID> saved;
        for (const auto& buff : record->m_buffList)
            saved.push_back(buff->buffId);
        EXPECT_EQ(saved, order);
    }
}

TEST_F(BattlePass, TheRecordKeepsTheStateAndFitsItsFlags) {
    pass->SetLevel(4);
    pass->nextLevelTimesDoneSoFar = 1;
    pass->m_receiveNormal[2] = true;
    pass->NowBoxPoint = 17;
    auto record = pass->GetSaveDataObject();
    record->receivePay = {true, true};
    pass->SetLevel(0);
    pass->NowBoxPoint = 0;
    pass->InitFromSaveData(*record);
    EXPECT_EQ(pass->m_curentLevel, 4);
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 1);
    EXPECT_TRUE(pass->GetReceiveNormalState(3));
    EXPECT_EQ(pass->m_receivePay.size(), size_t(BattlePassData::LEVEL_MAX));
    EXPECT_TRUE(pass->GetReceivePayState(2));
    EXPECT_EQ(pass->NowBoxPoint, 17);
}

// The score's own ways in, which nothing in the game calls: a set is saved with the record, an add changes nothing.
TEST_F(BattlePass, SetScoreSavesTheScoreAndAddScoreLeavesIt) {
    ASSERT_FALSE(SaveSet::IsRequested());
    pass->AddScore(5);
    EXPECT_EQ(pass->GetCurrentScore(), 0);
    EXPECT_FALSE(SaveSet::IsRequested());
    pass->SetScore(9);
    EXPECT_EQ(pass->GetCurrentScore(), 9);
    EXPECT_EQ(pass->GetSaveDataObject()->curentScore, 9);
    EXPECT_TRUE(SaveSet::IsRequested());
}

// A saved pass of June read back in July: the track starts again at level 0 with no pass, no claim and no pass buff;
// the box's points, the score and the gift cards waiting for their month stay.
TEST_F(BattlePass, ANewMonthStartsTheTrackAfreshAndKeepsTheBoxTheScoreAndTheGiftCards) {
    const auto at = [](const char* utc) { return DateTime::SpecifyKind(DateTime::Parse(utc), DateTimeKind::Utc); };
    pass->SetLevel(12);
    pass->nextLevelTimesDoneSoFar = 1;
    pass->m_receiveNormal.assign(BattlePassData::LEVEL_MAX, false);
    pass->m_receivePay.assign(BattlePassData::LEVEL_MAX, false);
    pass->m_receiveNormal[0] = pass->m_receivePay[0] = true;
    pass->m_isPayGoldPass = pass->IsPayPremiumGoldPass = true;
    pass->SetScore(9);
    pass->NowBoxPoint = 420;
    pass->toGiveBattlepassCards = {at("2026-08-01T00:00:00")};
    const auto buffs = BuffImproveManager::Instance();
    const auto passBuffs = [&] {
        const auto saved = buffs->GetSaveDataObject();
        return std::ranges::count_if(saved->m_buffList, [](const auto& buff) {
            return buff->sourceName == BuffImproveInfo::BUFF_SOURCE_BATTLEPASS;
        });
    };
    buffs->AddBuff(
        MakeShared<BuffImproveInfo>(BuffImproveID::Dragon_Move_Speed, 15, BuffTimeTypeID::TimeEnd, 86400 * 10));
    ASSERT_EQ(passBuffs(), 1);
    const auto june = pass->GetSaveDataObject();
    june->monthly = 6;
    ZoSaveLoad::SaveBattlePassActivity(june);

    const DateTime july = at("2026-07-01T08:00:00");
    WallClock::SetSource([july] { return july; });
    CompetitionSeason::Instance()->SetSeasonTimeInMonthly();
    pass->ReLoadGameFromSave();

    EXPECT_EQ(pass->GetCurrentLevel(), 0);
    EXPECT_EQ(pass->nextLevelTimesDoneSoFar, 0);
    EXPECT_FALSE(pass->HoldsPass());
    EXPECT_FALSE(pass->GetReceiveNormalState(1));
    EXPECT_FALSE(pass->GetReceivePayState(1));
    EXPECT_EQ(passBuffs(), 0);
    EXPECT_EQ(pass->GetCurrentScore(), 9);
    EXPECT_EQ(pass->NowBoxPoint, 420);
    EXPECT_THAT(pass->toGiveBattlepassCards, testing::ElementsAre(at("2026-08-01T00:00:00")));
    WallClock::SetSource({});
}

// At the last level with a pass, merges fill the daily box; once opened, it waits for the local midnight that begins
// the day after today's UTC date, whatever the time zone.
TEST_F(BattlePass, TheBoxFillsWithMergesAtTheLastLevelAndOpensAgainAtTheNextLocalMidnight) {
    const DateTime now = DateTime::SpecifyKind(DateTime::Parse("2026-06-10T12:00:00"), DateTimeKind::Utc);
    WallClock::SetSource([now] { return now; });
    const struct {
        int zoneHours;
        const char* opensAgain;
    } zones[] = {{0, "2026-06-11T00:00:00+00:00"}, {2, "2026-06-11T00:00:00+02:00"}, {-5, "2026-06-11T00:00:00-05:00"}};
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.zoneHours);
        WallClock::SetZoneOffset(TimeSpan::FromHours(zone.zoneHours));
        pass->SetLevel(BattlePassData::LEVEL_MAX - 1);
        pass->m_isPayGoldPass = true;
        pass->lastReceiveBoxPassTime = DateTimeOffset::MinValue();
        pass->NowBoxPoint = 0;
        pass->CategoryBoxGoalAction(GameActionTypeID::Match, {});
        EXPECT_EQ(pass->NowBoxPoint, 0) << "below the last level";

        pass->SetLevel(BattlePassData::LEVEL_MAX);
        pass->NowBoxPoint = BattlePassActivity::NeedBoxPoint - 2;
        pass->CategoryBoxGoalAction(GameActionTypeID::Match5Plus, {});
        pass->CategoryBoxGoalAction(GameActionTypeID::Match, {});
        pass->CategoryBoxGoalAction(GameActionTypeID::Create, {});
        EXPECT_EQ(pass->NowBoxPoint, BattlePassActivity::NeedBoxPoint) << "a five-merge gives two points";

        pass->GiveBoxReward();
        EXPECT_EQ(pass->NowBoxPoint, 0);
        EXPECT_EQ(pass->lastReceiveBoxPassTime.UtcDateTime(), DateTimeOffset::TryParse(zone.opensAgain)->UtcDateTime());
        EXPECT_FALSE(pass->BoxCollecting());
        pass->CategoryBoxGoalAction(GameActionTypeID::Match, {});
        EXPECT_EQ(pass->NowBoxPoint, 0) << "the box waits for its time";
    }
    WallClock::SetZoneOffset({});
    WallClock::SetSource({});
}

// The game with the pass's track opened over the camp.
class BattlePassOpenTrack : public GameTest {
protected:
    // The track, opened over the camp; none if it did not open.
    Ref<UIPanel_BattlePass> OpenTrack() {
        UIManager::Instance()->OpenUIPanel(BattlePassSystem::kPanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
        Play("wait 1");
        Ref<UIPanel_BattlePass> track;
        UIManager::Instance()->TryGetUI(BattlePassSystem::kPanelKey, track);
        return track;
    }
};

// The last count of a level made in the camp while the track is open moves the task, its skip and the skip's price to
// the next card, so that the price shown is the one charged.
TEST_F(BattlePassOpenTrack, ALevelFinishedBehindItMovesTheSkipAndItsPriceToTheNextCard) {
    Play("skip-tutorial");
    const auto pass = BattlePassActivity::Instance();
    pass->SetLevel(11);
    pass->m_isPayGoldPass = true;
    const int total = pass->GetNextLevelTotalTimes();
    ASSERT_GT(total, 1);
    pass->nextLevelTimesDoneSoFar = total - 1;
    const Ref<UIPanel_BattlePass> track = OpenTrack();
    ASSERT_TRUE(track);
    const auto shownCost = [&](int level) -> std::string {
        const Ref<UI_BattlePassItem> card = track->battlePassItemsArray[size_t(level - 1)];
        return card->buyBtnContainer->IsActiveInHierarchy() ? card->lbl_BuyCost->GetText() : "none";
    };
    EXPECT_EQ(shownCost(12), ToText(BattlePassSystem::SkipCost(total - 1, total)));
    EXPECT_EQ(shownCost(13), "none");

    pass->SatisfyOnce();
    EXPECT_EQ(pass->m_curentLevel, 12);
    EXPECT_EQ(shownCost(12), "none");
    EXPECT_EQ(shownCost(13), "120");
    Play("give gems 100\n press Level13/Buy/Skip\n wait 1\n"
         " press UIPanel_CommonPopupSmall/Container/Sheet/Body/Main\n wait 2\n expect /balances/gems 80");
    EXPECT_EQ(pass->m_curentLevel, 13);
}

// The track's measures, from the left end of its view: the start arrow, the cards one after the other from 248 on, the
// end card past the room before it; the view is as wide as the window less the side. The skip of a level in progress
// stands on the next card's track, the last level's on the card before.
TEST_F(BattlePassOpenTrack, TheCardsStandWhereTheTracksMeasuresPutThem) {
    Play("skip-tutorial");
    const auto pass = BattlePassActivity::Instance();
    pass->SetLevel(10);
    pass->m_isPayGoldPass = true;
    const Ref<UIPanel_BattlePass> track = OpenTrack();
    ASSERT_TRUE(track);
    ASSERT_EQ(track->battlePassItemsArray.size(), 30u);
    track->scrollView->ResetPosition();
    Play("wait 0.1");
    const Ref<Widget> view = track->scrollView;
    EXPECT_FLOAT_EQ(view->Width(), UIManager::Instance()->PanelWidth() - 478);
    const Rect area = view->WorldRect();
    const float scale = area.Width() / view->Width();
    const auto fromLeft = [&](Ref<SceneObject> object) { return (object->Position().x - area.min.x) / scale; };
    EXPECT_NEAR(fromLeft(track->LeftTwoArrowGO), 124, 0.5f);
    for (const int level : {1, 2, 11, 30})
        EXPECT_NEAR(fromLeft(track->battlePassItemsArray[size_t(level - 1)]->Object()),
                    248 + 365 * (level - 1) + 182.5f, 0.5f)
            << "level " << level;
    EXPECT_NEAR(fromLeft(track->battlePass_PayItem->Object()), 248 + 365 * 30 + 512 + 50 + 590, 0.5f);
    EXPECT_NEAR(track->currentEndPosX - area.Width() / scale * -0.5f, 248 + 365 * 30 + 1692, 0.5f);

    const auto skipFromCard = [&](int level) {
        const Ref<UI_BattlePassItem> card = track->battlePassItemsArray[size_t(level - 1)];
        EXPECT_TRUE(card->buyBtnContainer->IsActiveInHierarchy()) << "level " << level;
        return (card->buyBtnContainer->Position().x - card->Object()->Position().x) / scale;
    };
    EXPECT_NEAR(skipFromCard(11), 364, 0.5f);
    pass->SetLevel(29);
    track->RefreshData();
    EXPECT_NEAR(skipFromCard(30), -366, 0.5f);
}

// While the last level is in progress its card is drawn over the one before, for its skip button there; the marker
// "29" where the two meet stays in its place and is drawn over both. Once the level is done it is the card's again.
TEST_F(BattlePassOpenTrack, TheMarkerBeforeTheLastLevelStaysInSightOverItsRaisedCard) {
    Play("skip-tutorial");
    const auto pass = BattlePassActivity::Instance();
    pass->SetLevel(28);
    pass->m_isPayGoldPass = true;
    const Ref<UIPanel_BattlePass> track = OpenTrack();
    ASSERT_TRUE(track);
    ASSERT_EQ(track->battlePassItemsArray.size(), 30u);
    const Ref<UI_BattlePassItem> before = track->battlePassItemsArray[28], last = track->battlePassItemsArray[29];
    const Ref<SceneObject> marker = before->rightIcon;
    const Ref<SceneObject> home = marker->Parent();
    const Vec3 place = marker->Position();
    const auto drawnOverBoth = [&] {
        const int depth = marker->GetComponent<Widget>()->Depth();
        return marker->Parent() == track->track && depth > last->GetComponent<Widget>()->Depth() &&
               depth > before->GetComponent<Widget>()->Depth();
    };
    EXPECT_FALSE(drawnOverBoth());

    pass->SetLevel(29);
    track->RefreshData();
    EXPECT_GT(last->GetComponent<Widget>()->Depth(), before->GetComponent<Widget>()->Depth()) << "the raised card";
    EXPECT_TRUE(drawnOverBoth());
    EXPECT_NEAR(marker->Position().x, place.x, 0.01f);
    EXPECT_NEAR(marker->Position().y, place.y, 0.01f);
    EXPECT_EQ(before->rightText->GetText(), "29");

    pass->SetLevel(30);
    track->RefreshData();
    EXPECT_EQ(marker->Parent(), home);
    EXPECT_NEAR(marker->Position().x, place.x, 0.01f);
}

// A jump to a level brings its card to the middle of the view, from the first levels to the last, whose end card
// follows past its room.
TEST_F(BattlePassOpenTrack, AJumpToALevelBringsItsCardToTheMiddle) {
    Play("skip-tutorial");
    const Ref<UIPanel_BattlePass> track = OpenTrack();
    ASSERT_TRUE(track);
    ASSERT_EQ(track->battlePassItemsArray.size(), 30u);
    const Rect area = Ref<Widget>(track->scrollView)->WorldRect();
    const float scale = area.Width() / Ref<Widget>(track->scrollView)->Width();
    for (const int level : {4, 11, 19, 29, 30}) {
        track->scrollView->SetFraction(track->CalculateCurrentLevelPosX(level));
        Play("wait 0.1");
        const float card = track->battlePassItemsArray[size_t(level - 1)]->Object()->Position().x;
        EXPECT_NEAR((card - area.Center().x) / scale, 0, 1) << "level " << level;
    }
}

// The HUD's entry shows the creature of the highest level among the gold track's rewards of the month, asked again in
// every second: it follows each change of the month, of the pass held and of the table, whatever was asked before.
TEST_F(GameTest, TheEntrysCreatureIsTheBestOfTheGoldTracksRewardsOfTheMonth) {
    const auto pass = BattlePassActivity::Instance();
    const auto best = [&] {
        Shared<MonsterDefinition> found;
        for (const Shared<RewardItem>& reward : pass->GetRewardPays())
            if (reward && MatchObjectDefinition::ContainsKey(reward->prefabName))
                if (const auto creature = MatchObjectDefinition::GetDefinition(reward->prefabName)->AsMonsterDef();
                    creature && (!found || creature->ItemLevel > found->ItemLevel))
                    found = creature;
        return found ? found->PrefabName : std::string();
    };
    std::set<std::string> shown;
    for (const bool premium : {false, true})
        for (const int month : {1, 2, 7, 2, 12, 12}) {
            pass->monthlyIndex = month;
            pass->IsPayPremiumGoldPass = premium;
            const auto creature = pass->GetRewardPayGoodDragon();
            EXPECT_EQ(creature ? creature->PrefabName : std::string(), best()) << month << " " << premium;
            shown.insert(best());
        }
    EXPECT_GT(shown.size(), 2) << "the months' creatures differ";
    BattlePassData::Clear();
    BattlePassData::LoadExcelRowData(Row(1, "Match", "ANY", 2));
    EXPECT_FALSE(pass->GetRewardPayGoodDragon()) << "the table read again holds no creature";
}

// The HUD entry shows the gold track's creature a little up and left, turned round, facing the other way, and
// standing still; a second refresh leaves it so.
TEST_F(BattlePassOpenTrack, TheEntrysCreatureFacesTheOtherWay) {
    Play("skip-tutorial");
    const auto creature = BattlePassActivity::Instance()->GetRewardPayGoodDragon();
    ASSERT_TRUE(creature);
    const auto hud = CommonUISystem::MainPanel();
    ASSERT_TRUE(hud);
    for (int refresh = 0; refresh < 2; ++refresh) {
        BattlePassSystem::Instance()->ShowOrHideSystem();
        Play("wait 0.5");
        EXPECT_EQ(hud->battlePassDrawnObjectIcon->PrefabNameOfDrawnObject(), creature->PrefabName);
        EXPECT_LT(hud->battlePassDrawnObjectIcon->Object()->LocalScale().x, 0) << "refresh " << refresh;
        EXPECT_EQ(hud->battlePassDrawnObjectIcon->Object()->LocalPosition(), (Vec3{-4.2f, 7.8f, 0}));
    }
}

TEST_F(BattlePassOpenTrack, TheGoldTracksShowcaseOpensTheGoldPassPanelAsItsButtonDoes) {
    Play("skip-tutorial");
    UIManager::Instance()->OpenUIPanel(BattlePassSystem::kPanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
    Play("wait 1\n press Side/Frame\n wait 2\n expect /panels/1 Kivo/UIPanel_PremiumBattlePass");
}
