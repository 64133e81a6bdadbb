#pragma once

class Component_Kivo_DrawnObjectIcon;
class MonsterDefinition;

// Lets the player pick a picture for a kind of creature from the device's album or camera.
class Component_UploadLocalPic : public Component {
public:
    static void Build(PanelBuilder<Component_UploadLocalPic>& ui);
    // The picture is empty when the file cannot be read.
    static void LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback);

    void SetMonsterDef(const Shared<MonsterDefinition>& def);
    void GetImage(const std::string& fileName);
    void Close() { Object()->SetActive(false); }

private:
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Shared<MonsterDefinition> monsterDef;
};
