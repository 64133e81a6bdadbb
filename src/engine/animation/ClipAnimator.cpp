/*
 * Plays keyed clips on scene objects, on several tracks at once. Configure fills the clips and
 * skins from JSON, Play and Queue set up a track, and LateUpdate moves the tracks on and poses the
 * objects. BoneAt keeps the pose that an object had when a clip first reached it, and curves are
 * applied to that rest pose, not to the last frame.
 */
#include "engine/animation/ClipAnimator.h"

#include "engine/app/Time.h"
#include "engine/internal/JsonValues.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Keys hold the time in x and the value in y, must be sorted by time and may not be empty. Before
// the first and after the last key, that key's value holds. `next` lies later than `time` and the
// key before it does not, so InverseLerp gets two different times even where keys share one.
float SampleKeys(const std::vector<Vec2>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().y : keys.back().y;
    const Vec2 last = *(next - 1);
    return Math::SmoothStep(last.y, next->y, Math::InverseLerp(last.x, next->x, time));
}

// {"duration": 1, "curves": [{"path": "Wing", "rotation": [[0, 0], [0.5, 20], [1, 0]]}]}
Clip ReadClip(const Json& json) {
    // The index is cast to Clip::Property, so the names must stand in the order of its
    // enumerators.
    constexpr std::array kProperties{"x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha"};
    Clip clip{.duration = json["duration"].AsFloat(1)};
    for (const Json& bone : json["curves"].Items()) {
        for (size_t i = 0; i < kProperties.size(); ++i) {
            Clip::Curve curve{bone["path"].AsString(), static_cast<Clip::Property>(i)};
            for (const Json& key : bone[kProperties[i]].Items())
                curve.keys.push_back(JsonVec2(key));
            if (!curve.keys.empty())
                clip.curves.push_back(std::move(curve));
        }
    }
    return clip;
}

} // namespace

// Replacing the whole track restarts its time and drops a queued clip. An unknown clip leaves the
// track idle.
void ClipAnimator::Play(const std::string& clip, bool loop, int track) {
    m_tracks[track] = {HasClip(clip) ? clip : std::string(), loop};
}

// One clip can wait at a time: a second call replaces the first.
void ClipAnimator::Queue(const std::string& clip, bool loop, int track) {
    Track& playing = m_tracks[track];
    if (playing.clip.empty())
        return Play(clip, loop, track);
    playing.nextClip = clip;
    playing.nextLoops = loop;
}

// The objects keep the pose they have; ResetToRestPose puts them back.
void ClipAnimator::Stop(int track) {
    m_tracks[track] = {};
}

float ClipAnimator::Duration(const std::string& clip) const {
    return HasClip(clip) ? clips.at(clip).duration : 0;
}

std::string ClipAnimator::CurrentClip(int track) const {
    return m_tracks.contains(track) ? m_tracks.at(track).clip : std::string();
}

void ClipAnimator::SetSkin(const Skin& skin) {
    for (const auto& [slot, picture] : skin)
        if (const Ref<SceneObject> object = Object()->Find(slot))
            object->GetOrAddComponent<SpriteRenderer>()->picture = picture;
}

void ClipAnimator::ResetToRestPose() {
    for (const auto& [path, bone] : m_bones) {
        if (!bone.object)
            continue;
        bone.object->SetLocalPosition(bone.position);
        bone.object->SetLocalScale(bone.scale);
        bone.object->SetLocalRotation(bone.rotation);
        if (const Ref<Graphic> graphic = bone.object->GetComponent<Graphic>())
            graphic->SetAlpha(bone.alpha);
    }
}

void ClipAnimator::OnEnable() {
    if (!defaultClip.empty())
        Play(defaultClip, true);
}

void ClipAnimator::LateUpdate() {
    for (auto& [index, track] : m_tracks) {
        const auto clip = clips.find(track.clip);
        if (clip == clips.end())
            continue;
        const float duration = clip->second.duration;
        track.time += Time::Delta() * speed;
        Pose(clip->second, std::min(track.time, duration));
        if (track.time < duration)
            continue;
        // Subtracting keeps the overshoot, so a loop of 1 second at 1.05 goes on from 0.05. A
        // queued clip ends the loop here; with none, a clip that doesn't loop leaves the track
        // idle.
        if (track.loop && track.nextClip.empty())
            track.time -= duration;
        else
            Play(std::string(track.nextClip), track.nextLoops, index);
        // Raised last, so that a handler sees the next clip as current and a clip it plays isn't
        // overwritten by the call above.
        completed.Raise(clip->first);
    }
}

void ClipAnimator::Configure(const Json& settings) {
    for (const auto& [name, clip] : settings["clips"].Members())
        clips[name] = ReadClip(clip);
    for (const auto& [name, skin] : settings["skins"].Members())
        for (const auto& [slot, picture] : skin.Members())
            skins[name][slot] = picture.AsString();
    defaultClip = settings["play"].AsString(defaultClip);
    speed = settings["speed"].AsFloat(speed);
}

const ClipAnimator::Bone& ClipAnimator::BoneAt(const std::string& path) {
    // The rest pose is taken on the first call for a path, before Pose moves the object; taken
    // later, it would include the animation. A path that finds nothing is stored without an object
    // and isn't looked up again.
    const auto [entry, isNew] = m_bones.try_emplace(path);
    const Ref<SceneObject> object = !isNew ? nullptr : path.empty() ? Object() : Object()->Find(path);
    if (object) {
        const Ref<Graphic> graphic = object->GetComponent<Graphic>();
        entry->second = {object, object->LocalPosition(), object->LocalScale(), object->LocalRotation(),
                         graphic ? graphic->Alpha() : 1};
    }
    return entry->second;
}

void ClipAnimator::Pose(const Clip& clip, float time) {
    for (const Clip::Curve& curve : clip.curves) {
        const Bone& bone = BoneAt(curve.path);
        if (!bone.object || curve.keys.empty())
            continue;
        SceneObject& object = *bone.object;
        const float value = SampleKeys(curve.keys, time);
        const Vec3 at = object.LocalPosition();
        const Vec3 scale = object.LocalScale();
        // Position and rotation add to the rest pose, scale and alpha multiply it, so nothing
        // builds up over frames: a rest x of 10 and a value of 3 give 13 however often this runs.
        // X and Y leave the other axes at their current values, so their curves combine.
        switch (curve.property) {
        case Clip::Property::X: object.SetLocalPosition({bone.position.x + value, at.y, at.z}); break;
        case Clip::Property::Y: object.SetLocalPosition({at.x, bone.position.y + value, at.z}); break;
        case Clip::Property::Rotation: object.SetLocalRotation(bone.rotation + value); break;
        case Clip::Property::ScaleX: object.SetLocalScale({bone.scale.x * value, scale.y, scale.z}); break;
        case Clip::Property::ScaleY: object.SetLocalScale({scale.x, bone.scale.y * value, scale.z}); break;
        case Clip::Property::Scale: object.SetLocalScale(bone.scale * value); break;
        case Clip::Property::Alpha:
            if (const Ref<Graphic> graphic = object.GetComponent<Graphic>())
                graphic->SetAlpha(bone.alpha * value);
        }
    }
}
