#include "engine/app/Application.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetPanel.h"
#include "game/devtools/DeveloperConsole.h"
#include "support/GameFixture.h"

namespace {

class ConsoleWindow : public GameTest {
protected:
    ConsoleWindow() {
        Application::SetDeveloperMode(true);
        DeveloperConsole::Install();
    }
    ~ConsoleWindow() override { Application::SetDeveloperMode(false); }

    // Where a label's letters stand on the screen, cut by the panels above it that clip.
    static Rect ShownLetters(const Ref<Label>& label) {
        const Rect widget = label->ScreenRect();
        const Vec2 printed = label->DrawnSize() * (widget.Width() / label->Width());
        Rect shown{{widget.min.x, widget.Center().y - printed.y / 2},
                   {widget.min.x + printed.x, widget.Center().y + printed.y / 2}};
        for (Ref<SceneObject> above = label->Object()->Parent(); above; above = above->Parent())
            if (const Ref<WidgetPanel> panel = above->GetComponent<WidgetPanel>(); panel && panel->clips)
                shown = shown.Intersection(panel->ScreenRect());
        return shown;
    }
};

// A logged line longer than the console is wide shows only up to the console's edge, not over the game beside it; a
// short line shows whole.
TEST_F(ConsoleWindow, ALineLongerThanTheConsoleIsWideIsCutAtItsEdge) {
    const Ref<DeveloperConsole> console = DeveloperConsole::Instance();
    ASSERT_TRUE(console);
    Play("key backquote\n wait 1");
    ASSERT_GT(console->DisplayAmount(), 0.99f);
    std::string longLine = "Long:";
    for (int word = 0; word < 60; ++word)
        longLine += " openState:False";
    console->PrintToConsole("Short line");
    console->PrintToConsole(longLine);
    Play("wait 0.5");
    const Rect frame = console->Object()->Find("ConsoleFrame")->GetComponent<Widget>()->ScreenRect();
    // A pixel's room for the rounding of the letters' height.
    const Rect room{frame.min - Vec2(1, 1), frame.max + Vec2(1, 1)};
    int seen = 0;
    for (const Ref<Label>& label : console->Object()->Find("ConsoleFrame")->GetComponentsInChildren<Label>()) {
        const std::string& text = label->GetText();
        if (text != longLine && text != "Short line")
            continue;
        ++seen;
        const Rect shown = ShownLetters(label);
        EXPECT_EQ(shown.Intersection(room), shown) << text.substr(0, 10);
        if (text == "Short line")
            EXPECT_NEAR(shown.Width(), label->DrawnSize().x * label->ScreenRect().Width() / label->Width(), 1);
        else
            EXPECT_GT(shown.Width(), frame.Width() * 0.9f);
    }
    EXPECT_EQ(seen, 2);
}

} // namespace
