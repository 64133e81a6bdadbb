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

// A box over an item, with the task level that opens it on a round plate at its lower corner, off the box's strap:
// large, as the box shrinks to half its size and less to fit its cell.
void BuildBoxCover(Ref<SceneObject> root, const char* picture) {
    constexpr float kPlate = 64;
    AddPicture(root, picture);
    const Ref<SceneObject> count = SceneObject::Create("Count", root);
    count->SetLocalPosition({38, -30, 0});
    const Ref<Image> plate = AddPicture(count, "Hud_Round");
    plate->SetSize({kPlate, kPlate});
    plate->SetColor(Color::Hex(0x35467A));
    const Ref<Label> label = SceneObject::Create("Level", count)->AddComponent<Label>();
    label->style.size = 46;
    label->style.outline = Color::Hex(0x1E2850);
    label->SetSize({kPlate, kPlate});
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
