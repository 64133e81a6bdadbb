/*
 * Registers a template for each floating text look at start-up and gives the template name for a
 * currency. RegisterFloatingTexts walks the table of looks and ties each key to BuildFloatingText,
 * which later dresses a new object with the text, its outline and an optional icon. FloatingText
 * asks for these templates by name, so the keys here, the names returned below and those in the
 * header have to agree.
 */
#include "game/presentation/effects/FloatingTextManager.h"

#include "game/core/data/CurrencyID.h"
#include "game/presentation/effects/Legible.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"

namespace {

struct FloatingTextLook {
    const char* key;
    // In world units.
    float size;
    uint32_t fill;
    uint32_t outline;
    // Null means a text without an icon, as for the chain titles.
    const char* icon = nullptr;
};

constexpr FloatingTextLook kFloatingTextLooks[] = {
    {"SceneWorldUITitle_002", 0.46f, 0xB8F56A, 0x2C6417},
    {"SceneWorldUITitle_003", 0.52f, 0x8FE6FF, 0x1D5794},
    {"SceneWorldUITitle_004", 0.58f, 0xFFB3EC, 0x86237E},
    {"SceneWorldUITitle_005", 0.66f, 0xFFE14D, 0xA8480E},
    {"SceneWorldUITitle_023", 0.3f, 0xFFFFFF, 0x3D6FB5},
    {"FloatingTextPro_Emblems1", 0.38f, 0xFFE14D, 0x8A4B0C, "Icon_Coin"},
    {"FloatingTextPro_Stone1", 0.38f, 0xE8EDF5, 0x47506B, "Icon_Stone"},
    {"FloatingTextPro_Premium1", 0.38f, 0xFFC4F4, 0x7A2490, "Icon_Gem"},
    {"FloatingTextPro_Energy1", 0.38f, 0xBFF3FF, 0x1D5794, "Icon_Energy"},
    {"FloatingTextPro_DragonPower_Up", 0.4f, 0xFFC27A, 0x8F2B17, "Icon_Power"},
    {"FloatingTextPro_EngagementEventCurrency", 0.34f, 0xFFF3B0, 0x6B3FA0, "Icon_Points"},
    {"FloatingTextPro_ShoutRed", 0.3f, 0xFF9C8A, 0x4A1020},
    {"FloatingTextPro_ShoutYelloPurple", 0.3f, 0xFFF08A, 0x5B2A86},
    {"FloatingTextPro_InfoNormal_Blue", 0.3f, 0xB5E8FF, 0x1D4A80},
    {"FloatingTextPro_InfoNormal_Green", 0.3f, 0xC4FA86, 0x245A14},
    {"FloatingTextPro_InfoNormal_Red", 0.3f, 0xFFD2C7, 0xA32318},
    {"FloatingTextPro_InfoNormal_White", 0.3f, 0xFFFFFF, 0x3B2A4A},
};

// Keeps an icon just right of a text whose width is known only once it is written.
class IconBesideText : public Component {
public:
    // Runs after the frame's updates and follows each change of the text's width. The gap is 0.6
    // of the text size: at size 0.38 the icon's centre stands 0.228 right of the edge. Being a
    // local position, it scales along with the growing text.
    void LateUpdate() override { Object()->SetLocalPosition({text->LocalRect().max.x + text->style.size * 0.6f, 0}); }

    Ref<WorldText> text;
};

void BuildFloatingText(Ref<SceneObject> root, const FloatingTextLook& look) {
    constexpr const char* kLayer = "Floating Text";
    const auto text = root->AddComponent<WorldText>();
    text->SetSortingLayer(kLayer);
    text->SetColor(Color::Hex(look.fill));
    text->style.size = look.size;
    text->style.outline = Color::Hex(look.outline);
    text->maxWidth = 5;
    // FloatingText looks for this toggler when it writes; localisation keys and info texts cannot
    // be shown without it.
    root->AddComponent<Localization_TextObjectToggler>();
    Legible::KeepReadable(root);
    if (look.icon) {
        const auto icon = SpriteRenderer::Create("Icon", root, look.icon, kLayer)->Object();
        icon->SetLocalScale(look.size * 1.4f);
        // The component needs its `text` before its first LateUpdate, which uses it unchecked.
        icon->AddComponent<IconBesideText>()->text = text;
    }
}

bool RegisterFloatingTexts() {
    for (const FloatingTextLook& look : kFloatingTextLooks)
        Templates::Register(look.key, [&look](Ref<SceneObject> root) { BuildFloatingText(root, look); });
    return true;
}

} // namespace

AT_START_UP(RegisterFloatingTexts());

std::string FloatingTextManager::GetCurrencyFloatingText(CurrencyID currency) {
    switch (currency) {
    case CurrencyID::Emblems: return "FloatingTextPro_Emblems1";
    case CurrencyID::Stone: return "FloatingTextPro_Stone1";
    case CurrencyID::Premium: return "FloatingTextPro_Premium1";
    case CurrencyID::Energy: return "FloatingTextPro_Energy1";
    default:
        // A currency without a case above ends here; FloatingText::Create then refuses the empty
        // name and makes no text.
        GuiManager::ErrorMessage("Could not find a floating text prefab for currency ID: " + EnumName(currency));
        return {};
    }
}
