#include "game/creatures/camp/Component_FirstDragonAnimation.h"

void Component_FirstDragonAnimation::Show(Action<> completion) {
    callback = std::move(completion);
    Object()->SetActive(true);
}

void Component_FirstDragonAnimation::OnAnimationOver() {
    Object()->SetActive(false);
    std::exchange(callback, {})();
}
