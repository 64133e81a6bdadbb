#pragma once

namespace MiniGame::VorivTwo {

// The board's one-off effects (merges, bursts, boxes breaking, items used up) are templates of a picture and a burst
// of particles, which plays each time an effect is shown; these start it again, or stop it and clear what flies.
class VorivEffects {
public:
    // The picture of that name, when there is one, and the particles of that template, in the board's units.
    static void Build(Ref<SceneObject> root, const std::string& picture, const std::string& particles);
    static void Play(Ref<SceneObject> effect);
    static void Stop(Ref<SceneObject> effect);
};

} // namespace MiniGame::VorivTwo
