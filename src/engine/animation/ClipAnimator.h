#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

// Keyed motion of the objects below an animator, relative to the pose in which they were built.
struct Clip {
    // X, Y and Rotation are added to the rest pose; the others multiply it.
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha };

    struct Curve {
        // The bone; empty for the animator's own object.
        std::string path;
        Property property = Property::X;
        // (time, value), in order of time; joined smoothly.
        std::vector<Vec2> keys;
    };

    float duration = 1;
    std::vector<Curve> curves;
};

// The picture of each slot. A slot is a descendant with a SpriteRenderer, by name.
using Skin = std::map<std::string, Picture>;

// Skeletal animation: named clips on numbered tracks, over a tree of sprites or widgets. Higher tracks win.
class ClipAnimator : public Component {
public:
    std::map<std::string, Clip> clips;
    std::map<std::string, Skin> skins;
    // Loops on track 0 whenever the animator is enabled.
    std::string defaultClip;
    float speed = 1;
    // Raised with the clip's name at the end of each round.
    Event<const std::string&> completed;

    // An unknown clip empties the track.
    void Play(const std::string& clip, bool loop = false, int track = 0);
    // Plays the clip when the track's present round ends.
    void Queue(const std::string& clip, bool loop = false, int track = 0);
    void Stop(int track = 0);
    void Advance(float seconds, int track = 0) { m_tracks[track].time += seconds; }
    bool HasClip(const std::string& clip) const { return clips.contains(clip); }
    // 0 for an unknown clip.
    float Duration(const std::string& clip) const;
    // Empty when the track is.
    std::string CurrentClip(int track = 0) const;

    void SetSkin(const Skin& skin);
    void ResetToRestPose();

    void OnEnable() override;
    void LateUpdate() override;
    void Configure(const Json& settings) override;

private:
    struct Track {
        std::string clip;
        bool loop = false;
        float time = 0;
        std::string nextClip;
        bool nextLoops = false;
    };

    struct Bone {
        Ref<SceneObject> object;
        Vec3 position;
        Vec3 scale;
        float rotation = 0;
        float alpha = 1;
    };

    const Bone& BoneAt(const std::string& path);
    void Pose(const Clip& clip, float time);

    std::map<int, Track> m_tracks;
    std::map<std::string, Bone> m_bones;
};
