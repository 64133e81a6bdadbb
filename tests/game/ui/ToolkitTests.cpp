/*
 * Drives the game's UI toolkit through real engine frames and checks what a player would see:
 * which views show, where widgets stand, and how sprites are clipped. Each test builds its own
 * scene objects, calls the toolkit, then lets the engine step or run, because much of the work
 * (loading, tweens, clipping, removal) lands on a later frame. An expectation placed straight
 * after a call, with no frame between, therefore also states that the effect is immediate. The
 * popup tests and the text tip tests each share a fixture that starts their system. Templates
 * registered by name stand in for the prefabs that the toolkit creates.
 */
#include "game/ui/actions/GameActionManager.h"
#include "game/ui/actions/GameActions.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/stacks/AUILayer.h"
#include "game/ui/stacks/AUIView.h"
#include "game/ui/stacks/OxaUIManager.h"
#include "game/ui/stacks/UIService.h"
#include "game/ui/text/AutoChangeTextFont.h"
#include "game/ui/widgets/IListData.h"
#include "game/ui/widgets/ListWidgets.h"
#include "game/ui/widgets/TextTipSystem.h"
#include "game/ui/widgets/UIButtonScale.h"

#include <gmock/gmock.h>

namespace {

using Oxa::UI2::UIPriority;
using Oxa::UI2::UIService;
using Oxa::UI2::UIVisibleType;

// A popup view that does nothing but block the pointer and keep a balance of its loads. Blocking
// matters: it lets a test tell from a pointer hit whether a view is still in the scene.
class CountingView : public Oxa::UI2::AUIView {
public:
    static void Build(PanelBuilder<CountingView>& ui) { ui.BlockPointer(); }
    void Load() override { ++loads; }
    void Show() override {}
    void Hide() override {}
    void Unload() override { --loads; }

    // Views loaded and not yet unloaded, over all instances: two loads and one unload leave 1. It
    // is a net figure, not the number of loads so far.
    static inline int loads = 0;
};

// Starts the popup service with one template, "View", so all records opened here share a name and
// differ only in their id and settings.
class LayeredViews : public testing::Test {
protected:
    LayeredViews() {
        // Views that an earlier test left loaded went with its world, unloaded.
        CountingView::loads = 0;
        Templates::Register("View", [](Ref<SceneObject> root) { BuildPanel<CountingView>(root); });
        UIService::Initialize();
        Engine::Step();
    }

    // Shows a new record and steps one frame, since ShowUI returns before the view is up. Each
    // call makes its own record, so opening the same id twice tests how the service treats
    // duplicates.
    static void Open(const std::string& id, UIPriority priority, UIVisibleType kind = UIVisibleType::Exclude) {
        const auto record = MakeShared<Oxa::UI2::UIDataBase>("View", id, priority);
        record->SetVisibleType(kind);
        UIService::ShowUI(record);
        Engine::Step();
    }

    // Joins the ids of the popup views that report themselves visible, in the layer's order, so
    // "SCD" checks both membership and order. The ids must be single letters to stay readable in
    // the joined string.
    static std::string Visible() {
        std::string ids;
        for (const auto& view : UIService::GetUILayer(UILayerType::Popup)->GetVisibleViews())
            ids += view->IsVisible() ? view->data->UniqueId : "";
        return ids;
    }
};

} // namespace

TEST_F(LayeredViews, AnExcludingViewCoversAllButThoseThatStand) {
    using enum UIVisibleType;
    // Opened in this order, A covers nothing but S, which stands; B joins A; C then covers A and
    // B; D joins C. That leaves S, C and D.
    for (const auto& [id, kind] : {std::pair{"S", Stand}, {"A", Exclude}, {"B", Attach}, {"C", Exclude}, {"D", Attach}})
        Open(id, UIPriority::Foreground, kind);
    EXPECT_EQ(Visible(), "SCD");

    std::string changed;
    // Owned, so that the listener goes with this test and does not write to `changed` after it.
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // Records each view whose visibility changes, whether it goes or comes back, in the order of
    // the calls.
    UIService::OnVisibleUIEvent.Add(listener, [&](UILayerType, auto view) { changed += view->data->UniqueId; });
    // With C gone, A and the attached B come back, while S and D were visible all along. Only the
    // three that changed are reported: C going, then A and B returning, hence "CAB".
    UIService::HideUI("View", "C");
    EXPECT_EQ(Visible(), "SABD");
    EXPECT_EQ(changed, "CAB");

    // The open views block the pointer at this spot. The same probe must find nothing once all are
    // hidden, so no invisible blocker is left behind.
    EXPECT_TRUE(UiPointer::WidgetAt({5, 5}));
    UIService::HideAllUI();
    Engine::Run(2);
    EXPECT_FALSE(UiPointer::WidgetAt({5, 5}));
    EXPECT_EQ(CountingView::loads, 0);
    DestroyImmediate(listener);
}

TEST_F(LayeredViews, QueuedViewsComeOneAtATimeAndACachedOneIsNotLoadedAgain) {
    // A shows and the rest wait. The second B must not earn a second turn: the order seen is A, B,
    // C.
    for (const char* id : {"A", "B", "B", "C"})
        Open(id, UIPriority::Enqueue);
    const auto first = UIService::GetTopPopUI();
    // Must be set before A is hidden, since the hide is where the view is either kept or unloaded.
    first->caching = true;
    UIService::HideUI("View", "A");
    Engine::Step();
    EXPECT_EQ(Visible(), "B");
    UIService::HideUI("View", "B");
    Engine::Step();
    EXPECT_EQ(Visible(), "C");
    // C appears in the very view object that A used, and the balance of 1 shows that no other view
    // is still loaded.
    EXPECT_EQ(UIService::GetTopPopUI(), first);
    EXPECT_EQ(CountingView::loads, 1);
}

TEST_F(LayeredViews, TheEntryPauseHoldsBackOnlyWhatObeysItAndACloseStillLetsTheNextIn) {
    const auto layer = UIService::GetUILayer(UILayerType::Popup);
    // A obeys the pause and is held back; B is told not to obey and shows at once, although it was
    // asked for later.
    layer->SetPauseEnterScheduled(true);
    Open("A", UIPriority::Foreground);
    const auto free = MakeShared<Oxa::UI2::UIDataBase>("View", "B", UIPriority::Foreground);
    free->SetObeyAllocation(false);
    UIService::ShowUI(free);
    Engine::Run(0.1f);
    EXPECT_EQ(Visible(), "B");
    // The pause is still on here. Closing B is what brings A in, not the end of the pause.
    UIService::HideUI("View", "B");
    Engine::Run(0.1f);
    EXPECT_EQ(Visible(), "A");

    // C is queued behind the visible A. Lifting the pause must not push it in, as a queued view
    // waits for the one before it to close.
    Open("C", UIPriority::Enqueue);
    layer->SetPauseEnterScheduled(false);
    Engine::Run(0.1f);
    EXPECT_EQ(Visible(), "A");
    UIService::HideUI("View", "A");
    Engine::Run(0.1f);
    EXPECT_EQ(Visible(), "C");
}

TEST_F(LayeredViews, AForegroundOpenTakesItsScreenOutOfTheQueueAndGoesOnTop) {
    Open("A", UIPriority::Enqueue);
    Open("B", UIPriority::Enqueue);
    // B is waiting behind A when it is opened again in the foreground. It comes up over A at once,
    // and its place in the queue goes, or it would appear a second time after being closed.
    Open("B", UIPriority::Foreground);
    // A is already open below B, so asking for it again neither raises it nor adds a second copy.
    Open("A", UIPriority::Foreground);
    EXPECT_EQ(Visible(), "B");
    std::string closed;
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // Adds one mark for each time the layer reports itself empty. A single "!" at the end means
    // that closing B, with A still open, did not count, and that no leftover entry of A or B came
    // up later.
    UIService::OnAllUIClosed.Add(listener, [&](UILayerType) { closed += "!"; });
    UIService::HideUI("View", "B");
    Engine::Run(0.1f);
    UIService::HideUI("View", "A");
    Engine::Run(0.1f);
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(closed, "!");
    DestroyImmediate(listener);
}

TEST_F(LayeredViews, AViewClosedWhileItLoadsIsNeverShownAndTakesNoPointer) {
    const auto record = MakeShared<Oxa::UI2::UIDataBase>("View", "A", UIPriority::Foreground);
    // No frame runs between the show and the hide, so the close arrives while the view is still
    // loading; the empty top view confirms that. The two seconds afterwards give a late load time
    // to show up as a leftover component or pointer blocker.
    UIService::ShowUI(record);
    EXPECT_FALSE(UIService::GetTopPopUI());
    UIService::HideUI(record);
    Engine::Run(2);
    EXPECT_EQ(CountingView::loads, 0);
    EXPECT_TRUE(Scenes::FindComponents<CountingView>().empty());
    EXPECT_FALSE(UiPointer::WidgetAt({5, 5}));
}

TEST(GameActionCatalogue, AStoredActionPlaysItsStepsInOrderAndInParallel) {
    const auto catalogue = Oxa::GameActions::FromJson(Json::Parse(R"({"actions": [{"name": "Hop", "steps": [
        {"kind": "Sequence", "loops": 1, "steps": [{"kind": "Wait", "delay": 1}, {"kind": "Move", "value": [10, 0]}]},
        {"kind": "Rotate", "value": [0, 0, 270], "relative": false, "from": false, "at": 0},
        {"kind": "Activate", "active": false}]}]})"));
    const auto manager = Oxa::GameActionManager::GetInstance();
    // The manager is initialised before the first action is added to it.
    Oxa::GameActionManager::InitWhenEngineStart();
    ASSERT_TRUE(manager->AddGameAction("Hop", "A hop", catalogue->m_Actions.at(0)->m_Action));
    // The second add brings a new name but repeats the text "A hop" and passes no action, and it
    // is refused.
    EXPECT_FALSE(manager->AddGameAction("Skip", "A hop"));

    const auto target = SceneObject::Create("Target");
    manager->GetActionByName("Hop")->m_Action->Run(target);
    // At 0.9 s the one-second wait still holds the move at x = 0, while the rotation, placed at
    // time 0, is already under way beside it. Going to 270 degrees takes the short way round,
    // towards -90, so the angle is below -45 rather than above zero.
    Engine::Run(0.9f);
    EXPECT_EQ(target->LocalPosition().x, 0);
    EXPECT_LT(target->LocalRotation(), -45);
    Engine::Run(1.5f);
    EXPECT_FLOAT_EQ(target->LocalPosition().x, 10);
    EXPECT_FALSE(target->IsActiveSelf());
}

// A nested sequence takes its own ease; one without an ease runs evenly, as does the action's own sequence.
TEST(GameActionCatalogue, ANestedSequencePlaysItsStepsAtItsOwnEase) {
    // The ease is a piece of JSON text spliced in after the sequence's kind, with its own leading
    // comma, so an empty string leaves the key out altogether.
    struct Case {
        const char* ease;
        float halfway;
    };
    // Halfway through a move of 10, an even pace gives 5, InQuad gives 10 * 0.5 * 0.5 = 2.5, and
    // OutQuad gives 10 * (1 - 0.25) = 7.5. The inner move is Linear, so any bend comes from the
    // sequence.
    for (const Case& c : {Case{"", 5}, Case{R"(, "ease": "InQuad")", 2.5f}, Case{R"(, "ease": "OutQuad")", 7.5f}}) {
        const auto catalogue = Oxa::GameActions::FromJson(Json::Parse(
            Concat(R"({"actions": [{"name": "Slide", "steps": [{"kind": "Sequence")", c.ease,
                   R"(, "steps": [{"kind": "Move", "value": [10, 0], "duration": 1, "ease": "Linear"}]}]}]})")));
        const auto target = SceneObject::Create("Target");
        catalogue->m_Actions.at(0)->m_Action->Run(target);
        // Thirty frames are half of the one-second move. All three curves pass the midpoint at 10
        // units a second, about 0.17 a frame, so the tolerance of 0.4 forgives roughly two frames.
        Engine::StepFrames(30);
        EXPECT_NEAR(target->LocalPosition().x, c.halfway, 0.4f) << c.ease;
        Engine::Run(1);
        EXPECT_FLOAT_EQ(target->LocalPosition().x, 10) << c.ease;
        Destroy(target);
    }
}

TEST(WrapList, AFewItemsStandForEveryEntryUpToTheEndOfTheRange) {
    const UiNode content = UiNode(UiRoot::Create("Root", 0)->Object()).ScrollColumn("List", 300);
    for (int i = 0; i < 5; ++i)
        content.Box("Item", 100, 100);
    // The latest entry given to each item, keyed by item index. A recycled item overwrites its old
    // entry, so the map holds what is shown now.
    std::map<int, int> entryOfItem;
    const auto list = content.Add<KivoCustom_UIWrapContent>();
    list->onInitializeItem = [&](Ref<SceneObject>, int item, int entry) { entryOfItem[item] = entry; };
    // The range is -12 to 0, thirteen entries for five items; entries count downwards as the
    // column scrolls down.
    list->InitWrapContent(-12, 0);
    Engine::Run(0.1f);
    const auto entries = [&] { return Lists::Select(entryOfItem, [](const auto& shown) { return shown.second; }); };
    EXPECT_THAT(entries(), testing::ElementsAre(0, -1, -2, -3, -4));

    const Ref<ScrollView> view = content;
    // At the far end the five items show the last five entries, -8 to -12, and nothing past the
    // range. Which item holds which is left open here, unlike at the start, where item i must hold
    // entry -i.
    view->SetFraction(1);
    EXPECT_THAT(entries(), testing::UnorderedElementsAre(-8, -9, -10, -11, -12));
    view->SetFraction(0);
    EXPECT_THAT(entries(), testing::ElementsAre(0, -1, -2, -3, -4));
}

namespace {

// The errors logged while it lives.
class LoggedErrors {
public:
    LoggedErrors()
        : m_sink(Log::AddSink([this](Log::Severity severity, const std::string& message) {
              if (severity == Log::Severity::Error)
                  messages.push_back(message);
          })) {}
    // The sink holds a pointer to this object, so it must be removed before the members are
    // destroyed.
    ~LoggedErrors() { Log::RemoveSink(m_sink); }

    std::vector<std::string> messages;

private:
    // Declared after `messages` so that the list already exists when the sink is added and may
    // start to receive.
    int m_sink;
};

class ListEntry : public Component, public IListData {
public:
    void SetData(const Json& value) override { shown = value.AsString(); }
    std::string shown;
};

// Notes each message as object name plus id, such as "Third4". The list is shared by all
// listeners, which is what makes the order between them visible.
class Listener : public Component, public MsgMediator {
public:
    void HandleMsg(int msgId, const Json&, const std::vector<Action<>>&) override {
        heard.push_back(ObjectName() + ToText(msgId));
    }
    static inline std::vector<std::string> heard;
};

} // namespace

TEST(WrapList, ItemsOfUnequalSizesAreFoundByTheirOffsets) {
    const UiNode content = UiNode(UiRoot::Create("Root", 0)->Object()).ScrollRow("List", 300);
    const auto list = content.Add<KivoCustom_UIWrapContent>();
    const Ref<SceneObject> item = content.Box("Item", 100, 100);
    Engine::Step();
    // Places the one item at x and asks which entry belongs there, so only the offsets worked out
    // from the sizes decide the answer.
    const auto indexAt = [&](float x) {
        item->SetLocalPosition({x, 0, 0});
        return list->GetItemRealIndex(item);
    };
    list->SetItemSize({100, 200, 60});
    // Each item stands half its own size beyond half the size of the one before it.
    EXPECT_EQ(indexAt(0), 0);
    // Entry 1 is centred at 100/2 + 200/2 = 150, and entry 2 at 150 + 200/2 + 60/2 = 280. A
    // position that matches no centre, such as 200, gives -999999.
    EXPECT_EQ(indexAt(150), 1);
    EXPECT_EQ(indexAt(280), 2);
    EXPECT_EQ(indexAt(200), -999999);

    LoggedErrors errors;
    // An odd size is refused with an error and the whole list is dropped. The earlier sizes stay
    // in force: 150 still finds entry 1, though 100 and 101 would put its centre near 100.
    list->SetItemSize({100, 101});
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("请将所有int值设置为偶数")));
    EXPECT_EQ(indexAt(150), 1);
}

TEST(HorizontalList, ItKeepsOneItemForEachValueInARow) {
    Templates::Register("ListEntry", [](Ref<SceneObject> root) { root->AddComponent<ListEntry>(); });
    const auto list = SceneObject::Create("List")->AddComponent<UI_HorisontalList>();
    list->Prefab = "ListEntry";
    // Gives each entry as position=text, in child order, so one comparison covers count, spacing
    // and content.
    const auto shown = [&] {
        std::vector<std::string> entries;
        for (const auto& entry : list->GetComponentsInChildren<ListEntry>())
            entries.push_back(Concat(entry->Object()->LocalPosition().x, "=", entry->shown));
        return entries;
    };
    list->SetData({Json("a"), Json("b"), Json("c"), Json("d"), Json("e")});
    // Shrinks from five values to three before any frame has run. After one step only three
    // entries may remain, ten units apart and starting at 10.
    list->SetData({Json("x"), Json("y"), Json("z")});
    Engine::Step();
    EXPECT_THAT(shown(), testing::ElementsAre("10=x", "20=y", "30=z"));
    // Growing from three to four is visible at once, without a frame: old entries take the new
    // values and a fourth stands at 40.
    list->SetData({Json("p"), Json("q"), Json("r"), Json("s")});
    EXPECT_THAT(shown(), testing::ElementsAre("10=p", "20=q", "30=r", "40=s"));
}

TEST(ScalingButtons, APressShrinksTheTargetAndALetGoOrADisableRestoresIt) {
    const UiNode root(UiRoot::Create("Root", 0)->Object());
    const Ref<SceneObject> button = root.Box("Button", 200, 80);
    // A scale other than 1 shows that the press works from the button's own scale: 2 shrinks to
    // 1.8, nine tenths of it, and release returns to 2, not 1.
    button->SetLocalScale({2, 2, 1});
    const auto scaling = button->AddComponent<Oxa::UIExtension::UIButtonScale>();
    scaling->OnPress(true);
    Engine::Run(0.2f);
    EXPECT_NEAR(button->LocalScale().x, 1.8f, 0.01f);
    scaling->OnPress(false);
    Engine::Run(0.2f);
    EXPECT_NEAR(button->LocalScale().x, 2, 0.01f);

    // The flag is set before the component is turned off and on again, so that it is in place when
    // the enable runs.
    scaling->needBreath = true;
    scaling->SetEnabled(false);
    scaling->SetEnabled(true);
    Engine::Run(2.2f);
    EXPECT_GT(std::abs(button->LocalScale().x - 2), 0.01f);
    // The disable may come at any point of the breath. The scale must be exactly 2 straight away,
    // with no frame to ease back in.
    scaling->SetEnabled(false);
    EXPECT_EQ(button->LocalScale().x, 2);
}

TEST(FontSwap, EveryLabelThatFollowsTheSharedFontTakesTheLatest) {
    const UiNode root(UiRoot::Create("Root", 0)->Object());
    const Ref<Label> early = root.Label("Early");
    early->Object()->AddComponent<Oxa::UIExtension::AutoChangeTextFont>();
    const Ref<Label> other = root.Label("Other");
    const std::string before = other->style.font;
    // Reaches labels that already carry the component within the call itself. A label without it
    // keeps its font, and one that gains it later picks up the shared font on being added.
    Oxa::UIExtension::AutoChangeTextFont::SetTextFont("fonts/Rounded.ttf");
    EXPECT_EQ(early->style.font, "fonts/Rounded.ttf");
    EXPECT_EQ(other->style.font, before);
    const Ref<Label> late = root.Label("Late");
    late->Object()->AddComponent<Oxa::UIExtension::AutoChangeTextFont>();
    EXPECT_EQ(late->style.font, "fonts/Rounded.ttf");
}

TEST(CanvasStacks, EachKindOfViewKeepsItsOwnStackOfNames) {
    const auto manager = SceneObject::Create("Canvas")->AddComponent<OxaUIManager>();
    // Registers the names that the manager can show; a name outside this map is logged as an error
    // and enters no stack.
    for (const char* name : {"MainMenu", "Shop", "Tip"})
        manager->mAllUI.Set(name, SceneObject::Create(name)->AddComponent<UIBase>());
    LoggedErrors errors;
    manager->ShowUI(UIType::Screen, "MainMenu");
    // Showing the name that is already on top adds nothing, so the stack still holds one
    // "MainMenu".
    manager->ShowUI(UIType::Screen, "MainMenu");
    manager->ShowUI(UIType::Popup, "Nowhere");
    EXPECT_THAT(manager->GetStack(UIType::Screen), testing::ElementsAre("MainMenu"));
    EXPECT_TRUE(manager->GetStack(UIType::Popup).empty());
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("Nowhere")));

    manager->PushUI(UIType::Tip, "Tip");
    manager->PushUI(UIType::Tip, "Shop");
    // Pushing a name that is lower in the stack moves it to the top: Tip, Shop becomes Shop, Tip,
    // with no duplicate.
    manager->PushUI(UIType::Tip, "Tip");
    EXPECT_THAT(manager->GetStack(UIType::Tip), testing::ElementsAre("Shop", "Tip"));
    EXPECT_EQ(manager->GetTopUIType(), UIType::Tip);
    // A hide takes off the top name, whichever was named.
    manager->HideUI(UIType::Tip, "Shop");
    EXPECT_THAT(manager->GetStack(UIType::Tip), testing::ElementsAre("Shop"));
    // While the UI is not interactable a back is ignored, so the Tip stack keeps "Shop". Once it
    // is interactable again, the back empties that stack and the top falls through to the Screen
    // stack.
    manager->SetUIInteractable(false);
    manager->OnBack();
    EXPECT_EQ(manager->GetTopUIType(), UIType::Tip);
    manager->SetUIInteractable(true);
    manager->OnBack();
    EXPECT_EQ(manager->GetTopUIName(), "MainMenu");
    // The main menu is the bottom of everything: a back there stays.
    manager->OnBack();
    EXPECT_EQ(manager->GetTopUIName(), "MainMenu");
}

TEST(CanvasStacks, MessagesReachTheLatestListenerFirstAndNeverADestroyedOne) {
    const auto first = SceneObject::Create("First")->AddComponent<Listener>();
    const auto second = SceneObject::Create("Second")->AddComponent<Listener>();
    const auto third = SceneObject::Create("Third")->AddComponent<Listener>();
    for (const auto& listener : {first, second, third})
        MsgFacade::RegistorMediator(listener);
    // Destroyed at once and never unregistered by hand, so the send itself has to pass over the
    // dead listener. The others hear it in reverse order of registration.
    DestroyImmediate(second->Object());
    MsgFacade::SendMsg(4);
    EXPECT_THAT(Listener::heard, testing::ElementsAre("Third4", "First4"));
}

TEST(WorldSpritesInPanels, TheyAreClippedToTheirViewsAndTheShapeOfTheirHolder) {
    const UiNode root(UiRoot::Create("Root", 0)->Object());
    const UiNode outer = root.ScrollRow("Outer", 300);
    const UiNode inner = outer.ScrollRow("Inner", 200);
    const Ref<SceneObject> item = inner.Box("Item", 100, 100);
    const Ref<SpriteRenderer> sprite = SpriteRenderer::Create("Sprite", item, Picture(), "Default");
    Engine::Step();
    const auto bind = item->AddComponent<SpriteRendererBindKivoScrollView>();
    const Ref<ScrollView> outerView = outer;
    const Ref<ScrollView> innerView = inner;
    // Worked out afresh at each call, so it follows the views as they are moved.
    const auto overlap = [&] { return outerView->WorldRect().Intersection(innerView->WorldRect()); };
    bind->BindToKivo(outerView, innerView);
    ASSERT_TRUE(sprite->clipArea);
    EXPECT_EQ(*sprite->clipArea, overlap());
    // Moving a view must change the clip on the next frame without binding again.
    innerView->Object()->SetLocalPosition({0, 120, 0});
    Engine::Step();
    EXPECT_EQ(*sprite->clipArea, overlap());
    // Given no view, it takes the nearest one among its parents.
    bind->BindToKivo();
    EXPECT_EQ(*sprite->clipArea, innerView->WorldRect());
    innerView->Object()->SetLocalPosition({0, 60, 0});
    Engine::Step();
    EXPECT_EQ(*sprite->clipArea, innerView->WorldRect());

    // Sprites under a root follow a widget, and a dead one makes the list be gathered again.
    const Ref<SceneObject> world = SceneObject::Create("World");
    const auto clip = world->AddComponent<UIScrollViewEffectClip>();
    clip->scrollViewTran = world;
    clip->areaWidget = root.Box("Window", 120, 60);
    const Ref<SpriteRenderer> doomed = SpriteRenderer::Create("Doomed", world, Picture(), "Default");
    // Gathers the sprites while "Doomed" is alive. "Later" is created after this, so it can only
    // receive a clip area if finding the dead sprite causes a new gathering.
    clip->RefreshAllSpriteRenderStack();
    DestroyImmediate(doomed->Object());
    const Ref<SpriteRenderer> later = SpriteRenderer::Create("Later", world, Picture(), "Default");
    Engine::Step();
    ASSERT_TRUE(later->clipArea);
    EXPECT_EQ(*later->clipArea, clip->areaWidget->WorldRect());

    const Ref<SceneObject> badge = SceneObject::Create("Badge");
    badge->SetPosition({3, 4, 0});
    // The parent's circle sets the clip: radius 2 at (3, 4) gives a 4 by 4 square around that
    // point, marked as round.
    badge->AddComponent<CircleCollider>()->radius = 2;
    const Ref<SceneObject> face = SceneObject::Create("Face", badge);
    const Ref<SpriteRenderer> faceSprite = SpriteRenderer::Create("Sprite", face, Picture(), "Default");
    face->AddComponent<UIEffectClip>();
    Engine::Step();
    ASSERT_TRUE(faceSprite->clipArea);
    EXPECT_TRUE(faceSprite->clipRound);
    EXPECT_EQ(*faceSprite->clipArea, Rect::Around({3, 4}, {4, 4}));
}

TEST(WorldSpritesInPanels, ALightBandSweepsAPictureAndComesBackAfterItsPause) {
    const UiNode root(UiRoot::Create("Root", 0)->Object());
    const Ref<Image> badge = root.Image("Badge", Picture::Solid(), 120);
    badge->Object()->AddComponent<EffectFlowLightForTex>();
    // Looks up the child "FlowLight", which the component creates under the picture; the first
    // step below comes before any lookup.
    const auto sweeping = [&] { return badge->Object()->Find("FlowLight")->IsActiveSelf(); };
    const auto bandX = [&] { return badge->Object()->Find("FlowLight")->LocalPosition().x; };
    Engine::Step();
    const float start = bandX();
    for (int frame = 0; frame < 40; ++frame)
        Engine::Step();
    // A fixed step a frame, across most of the picture.
    EXPECT_TRUE(sweeping());
    // The band moves 0.02 of the width each frame: 0.02 * 40 * 120 = 96 units. Ten more frames
    // make 50 * 0.02 = 1, the full width, and the band goes off.
    EXPECT_NEAR(bandX() - start, 0.02f * 40 * 120, 1);
    for (int frame = 0; frame < 10; ++frame)
        Engine::Step();
    EXPECT_FALSE(sweeping());
    // Still off after 2.5 s, on again by 3.5 s, so the pause ends somewhere between the two.
    Engine::Run(2.5f);
    EXPECT_FALSE(sweeping());
    Engine::Run(1);
    EXPECT_TRUE(sweeping());
}

TEST(WorldSpritesInPanels, RenderersBelowAHolderTakeTheQueueItAsksFor) {
    const auto queueWith = [](RenderQueueModifierID kind) {
        // Created inactive so that the fields below are filled in before the component wakes;
        // activating the holder then applies them to the sprite on its child.
        const Ref<SceneObject> holder = SceneObject::CreateInactive("Holder");
        const Ref<SpriteRenderer> sprite =
            SpriteRenderer::Create("Sprite", SceneObject::Create("Part", holder), Picture(), "Default");
        const auto binding = holder->AddComponent<AutoBindRenderQueue>();
        binding->m_renderModifierType = kind;
        binding->customAddRenderQueue = 5;
        binding->customRenderQueue = 2450;
        holder->SetActive(true);
        return sprite->renderQueue.Get();
    };
    // FRONT and BACK go one above and one below 3000 and ignore both custom fields. CustomAdd
    // gives 3000 + 5, and CustomQueue takes 2450 as it stands.
    EXPECT_EQ(queueWith(RenderQueueModifierID::FRONT), 3001);
    EXPECT_EQ(queueWith(RenderQueueModifierID::BACK), 2999);
    EXPECT_EQ(queueWith(RenderQueueModifierID::CustomAdd), 3005);
    EXPECT_EQ(queueWith(RenderQueueModifierID::CustomQueue), 2450);

    const UiNode root(UiRoot::Create("Root", 0)->Object());
    const Ref<Image> avatar = root.Image("Avatar", Picture::Solid(), 80);
    avatar->Object()->AddComponent<SetUITexureRoundMaterial>();
    EXPECT_TRUE(avatar->round);
}

namespace {

class TextTips : public testing::Test {
protected:
    TextTips() { UIManager::Instance()->InitSystem(); }

    static std::vector<Ref<UI_TextTip>> Tips() { return Scenes::FindComponents<UI_TextTip>(); }
    static Ref<Label> Text(const Ref<UI_TextTip>& tip) { return tip->Object()->Find("Text")->GetComponent<Label>(); }
};

} // namespace

// The second tip comes 1.8 s after the first and reuses its object, so there is still only one.
// The text and starting height are read with no frame in between, which makes `start` the foot of
// the new rise.
TEST_F(TextTips, ANewTipRestartsTheOneTipFromItsOwnPlaceAndTheOldOneNeverFadesIt) {
    TextTipSystem::ShowTip({0, 0, 0}, "Board full", TextTipColorType::Red);
    Engine::Run(1.8f);
    TextTipSystem::ShowTip({30, 40, 0}, "Not enough stars", TextTipColorType::Yellow);
    ASSERT_EQ(Tips().size(), 1u);
    const Ref<UI_TextTip> tip = Tips()[0];
    const float start = tip->Object()->LocalPosition().y;
    EXPECT_EQ(Text(tip)->GetText(), "Not enough stars");
    // Past the moment at which the first tip would have faded out.
    Engine::Run(0.6f);
    EXPECT_FLOAT_EQ(Text(tip)->Alpha(), 1);
    EXPECT_NEAR(tip->Object()->LocalPosition().y, start + 100, 0.01f);
    // By 2.6 s the text has faded out, yet the object stays active; only its alpha hides it.
    Engine::Run(2);
    EXPECT_FLOAT_EQ(Text(tip)->Alpha(), 0);
    EXPECT_TRUE(tip->Object()->IsActiveSelf());
}

TEST_F(TextTips, ALongTipNearASideRisesFromFartherInAndShowsWhole) {
    Screen::SetSize(960, 720);
    const std::string text = "No tienes suficientes estrellas";
    // Shown only so that a tip exists, from which the camera for the conversions below can be
    // taken.
    TextTipSystem::ShowTip({}, text, TextTipColorType::Green);
    const Ref<UI_TextTip> tip = Tips().at(0);
    const Ref<Camera> camera = Camera::Of(tip->Object());
    // Cases that need shifting stand between ones that do not: 400 follows -100 and must appear
    // exactly at 400, so a shift made for one tip must not carry over to the next.
    ASSERT_TRUE(camera);
    // Where across the window the tip is asked to rise from, in pixels, and whether it rises from there.
    const std::pair<float, bool> cases[] = {{480, true},  {-100, false}, {400, true},
                                            {900, false}, {940, false},  {30, false}};
    for (const auto& [x, there] : cases) {
        SCOPED_TRACE(x);
        const Vec3 point = camera->ScreenToWorldPoint({x, 360, 0});
        TextTipSystem::ShowTip(point, text, TextTipColorType::Green);
        Engine::Step();
        const Ref<Label> label = Text(tip);
        const Rect shown = label->ScreenRect();
        ASSERT_GT(label->Width(), 0);
        // Half the drawn text in pixels, which can differ from the label's box. For example, text
        // 300 wide in a box 400 wide that covers 600 pixels gives 150 * 600 / 400 = 225. The check
        // above keeps the division from a zero width.
        const float half = label->DrawnSize().x / 2 * shown.Width() / label->Width();
        EXPECT_GE(shown.Center().x - half, 0);
        EXPECT_LE(shown.Center().x + half, 960);
        EXPECT_EQ(std::abs(shown.Center().x - x) < 1, there) << shown.Center().x;
    }
}

TEST_F(TextTips, EachColourTypeHasItsColourAndAnyOtherIsGreen) {
    const Color green{0, 1, 0.431f, 1};
    const std::pair<TextTipColorType, Color> cases[] = {
        {TextTipColorType::Green, green},
        {TextTipColorType::Red, {0.647f, 0.0392f, 0.0431f, 1}},
        {TextTipColorType::Yellow, {0.5686f, 0.2392f, 0.1764f, 1}},
        {static_cast<TextTipColorType>(7), green},
    };
    for (const auto& [type, color] : cases) {
        TextTipSystem::ShowTip({}, "Tip", type);
        const Color shown = Text(Tips().at(0))->GetColor();
        // Compares red, green and blue only; alpha is left out.
        EXPECT_EQ(Vec3(shown.r, shown.g, shown.b), Vec3(color.r, color.g, color.b)) << static_cast<int>(type);
    }
}

TEST_F(TextTips, ATipTemplateWithoutItsComponentIsThrownAwayAndShowsNothing) {
    // Replaces the tip's template with one that lacks UI_TextTip. The second call checks that a
    // failed first attempt leaves the system able to try again.
    Templates::Register("Vgui/UI_TextTip", [](Ref<SceneObject> root) { root->SetName("NoTip"); });
    TextTipSystem::ShowTip({}, "Tip", TextTipColorType::Green);
    TextTipSystem::ShowTip({}, "Tip", TextTipColorType::Green);
    // Gives the discarded objects a frame to go before the top panel is searched for them.
    Engine::Step();
    EXPECT_FALSE(UIManager::Instance()->vgui_Top_Tran->Find("NoTip"));
}
