#pragma once

class DrawnObject;
class Effect_TumlinsTree;
class TumlinsTowerEffect;

// The handles to the scenery around the camp, on the root of the template "HomeAreaRoot".
class HomeDecorations : public Component {
public:
    Ref<SceneObject> HomeAreaDecoration;
    Ref<SceneObject> Land_P3AreaDecoration;
    Ref<SceneObject> hideDecorationRoot;
    Ref<SceneObject> OldShowLandTF;
    Ref<SceneObject> NewPremiumLandTF;
    Ref<SpriteRenderer> leagueTree;
    Ref<SceneObject> leagueLock;
    Ref<Effect_TumlinsTree> tumlinsTreeEffect;
    Ref<SceneObject> icon_TumlinsTree_Lock;
    Ref<DrawnObject> tumlinsTreeDrawnObject;
    Ref<SceneObject> tumlinsTree_Arrow;
    Ref<TumlinsTowerEffect> tumlinsTowerEffect;
    Ref<SceneObject> organize_PropsObj;
};
