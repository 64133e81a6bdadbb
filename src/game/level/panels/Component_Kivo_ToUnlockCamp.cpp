/*
 * Works out once, at start, how many wins are left before the camp opens and writes that into a
 * small pill. The pill is built hidden and is revealed only after the checks pass.
 */
#include "game/level/panels/Component_Kivo_ToUnlockCamp.h"

#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"

void Component_Kivo_ToUnlockCamp::Build(PanelBuilder<Component_Kivo_ToUnlockCamp>& ui) {
    const UiNode pill = ui.FitContent().Pill().Hidden();
    ui->m_container = pill;
    ui->m_label = pill.Number("Text");
}

void Component_Kivo_ToUnlockCamp::OnStart() {
    const Shared<LevelData> unlocksCamp = LevelDataManager::Find("Level_2_2");
    if (!unlocksCamp) {
        GuiManager::ErrorMessage(
            "Component_Kivo_ToUnlockCamp cannot find level that unlocks camp in level data: Level_2_2");
        Destroy(Ref<Component>(this));
        return;
    }
    const int won = LevelDataManager::GetNumLevelsWon();
    // With 2 wins or fewer nothing shows, so 3 is the first count that does. Having completed the
    // unlocking level hides it whatever the count.
    if (won <= k_numLevelsBeforeWhichDoNotShow || unlocksCamp->EverCompleted()) {
        Object()->SetActive(false);
        return;
    }
    // 4 wins leave 6 - 4 = 2, and 5 wins leave 1, which needs the singular wording below.
    const int left = k_numLevelsToUnlockCamp - won;
    std::string text = Text::Replace(ScriptLocalization::Get("Script/ToUnlockCamp"), "{0}", ToText(left));
    if (left == 1)
        text = Text::Replace(text, ScriptLocalization::Get("Script/GameLevel_Plural"),
                             ScriptLocalization::Get("Script/GameLevel_Singular"));
    m_label->SetText(text);
    m_container->SetActive(true);
}
