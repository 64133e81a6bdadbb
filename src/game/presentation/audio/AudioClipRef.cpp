/*
 * Turns a stored name into a clip or bundle on first use and caches it, so changing the name after
 * a successful lookup has no effect.
 */
#include "game/presentation/audio/AudioClipRef.h"

#include "game/presentation/audio/AudioManager.h"

AudioClip AudioClipRef::AudioClip() const {
    // A lookup that finds nothing leaves the cache empty, so it runs again on the next call.
    if (!_audioClip && !_clipName.empty())
        _audioClip = AudioManager::GetClipByVariableName(_clipName);
    return _audioClip;
}

bool AudioClipBundleRef::NamesBundle() const {
    return Text::Contains(_clipName, "Bundle");
}

AudioClip AudioClipBundleRef::AudioClip() const {
    if (!_audioClip && !NamesBundle())
        _audioClip = AudioManager::GetClipByVariableName(_clipName);
    return _audioClip;
}

AudioClipList AudioClipBundleRef::AudioBundleClip() const {
    if (!_audioClipBundle && NamesBundle())
        _audioClipBundle = AudioManager::GetBundleByVariableName(_clipName);
    return _audioClipBundle;
}
