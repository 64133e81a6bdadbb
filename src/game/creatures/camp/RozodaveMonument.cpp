/*
 * Lets a monument gather work and replaces it with the next of its chain once the work is done.
 * The first Update calls Init, which sets the work needed and finds the successor; later ones wait
 * for the work component to finish. A tap asks the player to confirm, then sends the available
 * creatures to work on it.
 */
#include "game/creatures/camp/RozodaveMonument.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

REGISTER_COMPONENT(RozodaveMonument);

void Component_OnTapBehavior::CustomCall_TapMonument(Component_OnTapBehavior& tap) {
    tap.GetComponent<RozodaveMonument>()->Tapped();
}

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_TapMonument",
                                                         &Component_OnTapBehavior::CustomCall_TapMonument));

namespace {

constexpr std::array<float, 14> k_workRequiredPerLevel = {0,    10,   100,  200,   400,   1000,  2000,
                                                          3500, 5000, 7500, 10000, 15000, 25000, 50000};

// The item level picks the amount, so level 3 needs 200. A chain position of 14 or more is beyond
// the table: it reports an error and falls back on 50000.
float WorkNeededFor(const MatchObjectDefinition& monument) {
    constexpr int levels = int(k_workRequiredPerLevel.size());
    if (monument.ChainPosition < levels)
        return k_workRequiredPerLevel[std::clamp(monument.ItemLevel, 0, levels - 1)];
    GuiManager::ErrorMessage("Hit the end of the Work Required per Level array in DragonMonument component for "
                             "Monument with chain position: " +
                             ToText(monument.ChainPosition));
    return k_workRequiredPerLevel.back();
}

} // namespace

void RozodaveMonument::Init() {
    // Set before the checks, so Init runs once even if it gives up. An icon or an object without a
    // definition then has no successor, and Update leaves it alone.
    m_initialized = true;
    m_owner = Object()->GetComponent<DrawnObject>();
    m_workComponent = Object()->GetComponent<WorkableOn>();
    if (!m_owner || !m_owner->Definition || m_owner->IsIcon || !m_workComponent)
        return;
    m_workComponent->Init(WorkNeededFor(*m_owner->Definition));
    const int position = m_owner->Definition->ChainPosition;
    const Shared<DiscoveryChain> chain = DiscoveryChain::DiscoveryChains[K_CHAIN_NAME];
    // Positions count from 1 and the array from 0, so the position itself is the index of the next
    // monument. The last in the chain has none.
    if (chain && position > 0 && position < chain->ChainSize)
        m_nextMonumentDef = chain->Chain[position];
}

void RozodaveMonument::Update() {
    if (!m_initialized)
        Init();
    // A successor is only set once owner and work component were found, so both can be used here.
    // Taking it out makes the replacement happen once.
    if (HasNextMonument() && m_workComponent->Done())
        m_owner->DestroyAndReplaceWith(std::exchange(m_nextMonumentDef, nullptr));
}

void RozodaveMonument::Tapped() {
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        ScriptLocalization::Get("Script/Monument_SendAll_Header"),
        ScriptLocalization::Get("Script/Monument_SendAll_Body"),
        ScriptLocalization::Get("Script/Monument_SendAll_Button"), true,
        Bind(this, &RozodaveMonument::Event_SendConfirmed)));
}

void RozodaveMonument::Event_SendConfirmed() {
    Monster::SendAllAvailableToWorkOn(m_owner);
}
