#pragma once

#include "game/presentation/audio/SoundName.h"

// A clip named in a table. An unknown name plays nothing.
class AudioClipRef {
public:
    AudioClipRef() = default;
    explicit AudioClipRef(std::string clipName) : _clipName(std::move(clipName)) {}

    ::AudioClip AudioClip() const;

    std::string _clipName;

private:
    mutable ::AudioClip _audioClip;
};

// A clip or a bundle named in a table. A name that contains "Bundle" is a bundle; any other is a clip.
class AudioClipBundleRef {
public:
    AudioClipBundleRef() = default;
    explicit AudioClipBundleRef(std::string clipName) : _clipName(std::move(clipName)) {}

    ::AudioClip AudioClip() const;
    AudioClipList AudioBundleClip() const;

    std::string _clipName;

private:
    bool NamesBundle() const;

    mutable ::AudioClip _audioClip;
    mutable AudioClipList _audioClipBundle;
};
