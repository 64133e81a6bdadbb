/*
 * Picks one clip from a bundle in order, at random or by item level. Only playing in order needs
 * memory, which sits in one map keyed by bundle name, so lists with the same name share a
 * position.
 */
#include "game/presentation/audio/AudioBundle.h"

#include "game/core/globals/GlobalValues.h"
#include "game/ui/text/GuiManager.h"

std::map<std::string, AudioBundle>& AudioBundle::Bundles() {
    static std::map<std::string, AudioBundle> s_bundles;
    return s_bundles;
}

AudioClip AudioBundle::GetClip(const AudioClipList& clips, BundlePlayTypeID bundlePlayType) {
    if (bundlePlayType == BundlePlayTypeID::BasedOnItemLevel)
        GuiManager::ErrorMessage("Trying to play bundle based on item level, but no item level was passed in. Use the "
                                 "AudioBundle.GetClip() that takes an int as an item level");
    return GetClip(clips, bundlePlayType, 1);
}

AudioClip AudioBundle::GetClip(const AudioClipList& clips, BundlePlayTypeID bundlePlayType, int itemLevel) {
    if (!clips)
        return {};
    switch (bundlePlayType) {
    case BundlePlayTypeID::Sequential: {
        // With three clips, successive calls give 0, 1, 2, 0: exchange stores the following index
        // and returns the old one.
        int& next = Bundles()[clips.Name()].m_nextIndexForSequentialPlay;
        return clips[std::exchange(next, (next + 1) % clips.Count())];
    }
    case BundlePlayTypeID::Random: return clips[GlobalValues::DecorRandomInt(0, clips.Count() - 1)];
    // Levels below 1 count as 1, and high levels wrap: with three clips, level 4 gives (4 - 1) % 3
    // = 0.
    case BundlePlayTypeID::BasedOnItemLevel: return clips[(std::max(itemLevel, 1) - 1) % clips.Count()];
    }
    GuiManager::ErrorMessage("Unimplemented BundlePlayTypeID in AudioBundle.GetClip(): " + EnumName(bundlePlayType));
    return clips[0];
}

void AudioBundle::ResetSequentialPlayIndicesForAllBundles() {
    Bundles().clear();
}
