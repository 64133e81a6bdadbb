/*
 * Builds the slots and writes rewards into them; the three lists grow together, so one index means
 * the same slot in each.
 */
#include "game/services/ads/AdRewardSlots.h"

#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

void AdRewardSlots::Build(const UiNode& grid, int slots, const Look& look) {
    for (int slot = 0; slot < slots; ++slot) {
        auto item = grid.Slot("Item" + ToText(slot + 1), look.slot);
        itemsArray.push_back(item);
        drawnObjetIconArry.push_back(GameUi::Icon(item, "Icon", look.icon));
        countLabel.push_back(
            item.Number("Count").FontSize(look.countSize).Anchor(Side::BottomRight, look.countRight, look.countBottom));
    }
}

// The index is not checked here: Show passes only those of built slots.
void AdRewardSlots::Fill(int slot, const Shown& shown) const {
    drawnObjetIconArry[slot]->Show(shown.icon);
    countLabel[slot]->SetText(shown.count);
}
