/*
 * Opens the tower panel once per language in a running game and measures on screen whether the
 * isles in view, with their names, lie inside the scroll view. The language is set before the
 * panel opens, and the panel is closed again before the next language.
 */
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/panels/UIPanel_TumlinsTower.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/TermTables.h"
#include "support/GameFixture.h"

namespace {

class TowerPanel : public GameTest {};

// The path of isles opens on its first isles, each whole with its name below it: the last one in view is not cut by the
// path's edge, where the Russian "Остров башни 4" lost its number.
TEST_F(TowerPanel, EachIsleInViewShowsItsWholeName) {
    Play("skip-tutorial");
    TumlinsTowerSystem::Instance()->InitSystem();
    const Ref<UIManager> panels = UIManager::Instance();
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        panels->OpenUIPanel("Kivo/UIPanel_TumlinsTower", UIShowLayer::Popup);
        Play("wait 1.5");
        Ref<PopupUIBase> shown;
        ASSERT_TRUE(panels->TryGetUI("Kivo/UIPanel_TumlinsTower", shown)) << language.code;
        const Ref<UIPanel_TumlinsTower> tower = shown.As<UIPanel_TumlinsTower>();
        const Rect view = tower->scrollView->ScreenRect();
        int inView = 0;
        for (size_t isle = 0; isle < tower->levelHUDs.size(); ++isle) {
            const Rect island = tower->btn_Levels[isle]->GetComponent<Widget>()->ScreenRect();
            // The centre decides: an isle whose centre lies outside the view is skipped, one whose
            // centre is inside must fit as a whole.
            if (!view.Contains(island.Center()))
                continue;
            ++inView;
            const Ref<Label> name = tower->levelHUDs[isle]->lbl_LevelName;
            // Both opposite corners inside mean that the whole rectangle is inside.
            for (const Rect& part : {island, name->ScreenRect()})
                EXPECT_TRUE(view.Contains(part.min) && view.Contains(part.max))
                    << language.code << ": the isle of " << name->GetText() << " from x " << island.min.x << " to "
                    << island.max.x << ", its name from " << name->ScreenRect().min.x << " to "
                    << name->ScreenRect().max.x << ", the path from " << view.min.x << " to " << view.max.x;
        }
        // Without this count a view that held no isle at all would pass, as the checks above would
        // not run.
        EXPECT_GE(inView, 3) << language.code;
        panels->CloseAllUI(false, false);
        Play("wait 0.5");
    }
    // The language is global state, so it goes back to English for later tests.
    LanguageManager::SetCurrentLangaugeCode("en");
}

} // namespace
