#include "game/presentation/effects/Legible.h"

#include <gmock/gmock.h>

namespace {

// Bars of the board's kind under a root that keeps its children readable, in the smallest window that the game allows
// (640x400) and a view 20 units high: a unit of the world covers 20 pixels, and a bar's letters of 30 at its scale of
// 1/100 print at 6.
class Legibility : public testing::Test {
protected:
    Legibility() {
        Terms::SetResolver({});
        Screen::SetSize(640, 400);
        m_camera->orthographicSize = 10;
        m_camera->depth = -1000;
        m_root->AddComponent<WidgetPanel>();
        Legible::KeepChildrenReadable(m_root);
    }
    ~Legibility() override {
        DestroyImmediate(m_root);
        DestroyImmediate(m_camera->Object());
        Screen::SetSize(m_screenSize.x, m_screenSize.y);
    }

    // A bar 200 wide and 40 high, at `place` among the root's children (at the end for -1), with one label that fills
    // it.
    Ref<Label> Bar(const std::string& text, int place = -1) {
        const Ref<SceneObject> bar = SceneObject::Create("Bar", m_root);
        if (place >= 0)
            bar->SetSiblingIndex(place);
        bar->SetLocalScale(0.01f);
        bar->AddComponent<Widget>()->SetSize({200, 40});
        const Ref<Label> label = SceneObject::Create("Label", bar)->AddComponent<Label>();
        label->SetSize({200, 40});
        label->style.size = 30;
        label->SetText(text);
        return label;
    }

    // The height of an em of its letters in pixels of the window, as they print after any shrinking to fit.
    static float PrintedLetters(const Ref<Label>& label) {
        TextLayout layout;
        layout.Arrange(label->GetText(), label->style, label->Size());
        return label->style.size * layout.Shrink() * label->ScreenRect().Width() / label->Width();
    }

    // Two frames: one in which the layout gives the labels their places, and one in which they are kept readable.
    static void Settle() { Engine::StepFrames(2); }

    const Vec2 m_screenSize = Screen::Size();
    const Ref<SceneObject> m_root = SceneObject::Create("InWorldUI");
    const Ref<Camera> m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

// Whatever its text, its size or its neighbours, every bar prints its letters at no less than the readable size, and
// one that reads as it is keeps its own size.
TEST_F(Legibility, EveryBarsLettersPrintReadablyAsTheyChange) {
    const struct {
        const char* change;
        std::function<void(const Ref<Label>&)> make;
    } changes[] = {
        {"none", [](const Ref<Label>&) {}},
        {"a text long enough to shrink in the bar",
         [](const Ref<Label>& label) { label->SetText("Heilung der Länder im Gange, bitte warten"); }},
        {"a smaller size", [](const Ref<Label>& label) { label->style.size = 15; }},
        {"a narrower bar", [](const Ref<Label>& label) { label->SetSize({60, 40}); }},
        {"a bar put in front of it", [this](const Ref<Label>&) { Bar("New", 0); }},
        {"the bar before it taken away", [this](const Ref<Label>&) { DestroyImmediate(m_root->Child(0)); }},
        {"a text grown long while it was hidden",
         [](const Ref<Label>& label) {
             label->Object()->Parent()->SetActive(false);
             Settle();
             label->SetText("Heilung der Länder im Gange, bitte warten");
             label->Object()->Parent()->SetActive(true);
         }},
        {"its owner scaling it down",
         [](const Ref<Label>& label) { label->Object()->Parent()->SetLocalScale(0.004f); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        Bar("Before");
        const Ref<Label> label = Bar("Heal 2/10");
        const Ref<Label> large = Bar("Large");
        large->style.size = 60;
        large->SetSize({300, 100});
        Settle();
        make(label);
        Settle();
        for (const Ref<Label>& each : m_root->GetComponentsInChildren<Label>())
            EXPECT_GE(PrintedLetters(each), Legible::kReadablePixels - 0.01f) << each->GetText();
        EXPECT_FLOAT_EQ(large->Object()->Parent()->LocalScale().y, 0.01f);
        m_root->DestroyChildren();
    }
}

} // namespace
