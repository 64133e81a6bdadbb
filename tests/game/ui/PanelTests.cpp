#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/VguiPanelBase.h"

#include <gmock/gmock.h>

namespace {

struct PlainPopup : PopupUIBase {
    static void Build(PanelBuilder<PlainPopup>& ui) {
        ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent).Box("Box", 0, 200);
    }
};

struct CanvasPanel : VguiPanelBase {
    static void Build(PanelBuilder<CanvasPanel>& ui) { ui.Layer("MainGroup"); }
};

// A canvas panel that fills the screen and takes every press.
struct CoveringCanvasPanel : VguiPanelBase {
    static void Build(PanelBuilder<CoveringCanvasPanel>& ui) { ui.Layer("MainGroup").Mask(); }
};

// A canvas panel with a shade that closes it.
struct ShadedCanvasPanel : VguiPanelBase {
    static void Build(PanelBuilder<ShadedCanvasPanel>& ui) {
        ui.Mask({}, "MaskGroup", "MaskBtn");
        ui.Layer("MainGroup").Box("Box", 200, 200);
    }
};

class Panels : public testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"Kivo/A", "Kivo/B", "Kivo/C"})
            Templates::Register(key, [](Ref<SceneObject> root) { BuildPanel<PlainPopup>(root); });
        Templates::Register("Vgui/Canvas", [](Ref<SceneObject> root) { BuildPanel<CanvasPanel>(root); });
        Templates::Register("Vgui/Shaded", [](Ref<SceneObject> root) { BuildPanel<ShadedCanvasPanel>(root); });
        Templates::Register("Vgui/Cover", [](Ref<SceneObject> root) { BuildPanel<CoveringCanvasPanel>(root); });
        ui->InitSystem();
    }

    // Panels left open would lie over those of the next test.
    void TearDown() override {
        ui->CloseAllUI(false, false);
        Engine::Run(1);
    }

    void Open(const std::string& key, ShowUIType how = ShowUIType::AddFirst) {
        ui->OpenUIPanel(key, UIShowLayer::Popup, how);
        Engine::Run(1);
    }

    static void Click(Vec2 at) {
        for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
            Input::Push({kind, at});
            Engine::Step();
        }
    }

    Vec2 Where(const std::string& key, const std::string& name) const {
        return Ref<Widget>(UiNode(ui->GetUIByPrefabName(key)->Object()).Find(name))->ScreenRect().Center();
    }

    std::string OpenOnes() const {
        std::string open;
        for (const std::string name : {"A", "B", "C"})
            open += ui->ContainesUI("Kivo/" + name) ? name : "";
        return open;
    }

    Ref<UIManager> ui = UIManager::Instance();
};

} // namespace

TEST_F(Panels, OnlyTheTopPanelTakesTheCloseButtonAndTheMask) {
    Open("Kivo/A");
    Open("KIVO/B");
    Click(Where("Kivo/A", "Close"));
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "A");
    Click({5, 5});
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "");
}

// The second click of a double click on what opens a panel lands on its new shade: the shade waits for the end of the
// show, while the panel's own ways out work from the first frame.
TEST_F(Panels, AShadeClosesItsPanelOnlyOnceThePanelHasShown) {
    struct Case {
        std::string key;
        UIShowLayer layer;
    };
    for (const Case& panel : {Case{"Kivo/A", UIShowLayer::Popup}, Case{"Vgui/Shaded", UIShowLayer::Vgui_PopUp}}) {
        SCOPED_TRACE(panel.key);
        const Vec2 shade{5, 5};
        ui->OpenUIPanel(panel.key, panel.layer);
        for (int press = 0; press < 4; ++press)
            Click(shade);
        Engine::Run(0.1f);
        Click(shade);
        Engine::Run(1);
        ASSERT_TRUE(ui->ContainesUI(panel.key));
        Click(shade);
        Engine::Run(1);
        EXPECT_FALSE(ui->ContainesUI(panel.key));
    }

    ui->OpenUIPanel("Kivo/A");
    Engine::Run(0.1f);
    Click(Where("Kivo/A", "Close"));
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "");

    ui->OpenUIPanel("Kivo/A");
    Engine::Run(0.1f);
    ui->GetUIByPrefabName("Kivo/A")->OnBackKey();
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "");
}

// The game takes one press or release a frame, so that at a low frame rate a double click on what opens a panel
// outlasts its show: the second click, whether it follows the first at once or a few frames later, still must not close
// it.
TEST_F(Panels, ADoubleClickOnAShadeAtALowFrameRateLeavesItsPanelOpen) {
    const Vec2 shade{5, 5};
    for (const float frame : {1.f / 60, 1.f / 20, 1.f / 12, 1.f / 8})
        for (const int framesBetween : {0, 1, 2, 3, 4})
            for (const auto& [key, layer] :
                 {std::pair{"Kivo/A", UIShowLayer::Popup}, std::pair{"Vgui/Shaded", UIShowLayer::Vgui_PopUp}}) {
                SCOPED_TRACE(testing::Message() << key << " at " << 1 / frame << " frames a second, " << framesBetween
                                                << " frames between the clicks");
                // The first click's release opens the panel.
                ui->OpenUIPanel(key, layer);
                Engine::Step(frame);
                for (int idle = 0; idle < framesBetween; ++idle)
                    Engine::Step(frame);
                for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
                    Input::Push({kind, shade});
                    Engine::Step(frame);
                }
                Engine::Run(1);
                EXPECT_TRUE(ui->ContainesUI(key));
                if (ui->ContainesUI(key)) {
                    Click(shade);
                    Engine::Run(1);
                    EXPECT_FALSE(ui->ContainesUI(key));
                }
            }
}

TEST_F(Panels, AQueuedPanelWaitsUntilTheOthersAreGone) {
    Open("Kivo/A");
    ui->AddToWaitShowList(ModalDialogDefinition::Create("Kivo/B"), UIShowLayer::Popup);
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "A");
    ui->CloseUIPanel_StackFirst();
    Engine::Run(2);
    EXPECT_EQ(OpenOnes(), "B");
}

TEST_F(Panels, ReplacingTakesThePanelThatWasOnTop) {
    Open("Kivo/A");
    ui->OpenUIPanel("Kivo/B", UIShowLayer::Popup, ShowUIType::ReplaceFirst);
    Engine::Run(0.1f);
    Open("Kivo/C");
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "BC");
}

// A panel opened over one on a nearer layer stands in front of it, as the rewards of a pack bought from a gift on the
// front layer do over that gift; one opened on a nearer layer than the panel under it keeps its own.
TEST_F(Panels, APanelOpenedOverOneOnANearerLayerStandsInFrontOfIt) {
    const struct {
        UIShowLayer under, over;
    } cases[] = {{UIShowLayer::PopupNear, UIShowLayer::Popup},
                 {UIShowLayer::PopupFront, UIShowLayer::Popup},
                 {UIShowLayer::PopupFront, UIShowLayer::PopupNear},
                 {UIShowLayer::Popup, UIShowLayer::PopupFront},
                 {UIShowLayer::PopupNear, UIShowLayer::PopupFront}};
    for (const auto& layers : cases) {
        SCOPED_TRACE(EnumName(layers.under) + " under " + EnumName(layers.over));
        ui->OpenUIPanel("Kivo/A", layers.under);
        Engine::Run(1);
        ui->OpenUIPanel("Kivo/B", layers.over);
        Engine::Run(1);
        Click(Where("Kivo/B", "Close"));
        Engine::Run(1);
        EXPECT_EQ(OpenOnes(), "A");
        ui->CloseAllUI(false, false);
        Engine::Run(1);
    }
}

TEST_F(Panels, APanelClosedAtAnyMomentOfItsOpeningLeavesNothingBehind) {
    Open("Kivo/A");
    ui->CloseUIPanel("Kivo/A");
    Engine::Run(1);
    const int objects = Scenes::ObjectCount();
    for (int frames = 1; frames < 25; ++frames) {
        ui->OpenUIPanel("Kivo/A");
        for (int frame = 0; frame < frames; ++frame)
            Engine::Step();
        ui->CloseUIPanel("Kivo/A");
        Engine::Run(1);
        ASSERT_FALSE(ui->HasUIShow()) << frames;
        ASSERT_EQ(Scenes::ObjectCount(), objects) << frames;
    }
}

TEST_F(Panels, ClosingAllAlsoDestroysCanvasPanels) {
    Open("Vgui/Canvas");
    ASSERT_TRUE(ui->HasUIShow());
    ui->CloseAllUI();
    Engine::Run(1);
    EXPECT_FALSE(ui->HasUIShow());
    EXPECT_FALSE(ui->canvasUIRoot->GetComponentInChildren<CanvasPanel>(true));
    EXPECT_FALSE(ui->commonUIRoot->Object()->GetComponentInChildren<CanvasPanel>(true));
}

// A dialog, a tip or the loading cover of the common root comes before any canvas panel, whichever opened first.
TEST_F(Panels, ACommonPopupOverACanvasPanelTakesItsPresses) {
    ui->OpenUIPanel("Vgui/Cover", UIShowLayer::Vgui_PopUp);
    Open("Kivo/A");
    Click(Where("Kivo/A", "Close"));
    Engine::Run(1);
    EXPECT_EQ(OpenOnes(), "");
    EXPECT_TRUE(ui->HasUIShow());
}

TEST_F(Panels, ASecondTapDuringTheSlideOutConfirmsNothing) {
    int confirmed = 0;
    UIManager::Show(
        ModalGeneric2ButtonDefinition::Presets::Simple2Button("Header", "Body", "Yes", true, [&] { ++confirmed; }));
    Engine::Run(1);
    const Vec2 button = Where("Kivo/UIPanel_GenericPopup2", "Confirm");
    Click(button);
    Click(button);
    Engine::Run(1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(ui->HasUIShow());
}

// Each way out of a generic dialog calls what its record asked for, once and in this order: the confirming or
// declining action first where the button names one, then the close callback, except after a purchase.
TEST_F(Panels, EachWayOutOfAGenericDialogCallsWhatItsRecordAsksFor) {
    using One = ModalGeneric1ButtonDefinition::Presets;
    using Two = ModalGeneric2ButtonDefinition::Presets;
    std::string called;
    const Action<> confirm = [&] { called += "confirm "; };
    const Action<> decline = [&] { called += "decline "; };
    const Action<> closed = [&] { called += "closed "; };
    const auto message = [&] {
        return One::Simple1Button("H", "B", "Okay", false, closed, UIShowLayer::Popup, confirm);
    };
    const auto question = [&] { return Two::Simple2Button("H", "B", "Yes", "No", confirm, decline, closed); };
    const auto starterPack = [&] {
        return ModalDialogDefinition::Presets::StarterPackPurchaseConfirmation("H", "B", "$1", false, nullptr, false,
                                                                               confirm, closed);
    };
    const std::string kHiddenFromOutside; // As the back key does.
    const struct {
        std::function<Shared<ModalDialogDefinition>()> record;
        std::string way;
        std::string expected;
    } cases[] = {
        {message, "Confirm", "confirm closed "},   {message, "Close", "closed "},
        {message, kHiddenFromOutside, "closed "},  {question, "Confirm", "confirm closed "},
        {question, "Decline", "closed decline "},  {question, "Close", "closed "},
        {question, kHiddenFromOutside, "closed "}, {starterPack, "Confirm", "confirm "},
        {starterPack, "Close", "closed "},
    };
    for (const auto& [record, way, expected] : cases) {
        called.clear();
        const Shared<ModalDialogDefinition> shown = record();
        UIManager::Show(shown);
        Engine::Run(1);
        const std::string key = shown->UIPrefabName;
        if (way.empty())
            ui->HideUI(ui->GetUIByPrefabName(key));
        else
            Click(Where(key, way));
        Engine::Run(60);
        EXPECT_EQ(called, expected) << key << " by " << (way.empty() ? "hiding" : way);
        EXPECT_FALSE(ui->HasUIShow()) << key;
    }
}

// A panel's key matches a name exactly, except that "KIVO/" and "Kivo/" are one folder.
TEST(PanelKeys, MatchExactlyButForTheFolderOfEitherCase) {
    const struct {
        const char* key;
        const char* name;
        bool matches;
    } cases[] = {
        {"Kivo/UIPanel_UberShop", "Kivo/UIPanel_UberShop", true},
        {"Kivo/UIPanel_UberShop", "KIVO/UIPanel_UberShop", true},
        {"KIVO/UIPanel_UberShop", "Kivo/UIPanel_UberShop", true},
        {"KIVO/UIPanel_UberShop", "KIVO/UIPanel_UberShop", true},
        {"Kivo/", "KIVO/", true},
        {"Kivo/UIPanel_UberShop", "UIPanel_UberShop", false},
        {"UIPanel_UberShop", "Kivo/UIPanel_UberShop", false},
        {"Kivo/UIPanel_UberShop", "kivo/UIPanel_UberShop", false},
        {"Kivo/UIPanel_UberShop", "Kivo/UIPanel_UberShopTutorial", false},
        {"KIVO/Kivo/UIPanel_UberShop", "Kivo/UIPanel_UberShop", false},
        {"Vgui/UIPanel_VorivTwo", "Vgui/UIPanel_VorivTwo", true},
        {"", "", false},
    };
    for (const auto& [key, name, matches] : cases)
        EXPECT_EQ(Oxa::UI::UIDataBase(key, "Normal").HasKey(name), matches) << key << " and " << name;
}
