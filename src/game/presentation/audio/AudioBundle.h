#pragma once

#include "game/presentation/audio/SoundName.h"

NAMED_ENUM(BundlePlayTypeID, Sequential = 0, Random = 1, BasedOnItemLevel = 2)

// Chooses which clip of a bundle plays next, and remembers how far each sequential bundle has got.
class AudioBundle {
public:
    static AudioClip GetClip(const AudioClipList& clips, BundlePlayTypeID bundlePlayType);
    static AudioClip GetClip(const AudioClipList& clips, BundlePlayTypeID bundlePlayType, int itemLevel);
    static void ResetSequentialPlayIndicesForAllBundles();

private:
    static std::map<std::string, AudioBundle>& Bundles();

    int m_nextIndexForSequentialPlay = 0;
};
