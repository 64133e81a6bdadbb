#include "game/minigame/engine/VorivTwoConsts.h"

namespace MiniGame::VorivTwo {

namespace {

Ref<Image> AddPicture(Ref<SceneObject> object, const char* picture) {
    const Ref<Image> image = object->AddComponent<Image>();
    image->picture = Picture(picture);
    image->SetNativeSize();
    image->ignoresPointer = true;
    return image;
}

// A box over an item, with the task level that opens it.
void BuildBoxCover(Ref<SceneObject> root, const char* picture) {
    AddPicture(root, picture);
    const Ref<SceneObject> count = SceneObject::Create("Count", root);
    count->SetLocalPosition({0, -36, 0});
    const Ref<Label> label = count->AddComponent<Label>();
    label->style.size = 34;
    label->ignoresPointer = true;
    count->SetActive(false);
}

// A clock whose "Fill" shows what is left of the wait, clockwise from the top.
void BuildClock(Ref<SceneObject> root) {
    AddPicture(root, "ItemState_ClockFace");
    const Ref<Image> fill = AddPicture(SceneObject::Create("Fill", root), "ItemState_ClockFill");
    fill->fillKind = Image::FillKind::Radial;
}

} // namespace

REGISTER_TEMPLATE("ItemState_Box1", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box1"); });
REGISTER_TEMPLATE("ItemState_Box2", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box2"); });
REGISTER_TEMPLATE("ItemState_Box3", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box3"); });
REGISTER_TEMPLATE("ItemState_Box1_Branch", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box1"); });
REGISTER_TEMPLATE("ItemState_Box2_Branch", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box2"); });
REGISTER_TEMPLATE("ItemState_Box3_Branch", [](Ref<SceneObject> root) { BuildBoxCover(root, "ItemState_Box3"); });
REGISTER_TEMPLATE("ItemState_Locked_Branch", [](Ref<SceneObject> root) { AddPicture(root, "ItemState_Locked"); });
REGISTER_TEMPLATE(VorivTwoConsts::ItemState_Clock, BuildClock);

} // namespace MiniGame::VorivTwo
