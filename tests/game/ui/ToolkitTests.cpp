#include "game/ui/actions/GameActionManager.h"
#include "game/ui/actions/GameActions.h"
#include "game/ui/stacks/AUILayer.h"
#include "game/ui/stacks/AUIView.h"
#include "game/ui/stacks/UIService.h"
#include "game/ui/widgets/ListWidgets.h"

#include <gmock/gmock.h>

namespace {

using Oxa::UI2::UIPriority;
using Oxa::UI2::UIService;
using Oxa::UI2::UIVisibleType;

class CountingView : public Oxa::UI2::AUIView {
public:
    static void Build(PanelBuilder<CountingView>& ui) { ui.BlockPointer(); }
    void Load() override { ++loads; }
    void Show() override {}
    void Hide() override {}
    void Unload() override { --loads; }

    static inline int loads = 0;
};

class LayeredViews : public testing::Test {
protected:
    LayeredViews() {
        Templates::Register("View", [](Ref<SceneObject> root) { BuildPanel<CountingView>(root); });
        UIService::Initialize();
        Engine::Step();
    }

    static void Open(const std::string& id, UIPriority priority, UIVisibleType kind = UIVisibleType::Exclude) {
        const auto record = MakeShared<Oxa::UI2::UIDataBase>("View", id, priority);
        record->SetVisibleType(kind);
        UIService::ShowUI(record);
        Engine::Step();
    }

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
    for (const auto& [id, kind] : {std::pair{"S", Stand}, {"A", Exclude}, {"B", Attach}, {"C", Exclude}, {"D", Attach}})
        Open(id, UIPriority::Foreground, kind);
    EXPECT_EQ(Visible(), "SCD");

    std::string changed;
    UIService::OnVisibleUIEvent.Add([&](UILayerType, auto view) { changed += view->data->UniqueId; });
    UIService::HideUI("View", "C");
    EXPECT_EQ(Visible(), "SABD");
    EXPECT_EQ(changed, "CAB");

    EXPECT_TRUE(UiPointer::WidgetAt({5, 5}));
    UIService::HideAllUI();
    Engine::Run(2);
    EXPECT_FALSE(UiPointer::WidgetAt({5, 5}));
    EXPECT_EQ(CountingView::loads, 0);
}

TEST_F(LayeredViews, QueuedViewsComeOneAtATimeAndACachedOneIsNotLoadedAgain) {
    for (const char* id : {"A", "B", "B", "C"})
        Open(id, UIPriority::Enqueue);
    const auto first = UIService::GetTopPopUI();
    first->caching = true;
    UIService::HideUI("View", "A");
    Engine::Step();
    EXPECT_EQ(Visible(), "B");
    UIService::HideUI("View", "B");
    Engine::Step();
    EXPECT_EQ(Visible(), "C");
    EXPECT_EQ(UIService::GetTopPopUI(), first);
    EXPECT_EQ(CountingView::loads, 1);
}

TEST(GameActionCatalogue, AStoredActionPlaysItsStepsInOrderAndInParallel) {
    const auto catalogue = Oxa::GameActions::FromJson(Json::Parse(R"({"actions": [{"name": "Hop", "steps": [
        {"kind": "Sequence", "loops": 1, "steps": [{"kind": "Wait", "delay": 1}, {"kind": "Move", "value": [10, 0]}]},
        {"kind": "Rotate", "value": [0, 0, 270], "relative": false, "from": false, "at": 0},
        {"kind": "Activate", "active": false}]}]})"));
    const auto manager = Oxa::GameActionManager::GetInstance();
    Oxa::GameActionManager::InitWhenEngineStart();
    ASSERT_TRUE(manager->AddGameAction("Hop", "A hop", catalogue->m_Actions.at(0)->m_Action));
    EXPECT_FALSE(manager->AddGameAction("Skip", "A hop"));

    const auto target = SceneObject::Create("Target");
    manager->GetActionByName("Hop")->m_Action->Run(target);
    Engine::Run(0.9f);
    EXPECT_EQ(target->LocalPosition().x, 0);
    EXPECT_LT(target->LocalRotation(), -45);
    Engine::Run(1.5f);
    EXPECT_FLOAT_EQ(target->LocalPosition().x, 10);
    EXPECT_FALSE(target->IsActiveSelf());
}

TEST(WrapList, AFewItemsStandForEveryEntryUpToTheEndOfTheRange) {
    const UiNode content = UiNode(UiRoot::Create("Root", 0)->Object()).ScrollColumn("List", 300);
    for (int i = 0; i < 5; ++i)
        content.Box("Item", 100, 100);
    std::map<int, int> entryOfItem;
    const auto list = content.Add<KivoCustom_UIWrapContent>();
    list->onInitializeItem = [&](Ref<SceneObject>, int item, int entry) { entryOfItem[item] = entry; };
    list->InitWrapContent(-12, 0);
    Engine::Run(0.1f);
    const auto entries = [&] { return Lists::Select(entryOfItem, [](const auto& shown) { return shown.second; }); };
    EXPECT_THAT(entries(), testing::ElementsAre(0, -1, -2, -3, -4));

    const Ref<ScrollView> view = content;
    view->SetFraction(1);
    EXPECT_THAT(entries(), testing::UnorderedElementsAre(-8, -9, -10, -11, -12));
    view->SetFraction(0);
    EXPECT_THAT(entries(), testing::ElementsAre(0, -1, -2, -3, -4));
}
