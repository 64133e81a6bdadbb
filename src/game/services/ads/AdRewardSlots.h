#pragma once

#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;

// The row of reward slots in which an ad's offer shows what it pays: a slot holds an object's icon with its count in
// the lower right corner, and the slots beyond the offer's rewards are hidden.
struct AdRewardSlots {
    // The slot's and icon's sides, the count's font size and its distance from the slot's right and lower edges.
    struct Look {
        float slot;
        float icon;
        float countSize;
        float countRight;
        float countBottom;
    };
    // What a slot shows of a reward: the icon's object and the count's text.
    struct Shown {
        std::string icon;
        std::string count;
    };

    std::vector<Ref<SceneObject>> itemsArray;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> drawnObjetIconArry;
    std::vector<Ref<Label>> countLabel;

    // Adds `slots` slots, named "Item1" onwards, to the grid.
    void Build(const UiNode& grid, int slots, const Look& look);
    // Fills the first slots with the rewards, each as `show` gives it a Shown, and hides the others.
    template <class Reward, class ShowReward>
    void Show(const std::vector<Reward>& rewards, ShowReward show) const {
        for (int slot = 0; slot < Lists::Count(itemsArray); ++slot) {
            const bool shown = slot < Lists::Count(rewards);
            itemsArray[slot]->SetActive(shown);
            if (shown)
                Fill(slot, show(rewards[slot]));
        }
    }

private:
    void Fill(int slot, const Shown& shown) const;
};
