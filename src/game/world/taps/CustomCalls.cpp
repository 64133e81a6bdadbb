/*
 * Turns the hook names found in object definitions into functions. Object hooks are looked up in a
 * fixed table first and then among those that features registered; destroyed hooks come from
 * registration alone. The healer and dupe hooks defined here check that their component or
 * controller exists and then pass the call on.
 */
#include "game/world/taps/CustomCalls.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/land/Component_NeighborHealer.h"
#include "game/world/objects/DrawnObject.h"

namespace {

void DoNothingWith(Ref<DrawnObject>) {}

// Gives null for a dying healer without a word, but reports an error when a living one lacks the
// component. Callers need only test the result.
Ref<Component_NeighborHealer> LivingHealerOf(Ref<DrawnObject> healer) {
    if (healer->IsDying())
        return {};
    const Ref<Component_NeighborHealer> component = healer->GetComponent<Component_NeighborHealer>();
    if (!component)
        GuiManager::ErrorMessage("Neighbor Healer had a meta didn't have a Component_NeighborHealer. " +
                                 healer->ToString());
    return component;
}

// What the features registered; filled while statics are initialised.
template <class Hook>
std::unordered_map<std::string, Hook>& RegisteredHooks() {
    // A static inside the function is built on first use, so features can register from their own
    // static initialisers in whatever order these run. Each hook type gets a separate map, so one
    // name may stand in both.
    static std::unordered_map<std::string, Hook> hooks;
    return hooks;
}

template <class Hook>
Hook FindRegistered(const std::string& name) {
    const auto found = RegisteredHooks<Hook>().find(name);
    return found == RegisteredHooks<Hook>().end() ? nullptr : found->second;
}

} // namespace

bool CustomCalls::RegisterObjectHook(const std::string& name, ObjectHook hook) {
    // Registering a name again replaces the earlier hook.
    RegisteredHooks<ObjectHook>()[name] = hook;
    // The constant result lets a registration serve as the initialiser of a static variable.
    return true;
}

bool CustomCalls::RegisterDestroyedHook(const std::string& name, DestroyedHook hook) {
    RegisteredHooks<DestroyedHook>()[name] = hook;
    return true;
}

CustomCalls::ObjectHook CustomCalls::FindObjectHook(const std::string& name) {
// The macro uses the function's own name as the key, so renaming a function also changes the name
// that tables must use. The two entries written out by hand give a real function that does
// nothing, so these names count as known instead of yielding null.
#define HOOK(function) {#function, &function}
    static const OrderedMap<std::string, ObjectHook> hooks{HOOK(NeighborHealerActivate),
                                                           HOOK(NeighborHealerActivate_Tapped),
                                                           HOOK(Created_ProgressionDupe_Case),
                                                           HOOK(Created_ProgressionDupe_Case_Purchased),
                                                           {"Created_PlayFireworks_1", &DoNothingWith},
                                                           {"Created_Home", &DoNothingWith}};
#undef HOOK
    // The fixed table wins: a hook registered under one of its names is never reached.
    if (const ObjectHook hook = hooks.Get(name))
        return hook;
    return FindRegistered<ObjectHook>(name);
}

CustomCalls::DestroyedHook CustomCalls::FindDestroyedHook(const std::string& name) {
    return FindRegistered<DestroyedHook>(name);
}

void CustomCalls::NeighborHealerActivate(Ref<DrawnObject> healer) {
    if (const Ref<Component_NeighborHealer> component = LivingHealerOf(healer))
        component->NeighborWasHealed();
}

void CustomCalls::NeighborHealerActivate_Tapped(Ref<DrawnObject> healer) {
    if (const Ref<Component_NeighborHealer> component = LivingHealerOf(healer))
        component->Tapped();
}

void CustomCalls::Created_ProgressionDupe_Case(Ref<DrawnObject> obj) {
    // The controller may not exist when an object is created; the hook then does nothing.
    if (const Ref<ZoProgressionDupeController> dupes = ZoProgressionDupeController::Instance())
        dupes->OnProgressionDupeCaseCreation(obj);
}

void CustomCalls::Created_ProgressionDupe_Case_Purchased(Ref<DrawnObject> obj) {
    if (const Ref<ZoProgressionDupeController> dupes = ZoProgressionDupeController::Instance())
        dupes->OnProgressionDupeCasePurchasedCreation(obj);
}
