#pragma once

namespace MiniGame::VorivTwo {

// The board's one-off effects (merges, bursts, boxes breaking, items used up) are templates of a picture and a burst
// of particles, which plays each time an effect is shown; these start it again, or stop it and clear what flies.
class VorivEffects {
public:
    static void Play(Ref<SceneObject> effect);
    static void Stop(Ref<SceneObject> effect);
};

} // namespace MiniGame::VorivTwo
