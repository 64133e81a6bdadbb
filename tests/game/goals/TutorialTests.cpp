#include "engine/animation/Tweens.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/FogGroupID.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/guide/panels/Component_MainUIMask.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/TutorSteps.h"
#include "game/goals/tutorial/UI_TutorData.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/TapArrowBehindLessons.h"
#include "support/GameFixture.h"

namespace {

TEST(TutorialData, AStepThatCannotBeReadIsDroppedAndMissingKeysReadZero) {
    const auto data = UI_TutorData::FromJson(R"([{"Name": "A", "dataList_": [
        {"ShowInMenuName": "延迟"}, {"ShowInMenuName": "unknown"}, {"ShowInMenuName": "点击UI控件"},
        {"ShowInMenuName": "延迟", "DelayTime_": "2.5"}]}, {"Name": "no steps"}])");
    ASSERT_EQ(data->dataList_.size(), 1u);
    const auto copy = data->GetTutorAtomData("A")->Clone("B", "");
    ASSERT_EQ(copy->GetDataCount(), 2);
    EXPECT_EQ(copy->GetDataByIndex(0).As<UI_TutorDelayTime>()->DelayTime_, 0);
    EXPECT_EQ(copy->GetDataByIndex(1).As<UI_TutorDelayTime>()->DelayTime_, 2.5f);
}

// The tips read and those waiting for their turn are the camp's: the next world's camp has read none and waits for
// none.
TEST(TutorialData, TheTipsReadAndWaitingGoWithTheirWorld) {
    TomeTip::TipsShownBefore = {"Tip_DailyTask"};
    const auto waiting = MakeShared<int>();
    TomeTip::AddWaitShowQueue("Tip_FreshMan", [waiting] {});
    Engine::EndWorld();
    EXPECT_THAT(TomeTip::TipsShownBefore, testing::IsEmpty());
    EXPECT_EQ(waiting.Pointer().use_count(), 1) << "the waiting tip's call is still held";
}

// A device of an older version kept the mark of a camp begun as a new player's in the preferences. Its start reads the
// mark from there, over what the loader's first step marks before the saves are read, and keeps it with the camp: the
// next start from the saves finds it as it was, whatever the preferences hold by then.
TEST(FirstPlayMark, AnOlderDevicesMarkIsReadOnceAndKeptWithTheCamp) {
    const struct {
        const char* folder;
        int stored;
    } cases[] = {{"new", 1}, {"before_the_lessons", 0}};
    for (const auto& [folder, stored] : cases) {
        SCOPED_TRACE(folder);
        LaunchOptions options;
        options.dataFolder = Application::DataFolder() / folder;
        std::filesystem::create_directories(options.dataFolder);
        options.Apply();
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            if (start == 1) {
                const StoreGate::Unwatched olderVersion("the stores as an older version left them");
                Preferences::SetInt(UI_TutorManager::kFirstPlayKey, stored);
            }
            Session session(options, 1, std::nullopt);
            session.Settle();
            EXPECT_EQ(UI_TutorManager::Instance()->CheckNewPlayer(), stored > 0);
            EXPECT_EQ(CampKeys::GetInt(UI_TutorManager::kFirstPlayKey, -1), stored);
            EXPECT_THAT(session.Errors(), testing::IsEmpty());
            if (start == 1) {
                ASSERT_TRUE(SaveSet::SaveNow());
                const StoreGate::Unwatched olderVersion("the stores as an older version left them");
                Preferences::SetInt(UI_TutorManager::kFirstPlayKey, 1 - stored);
            }
            Engine::EndWorld();
        }
    }
}

TEST_F(GameTest, EveryTutorialAndEveryTipThatTheGameNamesExists) {
    for (const TutorStep name : EnumValues<TutorStep>()) {
        const auto tutorial = UI_TutorManager::Instance()->UI_TutorData_->GetTutorAtomData(EnumName(name));
        ASSERT_TRUE(tutorial) << EnumName(name);
        for (const auto& step : tutorial->dataList_)
            if (const auto tips = step.As<UI_TutorShowTips>())
                EXPECT_TRUE(TomeTip::GetTip(tips->tipId)) << tips->tipId;
    }
    for (const GameTipTypeID tip : EnumValues<GameTipTypeID>())
        EXPECT_TRUE(tip == GameTipTypeID::NONE || TomeTip::GetTip(tip));
}

TEST_F(GameTest, AMergeLessonWhosePiecesAreGoneEndsWithoutItsMask) {
    Play("skip-tutorial\n clear");
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep2, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_VorivStep1);
    Play("wait 1.5\n press TipNext\n wait 2\n expect /tutorial null\n press UberShopButton");
    EXPECT_FALSE(UI_TutorManager::GetTutorState(TutorStep::SD_VorivStep2));
}

// The bar that describes a selected object stands where the guide of a lesson or a tip does: it makes way while the
// lesson runs or the tip is read, and the next selection after it brings it back.
TEST_F(GameTest, TheObjectInfoBarMakesWayForALesson) {
    Play("skip-tutorial\n clear\n put Bush_2 7 25\n put Bush_2 7 24\n tap 7 25\n wait 0.5");
    const Ref<SceneObject> bar = CommonUISystem::MainPanel()->ObjectInfoBar->Object();
    ASSERT_TRUE(bar->IsActiveInHierarchy());
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep2, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_VorivStep1);
    Play("wait 1.5");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsTutoring());
    EXPECT_FALSE(bar->IsActiveInHierarchy());
    Play("press TipNext\n wait 2\n expect /tutorial null\n tap 7 24\n wait 0.5");
    EXPECT_TRUE(bar->IsActiveInHierarchy());
    std::erase(TomeTip::TipsShownBefore, EnumName(GameTipTypeID::Tip_Challenge_Levels_Shop));
    ASSERT_TRUE(TomeTip::ShowGameTip(GameTipTypeID::Tip_Challenge_Levels_Shop));
    Play("wait 1");
    EXPECT_FALSE(bar->IsActiveInHierarchy());
    Play("press TipNext\n wait 1\n tap 7 25\n wait 0.5");
    EXPECT_TRUE(bar->IsActiveInHierarchy());
}

TEST_F(GameTest, AHighlightedCardShowsAnIconOfItsOwnThatGoesWithIt) {
    Play("skip-tutorial\n press UberShopButton\n settle\n press TabEggs\n settle");
    const Ref<SceneObject> card = Scenes::Find("UIPanel_UberShop")->Find("Eggs")->Find("Dragon_Grass_0");
    const auto original = card->GetComponentInChildren<DrawnObject>();
    const auto tutor = UI_TutorManager::Instance();
    const auto icon = tutor->HighLightUIItem(card, 0, false, true, false)->GetComponentInChildren<DrawnObject>();
    Play("wait 1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Definition, original->Definition);
    tutor->EndHightLightUI();
    Play("wait 0.1");
    EXPECT_FALSE(icon);
    EXPECT_TRUE(original);
}

TEST_F(GameTest, TheGuideMaskCountsGlidesAndOnlyTouchesOnItsControl) {
    Play("skip-tutorial");
    const auto mask = CommonUISystem::MainPanel()->GetComponentInChildren<Component_MainUIMask>(true);
    for (Ref<SceneObject> object = mask->Object(); object; object = object->Parent())
        object->SetActive(true);
    const Ref<SceneObject> control = Scenes::Find("UberShopButton");
    mask->SetForceUIWithArrow(control);
    mask->SetMoveTwoTarget({}, control->Position());
    Play("touch 640 360\n wait 2");
    EXPECT_FALSE(mask->IsTouchMask());
    EXPECT_FALSE(mask->TimesEnd());

    mask->Object()->Find("GuidedControl")->SetActive(false);
    const Vec3 pixel = UIManager::Instance()->CommonUI_Camera()->WorldToScreenPoint(control->Position());
    Play(Concat("touch ", int(pixel.x), " ", int(Screen::Height() - pixel.y), "\n wait 1.2"));
    EXPECT_TRUE(mask->IsTouchMask());
    EXPECT_TRUE(mask->TimesEnd());
}

class EggLesson : public GameTest {
protected:
    void LayOutTheEggs() {
        Play("skip-tutorial\n clear\n put Dragon_Grass_0 6 25\n put Dragon_Grass_0 7 24\n put Dragon_Grass_0 7 26");
    }
    void RaiseTheMask() {
        LayOutTheEggs();
        RaiseTheMaskOverTheEggs();
    }
    void RaiseTheMaskOverTheEggs() {
        UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_DragonEggs);
        Play("wait 2\n press TipNext\n wait 10");
        ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    }
};

TEST_F(EggLesson, SurvivesADialogUnderItsMaskAndAnObjectOnItsDropCell) {
    RaiseTheMask();
    Play("put Bush_2 7 25\n open Kivo/UIPanel_CoinInfo\n wait 1\n press Close\n wait 1");
    Play("drag 6 25 7 25\n settle\n expect /counts/Dragon_Grass_0 0");
}

TEST_F(EggLesson, LetsGoWhenAPieceLeavesItsPlace) {
    RaiseTheMask();
    Play("clear\n put Dragon_Grass_0 6 24\n put Dragon_Grass_0 7 24\n put Dragon_Grass_0 7 26\n wait 3");
    EXPECT_FALSE(UI_TutorManager::Instance()->IsRunning(TutorStep::SD_DragonEggs));
    Play("drag 6 24 7 25\n settle\n expect /counts/Dragon_Grass_0 0");
}

// A piece that the lesson keeps still answers a press with a shake, never with silence, and stays where it is; the
// lone egg under the hand takes no shake and follows the finger.
TEST_F(EggLesson, ShakesAPieceItKeepsStillAndLetsTheLoneOneGo) {
    RaiseTheMask();
    const auto egg = [](int x, int y) { return Board::Instance()->GetCell(x, y)->Occupant(); };
    const auto shaking = [](const Ref<DrawnObject>& piece) {
        return Tweens::CountNamed(piece->LocalPositionAnimTarget(), "lesson_refusal") > 0;
    };
    const auto press = [this](const Ref<DrawnObject>& piece) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(piece->Position2D());
        Play(Format("touch {0:0} {1:0}", pixel.x, Screen::Height() - pixel.y));
    };
    for (const auto [x, y] : {std::pair{7, 24}, std::pair{7, 26}}) {
        const Ref<DrawnObject> kept = egg(x, y);
        press(kept);
        EXPECT_TRUE(shaking(kept)) << x << "," << y;
        Play(Concat("wait 1\n drag ", x, " ", y, " 7 25\n wait 1\n expect /at/", x, ",", y, " Dragon_Grass_0"));
        EXPECT_FALSE(shaking(kept)) << x << "," << y;
    }
    const Ref<DrawnObject> lone = egg(6, 25);
    press(lone);
    EXPECT_FALSE(shaking(lone));
    Play("drag 6 25 7 25\n settle\n expect /counts/Dragon_Grass_0 0");
}

// The hand shows which piece to take and where it goes, and hides neither: over a whole slide it never covers the
// top of the lone egg or of the cell it leads to.
TEST_F(EggLesson, ItsHandPointsFromBelowAndLeavesThePieceAndTheTargetInView) {
    RaiseTheMask();
    Ref<SpriteRenderer> hand;
    for (const Ref<SpriteRenderer>& sprite : Scenes::FindComponents<SpriteRenderer>())
        if (sprite->Object()->Name() == "Hand" && sprite->Object()->Parent()->Name() == "fingel")
            hand = sprite;
    ASSERT_TRUE(hand);
    const auto middleOf = [](int x, int y) {
        const Ref<Cell> cell = Board::Instance()->GetCell(x, y);
        return Vec2(cell->X(), cell->Y());
    };
    // About where an egg's drawing ends above its cell's middle.
    constexpr float kTopOfAnEgg = 0.55f;
    int shown = 0;
    for (int frame = 0; frame < 180; frame += 6) {
        Play("wait 0.1");
        if (!hand->Object()->IsActiveInHierarchy())
            continue;
        ++shown;
        const Rect covered = hand->WorldBounds().ToRect();
        for (const auto [x, y] : {std::pair{6, 25}, std::pair{7, 25}})
            EXPECT_FALSE(covered.Contains(middleOf(x, y) + Vec2(0, kTopOfAnEgg)))
                << "frame " << frame << ", cell " << x << "," << y;
    }
    EXPECT_GT(shown, 0);
}

// A player takes the lone egg by its drawing, where the hand starts, and lets go where the hand's fingertip stops:
// the egg lands on the target and the three merge. The fingertip once stopped near the target's lower corner, and an
// egg taken by its middle and let go there landed on the cell below it.
TEST_F(EggLesson, AnEggTakenWhereTheHandStartsAndLetGoWhereItStopsMerges) {
    RaiseTheMask();
    const Ref<SceneObject> fingel = Scenes::Find("fingel");
    ASSERT_TRUE(fingel);
    const auto pixel = [](Vec2 world) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
        return Format("{0:0} {1:0}", point.x, Screen::Height() - point.y);
    };
    // The hand rests still at both ends of its slide: first on the piece, then on the target.
    const Ref<Cell> lone = Board::Instance()->GetCell(6, 25);
    std::optional<Vec2> start, end, last;
    for (int frame = 0; frame < 300 && !(start && end); ++frame) {
        Play("wait 0.05");
        if (!fingel->IsActiveInHierarchy()) {
            last.reset();
            continue;
        }
        const Vec2 at = fingel->Position().XY();
        if (last && Vec2::Distance(at, *last) < 1e-4f)
            (Vec2::Distance(at, Vec2(lone->X(), lone->Y())) < 0.5f ? start : end) = at;
        last = at;
    }
    ASSERT_TRUE(start && end);
    // What a player takes: the middle of the egg's drawing, on which the hand rests first.
    std::optional<Rect> drawn;
    for (const Ref<SpriteRenderer>& sprite : lone->Occupant()->Object()->GetComponentsInChildren<SpriteRenderer>())
        if (sprite->IsActiveAndEnabled())
            drawn = drawn ? drawn->Union(sprite->WorldBounds().ToRect()) : sprite->WorldBounds().ToRect();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->Contains(*start));
    Play(Concat("swipe ", pixel(drawn->Center()), " ", pixel(*end), "\n settle\n expect /counts/Dragon_Grass_0 0"));
}

TEST_F(GameTest, TheTimerOfASkippedStepDoesNotEndALaterOne) {
    Play("skip-tutorial");
    const auto tutor = UI_TutorManager::Instance();
    tutor->RunTutorWithTutorStep(TutorStep::SD_MysteryIsland);
    tutor->GoNextTutor();
    Play("wait 3");
    EXPECT_TRUE(tutor->IsCurrentTutorShowingTip());
}

// The shop lesson points at the Clover Egg's buy button without lying over the words of its card.
TEST_F(GameTest, TheShopLessonPointsAtTheBuyButtonLeavingTheCardsWordsClear) {
    Play("skip-tutorial");
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_ItemStore, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_ItemStore);
    Play("wait 1.5\n press TipNext\n wait 1.5\n press TutorUIPanel/UberShopButton\n wait 2");
    const Ref<SceneObject> ui = Scenes::Find("CommonUIRoot");
    const Ref<SceneObject> card = ui->Find("UIPanel_UberShop/Eggs/Dragon_Grass_0");
    ASSERT_TRUE(card);
    const Ref<SceneObject> buy = card->Find("Buy");
    std::vector<Ref<Label>> words;
    for (const Ref<Label>& label : card->GetComponentsInChildren<Label>())
        if (label->IsActiveAndEnabled() && !label->GetText().empty() && !label->Object()->IsChildOf(buy))
            words.push_back(label);
    ASSERT_GE(words.size(), 2u) << "the card's name and what it does";
    const Ref<SceneObject> hint = UI_TutorManager::Instance()->Object()->Find("TutorUIPanel/AnimPanel/Pointer");
    ASSERT_TRUE(hint);
    int shown = 0;
    // The hint bobs: look at it over a whole swing.
    for (int step = 0; step < 10; ++step, Play("wait 0.1"))
        for (const Ref<Image>& image : hint->GetComponentsInChildren<Image>())
            if (image->IsActiveAndEnabled()) {
                ++shown;
                for (const Ref<Label>& word : words)
                    EXPECT_FALSE(image->ScreenRect().Overlaps(word->ScreenRect()))
                        << image->Object()->Name() << " over \"" << word->GetText() << "\" at step " << step;
            }
    EXPECT_GT(shown, 0) << "the lesson points at the button";
}

} // namespace

namespace {

Ref<SpriteRenderer> FogSpriteAt(int x, int y) {
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->FogAreas.Values())
        for (const Ref<DrawnObject>& fog : area ? area->Fog : std::vector<Ref<DrawnObject>>())
            if (fog && Board::MapWorldToCell(fog->Object()->Position().XY()) == IntVector2{x, y})
                return fog->GetComponentInChildren<SpriteRenderer>();
    return nullptr;
}

std::pair<int, int> SortKey(Ref<Renderer> renderer) {
    return std::pair(renderer->SortingLayerIndex(), renderer->sortingOrder.Get());
}

// The box of a tip of several pages, and its header, stay where they are while the player reads on, however long each
// page is.
TEST_F(GameTest, ATipsBoxStaysPutFromPageToPage) {
    Play("skip-tutorial\n settle");
    Shared<TomeTip> longest;
    size_t spread = 0;
    for (const auto& [id, tip] : TomeTip::Tips) {
        if (tip->NumPages() < 2)
            continue;
        const auto [shortest, longestPage] =
            std::ranges::minmax(tip->Steps, {}, [](const TomeTipStep& page) { return page.Text().size(); });
        if (longestPage.Text().size() - shortest.Text().size() > spread) {
            spread = longestPage.Text().size() - shortest.Text().size();
            longest = tip;
        }
    }
    ASSERT_TRUE(longest);
    std::erase(TomeTip::TipsShownBefore, longest->ID);
    longest->ClearProgress();
    longest->ResetCurrentStep();
    ASSERT_TRUE(longest->Show(nullptr, true, false)) << longest->ID;
    Play("wait 1");
    const auto shown = [](const std::string& name) {
        for (const Ref<Widget>& widget : Scenes::FindComponents<Widget>())
            if (widget->Object()->Name() == name && widget->IsVisible())
                return widget->ScreenRect();
        return Rect();
    };
    // The box, and its header, which the player reads first on each page.
    const Rect first = shown("Bubble");
    const Rect header = shown("Header");
    ASSERT_GT(first.Size().y, 0);
    ASSERT_GT(header.Size().y, 0);
    for (int page = 1; page < longest->NumPages(); ++page) {
        Play("press TipNext\n wait 0.5");
        EXPECT_NEAR(shown("Bubble").min.y, first.min.y, 1) << longest->ID << " page " << page + 1;
        EXPECT_NEAR(shown("Bubble").max.y, first.max.y, 1) << longest->ID << " page " << page + 1;
        EXPECT_NEAR(shown("Header").min.y, header.min.y, 1) << longest->ID << " page " << page + 1;
    }
}

// What the player reads and presses on the panels that dim what lies under them, where it stands on the screen: their
// buttons, the tabs among them, but not their masks, and their titles.
std::vector<std::pair<std::string, Rect>> PanelPartsInView() {
    std::vector<std::pair<std::string, Rect>> parts;
    const auto add = [&parts](const Ref<Widget>& widget) {
        if (!widget || !widget->IsVisible())
            return;
        // A list's rows scrolled out of its window are not in view.
        if (const Rect shown = GameUi::ShownOnScreen(widget); shown.Width() > 0 && shown.Height() > 0)
            parts.emplace_back(widget->Object()->Path(), shown);
    };
    for (const Ref<Oxa::UI::UIBase>& panel : UIManager::Instance()->Stack()) {
        if (!panel || panel->IsHiding || !panel->AutoChangeMaskAlphaWhenCovered)
            continue;
        for (const Ref<Button>& button : panel->Object()->GetComponentsInChildren<Button>())
            if (button->animates)
                add(button->GetComponent<Widget>());
        for (const Ref<Label>& label : panel->Object()->GetComponentsInChildren<Label>())
            if (label->Object()->Name() == "Title")
                add(label);
    }
    return parts;
}

// A lesson's box that comes up over a panel leaves the panel's titles, tabs and buttons in view and on the screen,
// whatever the window's shape, as the sign-in lesson's box does with the sign-in panels, which it speaks of; over the
// camp alone it stands at the foot of the screen. Once the lesson is over, the panel stands as it stood without it.
TEST_F(GameTest, ALessonsBoxLeavesTheButtonsOfThePanelUnderItInView) {
    Play("skip-tutorial\n settle");
    const auto shown = [](const std::string& name) {
        for (const Ref<Widget>& widget : Scenes::FindComponents<Widget>())
            if (widget->Object()->Name() == name && widget->IsVisible())
                return widget->ScreenRect();
        return Rect();
    };
    const auto closeAll = [this] {
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    };
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(640, 400), std::pair(2560, 1080)}) {
        Screen::SetSize(width, height);
        const Rect screen({0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        for (const std::string panel : {"", "Kivo/UIPanel_Freshman", "Kivo/UIPanel_DailyActivity"}) {
            SCOPED_TRACE(Concat(width, "x", height, " ", panel.empty() ? "no panel" : panel));
            std::vector<std::pair<std::string, Rect>> alone;
            if (!panel.empty()) {
                Play(Concat("open ", panel, "\n wait 1"));
                alone = PanelPartsInView();
                ASSERT_FALSE(alone.empty());
                closeAll();
            }
            UI_TutorManager::UpdateTutorState(TutorStep::Tip_FreshMan, true);
            UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_FreshMan);
            if (!panel.empty())
                Play(Concat("open ", panel));
            Play("wait 1");
            ASSERT_TRUE(UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_FreshMan));
            const Rect box = shown("Stage");
            ASSERT_GT(box.Size().y, 0);
            EXPECT_LT(box.min.y, height / 2.f) << "the box stands at the foot of the screen";
            for (const auto& [part, face] : PanelPartsInView()) {
                EXPECT_FALSE(face.Overlaps(box)) << "the box from " << box.min.y << " to " << box.max.y << " over "
                                                 << part << " from " << face.min.y << " to " << face.max.y;
                EXPECT_TRUE(screen.Contains(face.min) && screen.Contains(face.max)) << part << " is off the screen";
            }
            Play("press TipNext\n wait 1");
            EXPECT_FALSE(UI_TutorManager::Instance()->IsTutoring());
            const auto after = PanelPartsInView();
            ASSERT_EQ(after.size(), alone.size());
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i].first, alone[i].first);
                EXPECT_NEAR(after[i].second.min.y, alone[i].second.min.y, 1) << after[i].first << " moved";
                EXPECT_NEAR(after[i].second.max.y, alone[i].second.max.y, 1) << after[i].first << " moved";
                EXPECT_NEAR(after[i].second.min.x, alone[i].second.min.x, 1) << after[i].first << " moved";
            }
            closeAll();
        }
    }
}

// A tip that a panel shows of its own, and not a lesson, keeps its box at the foot of the screen over that panel's
// buttons, and the panel stands as it does without it: the panels make room only for a lesson, which speaks of what is
// pressed under it.
TEST_F(GameTest, ATipThatIsNoLessonKeepsItsBoxAtTheFootOverAPanel) {
    Play("skip-tutorial\n settle\n open Kivo/UIPanel_Freshman\n wait 1");
    const auto alone = PanelPartsInView();
    // Shown as a panel shows a tip of its own, over itself.
    TomeTip::HudWindow::Get()->Show(TomeTip::GetTip(TomeTip::kPassiveTipID), nullptr);
    Play("wait 1");
    EXPECT_EQ(PanelPartsInView(), alone);
    ASSERT_TRUE(UIManager::Instance()->HasUIShow());
    ASSERT_FALSE(UI_TutorManager::Instance()->IsTutoring());
    Rect box;
    for (const Ref<Widget>& widget : Scenes::FindComponents<Widget>())
        if (widget->Object()->Name() == "Bubble" && widget->IsVisible())
            box = widget->ScreenRect();
    ASSERT_GT(box.Size().y, 0);
    EXPECT_LT(box.min.y, Screen::Height() / 2.f) << box.min.y;
}

// The coin lesson holds the coin's payout back while it runs, and lets the coin go: once the lesson and its note are
// over, one tap puts the coin in the purse, as the note says.
TEST_F(GameTest, AfterTheCoinLessonOneTapPutsTheCoinInThePurse) {
    Play("skip-tutorial\n unfog\n heal\n clear\n put Magic_Coin_1_Root 6 28\n wait 1");
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_ItemStore, false);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_TapCoin, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_TapCoin);
    Play("wait 3");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    const int before = Currencies::GetCurrencyAmount(CurrencyID::Emblems);
    Play("tap 6 28\n wait 2\n press TipNext\n wait 2\n expect /tutorial null");
    ASSERT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Emblems), before) << "the lesson's own tap pays nothing";
    Play("wait 3\n tap 6 28\n wait 3");
    EXPECT_GT(Currencies::GetCurrencyAmount(CurrencyID::Emblems), before);
    EXPECT_FALSE(Board::Instance()->GetCell(6, 28)->Occupant());
}

// The arrow that a glimmer drop shows until the first one is tapped keeps out of sight while a lesson points at
// something, as does that of one dropped meanwhile, so that the board's arrows are not taken for the lesson's own;
// they come back once it is over.
TEST_F(GameTest, TheArrowsOfGlimmerDropsHideWhileALessonPoints) {
    Play("skip-tutorial\n unfog\n heal\n clear\n put Magic_Coin_1_Root 6 28\n wait 1");
    // As a Tumlin sets down what it harvested.
    const auto drop = [this](int x) {
        Play(Format("put Life_Essence_Root {0} 28", x));
        const Ref<DrawnObject> drop = Board::Instance()->GetCell(x, 28)->Occupant();
        drop->TryAddTapArrow();
        return drop;
    };
    // The arrow is a picture of that name.
    const auto arrowShows = [](Ref<DrawnObject> drop) {
        const auto pictures = drop->m_root->GetComponentsInChildren<SpriteRenderer>();
        return std::ranges::any_of(pictures, [](const Ref<SpriteRenderer>& picture) {
            return picture->Object()->Name() == "Arrow" && picture->IsActiveAndEnabled();
        });
    };
    const Ref<DrawnObject> first = drop(8);
    Play("wait 2");
    ASSERT_TRUE(arrowShows(first)) << "a drop shows its arrow before the first one is tapped";
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_ItemStore, false);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_TapCoin, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_TapCoin);
    Play("wait 3");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    EXPECT_FALSE(arrowShows(first));
    const Ref<DrawnObject> second = drop(9);
    Play("wait 2");
    EXPECT_FALSE(arrowShows(second)) << "a drop made while the lesson points";
    Play("tap 6 28\n wait 2\n press TipNext\n wait 2\n expect /tutorial null\n wait 1");
    EXPECT_TRUE(arrowShows(first));
    EXPECT_TRUE(arrowShows(second));
}

// The first tap of a kind that shows its arrow until then is saved, so that a start after a kill shows no arrow for
// it again, even where the tap pays nothing and so saves nothing else, as while the coin lesson holds the payout back.
TEST_F(GameTest, TheFirstTapOfAKindIsSavedWhenTheCoinLessonHoldsItsPayout) {
    Play("skip-tutorial\n unfog\n heal\n clear\n put Magic_Coin_1_Root 6 28\n wait 1");
    const auto coin = Board::Instance()->GetCell(6, 28)->Occupant();
    ASSERT_TRUE(coin->Definition->ShowTapArrowBeforeFirstTap);
    ASSERT_FALSE(coin->Definition->EverTapped);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_ItemStore, false);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_TapCoin, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_TapCoin);
    Play("wait 3\n tap 6 28\n wait 3");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_TapCoin)) << "the lesson's note is still up";
    EXPECT_THAT(ZoSaveLoad::LoadObjectStates()->m_everTappedForTapArrows, testing::Contains("Magic_Coin_1_Root"));
}

// The level's end screen dims the board under its stars and cards, and the board's tap arrows keep out of sight
// behind it, as behind a lesson, so that their orange does not show between the stars.
TEST_F(GameTest, TheTapArrowsHideBehindTheLevelsEndScreen) {
    Play("skip-tutorial\n wait 1");
    const Ref<SceneObject> arrow = Templates::Instantiate("TapArrow_Root");
    arrow->AddComponent<TapArrowBehindLessons>()->Refresh();
    const auto shows = [&] {
        const auto pictures = arrow->GetComponentsInChildren<Graphic>(true);
        return !pictures.empty() &&
               std::ranges::all_of(pictures, [](const Ref<Graphic>& picture) { return picture->IsEnabled(); });
    };
    session.StepFrames(1);
    ASSERT_TRUE(shows());
    const Ref<SceneObject> shade = CommonUISystem::Instance()->uiPanel_LevelComplete->bg;
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up);
        shade->SetActive(up);
        session.StepFrames(1);
        EXPECT_EQ(shows(), !up);
    }
}

// The harvest lesson's "Tap twice!" stands in the world over the flower. It would shrink with the world as the view
// widens, to a few pixels in a small window: it stays as tall on screen as the interface's body text.
TEST_F(GameTest, TheDoubleTapsCaptionIsAsTallAsTheBodyTextWhateverTheZoomAndTheWindow) {
    Play("skip-tutorial\n unfog\n heal\n clear\n put Dreamflower_2 6 28\n wait 1");
    UI_TutorManager::UpdateTutorState(TutorStep::Tome_Essence, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tome_Essence);
    Play("wait 2\n press TipNext\n wait 2");
    Ref<WorldText> caption;
    for (const Ref<WorldText>& text : Scenes::FindComponents<WorldText>())
        if (text->GetText() == ScriptLocalization::Get("Tips/TapTwice") && text->IsActiveAndEnabled())
            caption = text;
    ASSERT_TRUE(caption);
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(640, 400)}) {
        Screen::SetSize(width, height);
        for (const int notches : {0, -4}) {
            SCOPED_TRACE(Format("{0}x{1}, {2} notches", width, height, notches));
            Play(Format("wheel {0}\n wait 1", notches));
            const float half = Camera::Main()->orthographicSize;
            EXPECT_GE(caption->style.size * caption->Object()->WorldScale().y / (2 * half),
                      Theme::kBodyText / UiRoot::kHeight * 0.999f);
        }
    }
    Screen::SetSize(1280, 720);
}

// The tap arrows are not walked in the frame's updates: each is switched as it is turned on, and all that run as the
// lessons' state changes. One turned off and one taken away, each leaving its place among them to the last, leave
// every other one to hide while a lesson's arrow is lit and to show again after; one turned on meanwhile hides as it
// comes.
TEST_F(GameTest, EveryTapArrowThatRunsHidesWhileALessonsArrowIsLit) {
    Play("skip-tutorial\n wait 1");
    std::vector<Ref<SceneObject>> arrows;
    for (int i = 0; i < 6; ++i) {
        arrows.push_back(Templates::Instantiate("TapArrow_Root"));
        arrows.back()->AddComponent<TapArrowBehindLessons>()->Refresh();
    }
    // How many of its pictures are on, and how many it has.
    const auto shown = [](const Ref<SceneObject>& arrow) {
        const auto pictures = arrow->GetComponentsInChildren<Graphic>(true);
        return std::pair(
            std::ranges::count_if(pictures, [](const Ref<Graphic>& picture) { return picture->IsEnabled(); }),
            std::ssize(pictures));
    };
    session.StepFrames(1);
    ASSERT_GT(shown(arrows[0]).second, 0);
    ASSERT_EQ(shown(arrows[0]).first, shown(arrows[0]).second) << "shown while no lesson points";
    arrows[1]->SetActive(false);
    DestroyImmediate(arrows[5]);
    session.StepFrames(1);
    const Ref<SceneObject> lesson = SceneObject::CreateInactive("Lesson's arrow");
    const Ref<BouncingArrow> pointer = lesson->AddComponent<BouncingArrow>();
    pointer->ArrowType = HelpArrowTypeID::InWorld_Generic;
    pointer->ArrowObj = lesson;
    lesson->SetActive(true);
    session.StepFrames(1);
    for (const int i : {0, 2, 3, 4})
        EXPECT_EQ(shown(arrows[i]).first, 0) << i;
    arrows[1]->SetActive(true);
    EXPECT_EQ(shown(arrows[1]).first, 0) << "turned on while the lesson's arrow is lit";
    DestroyImmediate(lesson);
    session.StepFrames(1);
    for (const int i : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(shown(arrows[i]).first, shown(arrows[i]).second) << i;
        DestroyImmediate(arrows[i]);
    }
}

} // namespace

// The hole takes in a fogged cell beside the eggs. Its fog must look as shaded as all other fog, and lie under the
// eggs.
TEST_F(EggLesson, ShadesTheFogInItsHoleAndGivesItBackAfterwards) {
    const auto sortKey = SortKey;
    LayOutTheEggs();
    const Ref<SpriteRenderer> fog = FogSpriteAt(6, 26);
    ASSERT_TRUE(fog);
    const Color tint = fog->GetColor();
    const auto unmasked = sortKey(fog);

    RaiseTheMaskOverTheEggs();
    const Ref<HoleMask> shade = Scenes::FindComponents<HoleMask>().front();
    EXPECT_GT(sortKey(fog), sortKey(shade));
    EXPECT_LT(fog->GetColor().r, tint.r);
    for (const Ref<DrawnObject>& egg : DrawnObject::GetDefObject("Dragon_Grass_0"))
        EXPECT_GT(sortKey(egg->GetComponentInChildren<SpriteRenderer>()), sortKey(fog));

    Play("drag 6 25 7 25\n settle\n wait 3");
    ASSERT_FALSE(UI_TutorManager::Instance()->IsRunning(TutorStep::SD_DragonEggs));
    EXPECT_EQ(fog->GetColor(), tint);
    EXPECT_EQ(sortKey(fog), unmasked);
}

// What stands over fog is no part of the lesson either: the sign of the first patch and the arrow over a drop are drawn
// whole over the lifted fog and as shaded as it, under the lesson's pieces, and come back as they were.
TEST_F(EggLesson, ShadesWhatStandsOverTheFogWholeAndGivesItBack) {
    LayOutTheEggs();
    Play("put Life_Essence_Root 8 26\n wait 1");
    const Ref<SpriteRenderer> fog = FogSpriteAt(6, 26);
    ASSERT_TRUE(fog);
    const Ref<Component_FogArea> patch = Board::Instance()->m_fogMap->GetFogArea(FogGroupID::A0);
    ASSERT_TRUE(patch && patch->Sign);
    std::vector<Ref<Renderer>> overFog = patch->Sign->GetComponentsInChildren<Renderer>();
    ASSERT_FALSE(DrawnObject::GetDefObject("Life_Essence_Root").empty());
    for (const Ref<DrawnObject>& drop : DrawnObject::GetDefObject("Life_Essence_Root")) {
        drop->AddArrowWithTimer(60);
        for (const Ref<Renderer>& part : drop->Root()->GetComponentsInChildren<Renderer>())
            if (part->SortingLayer() == "Floating Text")
                overFog.push_back(part);
    }
    ASSERT_GT(overFog.size(), patch->Sign->GetComponentsInChildren<Renderer>().size()) << "the drop has no arrow";
    std::vector<std::pair<std::pair<int, int>, Color>> before;
    for (const Ref<Renderer>& part : overFog)
        before.emplace_back(SortKey(part), part->GetColor());
    const Ref<Component_ProgressMeter> meter = patch->GetComponent<DrawnObject>()->GetProgressBar();
    ASSERT_TRUE(meter && meter->ProgressBar);
    // The bars over the world stand together in one panel.
    const Ref<WidgetPanel> bars = Board::InWorldUIRoot()->GetComponent<WidgetPanel>();
    ASSERT_TRUE(bars);
    const std::string barsLayer = bars->sortingLayer;
    const Ref<Graphic> bar = meter->ProgressBar->GetComponentInChildren<Graphic>();
    const Color barTint = bar->GetColor();

    RaiseTheMaskOverTheEggs();
    const Ref<Renderer> egg =
        DrawnObject::GetDefObject("Dragon_Grass_0").front()->GetComponentInChildren<SpriteRenderer>();
    for (size_t i = 0; i < overFog.size(); ++i) {
        const Ref<Renderer>& part = overFog[i];
        EXPECT_GT(SortKey(part), SortKey(fog)) << part->Object()->Name();
        EXPECT_LT(SortKey(part), SortKey(egg)) << part->Object()->Name();
        if (before[i].second.r > 0)
            EXPECT_LT(part->GetColor().r, before[i].second.r) << part->Object()->Name();
    }
    EXPECT_EQ(bars->sortingLayer, "Screen UI");
    EXPECT_LT(bar->GetColor().r, barTint.r);

    Play("drag 6 25 7 25\n settle\n wait 3");
    ASSERT_FALSE(UI_TutorManager::Instance()->IsRunning(TutorStep::SD_DragonEggs));
    for (size_t i = 0; i < overFog.size(); ++i) {
        if (!overFog[i])
            continue;
        EXPECT_EQ(SortKey(overFog[i]), before[i].first) << overFog[i]->Object()->Name();
        EXPECT_EQ(overFog[i]->GetColor().r, before[i].second.r) << overFog[i]->Object()->Name();
    }
    EXPECT_EQ(bars->sortingLayer, barsLayer);
    if (bar)
        EXPECT_EQ(bar->GetColor().r, barTint.r);
}

// The hole around an orb beside the fog takes in some of it, which must be shaded as all other fog and lie under the
// orb. Only the fog lesson, whose hole is there to show its fog, leaves it bright.
TEST_F(GameTest, ShadesTheFogInTheHoleOfATapLessonButNotOfTheFogLesson) {
    const struct {
        TutorStep lesson;
        int tipPages;
        bool shadesFog;
    } cases[] = {{TutorStep::SD_TapBall, 1, true}, {TutorStep::Tip_EvilFog, 2, false}};
    Play("skip-tutorial\n clear\n put Life_Orb_1_Root 6 25");
    const Ref<SpriteRenderer> fog = FogSpriteAt(6, 26);
    ASSERT_TRUE(fog);
    const Color tint = fog->GetColor();
    const Ref<DrawnObject> orb = DrawnObject::GetDefObject(UI_TutorManager::kLifeOrbPrefab).front();
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.lesson));
        UI_TutorManager::Instance()->RunTutorWithTutorStep(c.lesson);
        Play("wait 2.5");
        for (int page = 0; page < c.tipPages; ++page)
            Play("press TipNext\n wait 1");
        Play("wait 2");
        ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
        EXPECT_EQ(fog->GetColor().r < tint.r, c.shadesFog);
        if (c.shadesFog)
            EXPECT_GT(SortKey(orb->GetComponentInChildren<SpriteRenderer>()), SortKey(fog));
        UI_TutorManager::Instance()->StopCurrentTutor();
        Play("wait 1");
        EXPECT_EQ(fog->GetColor(), tint);
    }
}

// A tip's page turns only for a tap that began on it once it stood fully shown: a press made on the note before, on
// the board as the tip opened, or in the frames while the box was still coming up leaves the first page for the
// player to read, and the next tap turns it. The back key, which sends the tip a tap, waits for the page alike, and
// turns it once it is up.
TEST_F(GameTest, ATapPressedBeforeATipsPageIsShownLeavesThatPage) {
    Play("skip-tutorial\n wait 1");
    const Ref<UIPanel_TomeTipDialog> window = CommonUISystem::Instance()->TomeTipWindowComponent;
    const Shared<TomeTip> before = TomeTip::GetTip("Tip_ImmovableObjects");
    const Shared<TomeTip> tip = TomeTip::GetTip("Tip_DragonBook");
    ASSERT_TRUE(before && tip && tip->HasMultiplePages());
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2;
    // Frames from the press to the tip's show: a positive count presses before the tip is up, a negative one after.
    const struct {
        const char* name;
        bool onANote;
        bool backKey;
        int framesToShow;
    } cases[] = {
        {"pressed on the note before", true, false, 6},
        {"pressed on the board as the tip opened", false, false, 1},
        {"pressed in the frame the tip opened", false, false, 0},
        {"pressed the frame after the tip opened", false, false, -1},
        {"pressed a tenth of a second after the tip opened", false, false, -6},
        {"the back key in the frame the tip opened", false, true, 0},
        {"the back key the frame after the tip opened", false, true, -1},
        {"the back key a tenth of a second after the tip opened", false, true, -6},
    };
    for (const auto& pressed : cases) {
        SCOPED_TRACE(pressed.name);
        if (pressed.onANote) {
            window->Show(before);
            Play("wait 1");
        }
        tip->ResetCurrentStep();
        if (pressed.framesToShow < 0) {
            window->Show(tip);
            Engine::StepFrames(-pressed.framesToShow);
        }
        if (pressed.backKey) {
            Input::Push({InputEvent::Kind::KeyDown, {}, static_cast<int>(Key::Back)});
            Input::Push({InputEvent::Kind::KeyUp, {}, static_cast<int>(Key::Back)});
        } else {
            Input::Push({InputEvent::Kind::MouseDown, middle});
        }
        if (pressed.framesToShow > 0)
            Engine::StepFrames(pressed.framesToShow);
        if (pressed.framesToShow >= 0)
            window->Show(tip);
        Play("wait 0.05");
        if (!pressed.backKey)
            Input::Push({InputEvent::Kind::MouseUp, middle});
        Play("wait 0.5");
        ASSERT_TRUE(window->IsShowing());
        EXPECT_EQ(tip->CurrentStep().PageNumber, 1);
        Play(pressed.backKey ? "back\n wait 0.5" : "press TipNext\n wait 0.5");
        EXPECT_EQ(tip->CurrentStep().PageNumber, 2);
        window->Hide();
        Play("wait 1");
    }

    // A lesson's tip, in the tutorial's own window over the HUD's, takes the back key by the same clock.
    SCOPED_TRACE("the back key the frame after a lesson's tip opened");
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    tutor->RunTutorWithTutorStep(TutorStep::Tip_EvilFog);
    for (int frame = 0; frame < 600 && !tutor->IsCurrentTutorShowingTip(); ++frame)
        Engine::StepFrames(1);
    ASSERT_TRUE(tutor->IsCurrentTutorShowingTip());
    const Shared<TomeTip> lesson = tutor->guideTomeTipDlg.As<UIPanel_TomeTipDialog>()->m_currentTomeTip;
    ASSERT_TRUE(lesson && lesson->HasMultiplePages());
    Input::Push({InputEvent::Kind::KeyDown, {}, static_cast<int>(Key::Back)});
    Input::Push({InputEvent::Kind::KeyUp, {}, static_cast<int>(Key::Back)});
    Play("wait 0.5");
    ASSERT_TRUE(tutor->IsCurrentTutorShowingTip());
    EXPECT_EQ(lesson->CurrentStep().PageNumber, 1);
    Play("back\n wait 0.5");
    EXPECT_EQ(lesson->CurrentStep().PageNumber, 2);
    tutor->StopCurrentTutor();
}

// On slow frames, as a busy machine draws them, the tip's box shows only a frame or two after it opened, and by the
// game's clock its rise is over before the screen has shown it: a click made while the screen still showed no box,
// which the game reads on the frame after, leaves the first page, whether in the HUD's window or a lesson's; one made
// once a frame has drawn the box turns it.
TEST_F(GameTest, OnSlowFramesAClickMadeBeforeATipWasSeenLeavesItsPage) {
    Play("skip-tutorial\n wait 1");
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    const Ref<UIPanel_TomeTipDialog> hudWindow = CommonUISystem::Instance()->TomeTipWindowComponent;
    const Ref<UIPanel_TomeTipDialog> lessonWindow = tutor->guideTomeTipDlg.As<UIPanel_TomeTipDialog>();
    const Shared<TomeTip> tip = TomeTip::GetTip("Tip_DragonBook");
    ASSERT_TRUE(tip && tip->HasMultiplePages() && lessonWindow);
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2;
    const auto click = [&] {
        Input::Push({InputEvent::Kind::MouseDown, middle});
        Input::Push({InputEvent::Kind::MouseUp, middle});
    };
    for (const Ref<UIPanel_TomeTipDialog>& window : {hudWindow, lessonWindow}) {
        SCOPED_TRACE(window == hudWindow ? "the HUD's window" : "a lesson's window");
        // The last case again in a window that has shown a tip before, whose box then came up.
        for (const auto [slowFrames, turns] :
             {std::pair{1, false}, std::pair{2, true}, std::pair{5, true}, std::pair{1, false}}) {
            SCOPED_TRACE(Concat(slowFrames, " slow frames after the tip opened"));
            tip->ResetCurrentStep();
            window->Show(tip);
            for (int frame = 0; frame < slowFrames; ++frame)
                Engine::Step(0.3f);
            click();
            Engine::Step(0.3f);
            Play("wait 0.5");
            ASSERT_TRUE(window->IsShowing());
            EXPECT_EQ(tip->CurrentStep().PageNumber, turns ? 2 : 1);
            if (!turns) {
                click();
                Play("wait 0.5");
                EXPECT_EQ(tip->CurrentStep().PageNumber, 2);
            }
            window->Hide();
            Play("wait 1");
        }
    }
}

// A double click on a tip turns one page: its second press, in the same frame as the first one's release, the next,
// or a tenth of a second later, comes before the new page has come up and is let go. A press once the page is up turns
// the next one.
TEST_F(GameTest, ADoubleClickOnATipTurnsOnePage) {
    Play("skip-tutorial\n wait 1");
    const Ref<UIPanel_TomeTipDialog> window = CommonUISystem::Instance()->TomeTipWindowComponent;
    const Shared<TomeTip> tip = TomeTip::GetTip("Tip_DragonBook");
    ASSERT_TRUE(tip && tip->HasMultiplePages());
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2;
    for (const int framesBetween : {0, 1, 6}) {
        SCOPED_TRACE(Concat(framesBetween, " frames between the clicks"));
        tip->ResetCurrentStep();
        window->Show(tip);
        Play("wait 1");
        Input::Push({InputEvent::Kind::MouseDown, middle});
        Engine::StepFrames(1);
        Input::Push({InputEvent::Kind::MouseUp, middle});
        Engine::StepFrames(framesBetween);
        Input::Push({InputEvent::Kind::MouseDown, middle});
        Engine::StepFrames(1);
        Input::Push({InputEvent::Kind::MouseUp, middle});
        Play("wait 0.5");
        ASSERT_TRUE(window->IsShowing());
        EXPECT_EQ(tip->CurrentStep().PageNumber, 2);
        Play("press TipNext\n wait 0.5");
        EXPECT_TRUE(tip->CurrentStep().PageNumber == 3 || !window->IsShowing());
        window->Hide();
        Play("wait 1");
    }
}

// The camp says that a thing cannot be moved when the player tries to drag it, not when the player taps it: a tap on
// the gift plinth asks for its chest.
TEST_F(GameTest, OnlyADragOnWhatStaysPutSaysThatItCannotBeMoved) {
    Play("skip-tutorial\n wait 1");
    std::erase(TomeTip::TipsShownBefore, "Tip_ImmovableObjects");
    const auto immovableTipShowing = [] {
        const Shared<TomeTip> shown = CommonUISystem::Instance()->TomeTipWindowComponent->m_currentTomeTip;
        return TomeTip::AnyTutorialShowing() && shown && shown->ID == "Tip_ImmovableObjects";
    };
    Play("tap-object DailyChestPlinth_Root\n wait 1");
    EXPECT_FALSE(immovableTipShowing());
    Play("wait 3");
    const Ref<DrawnObject> plinth = DrawnObject::GetDefObject("DailyChestPlinth_Root").front();
    const Vec2 pixel = CameraManager::Camera()->WorldToScreenPoint(plinth->Position2D()).XY();
    const int x = int(pixel.x), y = int(Screen::Height() - pixel.y);
    Play(Concat("swipe ", x, " ", y, " ", x + 150, " ", y + 40, "\n wait 1"));
    EXPECT_TRUE(immovableTipShowing());
}

// An object whose definition names a tip brings that tip up a moment after it is made, the fallen star's sooner than
// the others, and not at all once the object is gone before its moment.
TEST_F(GameTest, AMadeObjectBringsUpTheTipThatItsDefinitionNames) {
    Play("skip-tutorial\n clear\n wait 1");
    const Ref<UIPanel_TomeTipDialog> window = CommonUISystem::Instance()->TomeTipWindowComponent;
    const auto showing = [&]() -> std::string {
        return TomeTip::AnyTutorialShowing() && window->m_currentTomeTip ? window->m_currentTomeTip->ID : "";
    };
    const Shared<MatchObjectDefinition> bush = MatchObjectDefinition::GetDefinition("Bush_2");
    const std::string named = bush->OnCreatedDialogID;
    struct Case {
        std::string tip;
        bool goneAtOnce;
    };
    for (const Case& c : {Case{"Tip_FallenStar", false}, Case{"Tip_DragonBook", false}, Case{"Tip_DragonBook", true}}) {
        SCOPED_TRACE(c.tip + (c.goneAtOnce ? ", its object gone at once" : ""));
        std::erase(TomeTip::TipsShownBefore, c.tip);
        bush->OnCreatedDialogID = c.tip;
        Play("put Bush_2 7 25\n wait 1");
        EXPECT_EQ(showing(), c.tip == "Tip_FallenStar" ? c.tip : "");
        if (c.goneAtOnce)
            Play("clear");
        Play("wait 2");
        EXPECT_EQ(showing(), c.goneAtOnce ? "" : c.tip);
        window->Hide();
        Play("clear\n wait 1");
    }
    bush->OnCreatedDialogID = named;
}
