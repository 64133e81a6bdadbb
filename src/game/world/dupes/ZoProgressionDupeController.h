#pragma once

#include "game/core/patterns/Singleton.h"

class DrawnObject;
class MatchObjectDefinition;

// The parts of a dupe case that the award animates.
class ProgressionDupe : public Component {
public:
    // Completes the template of a case, given its main picture.
    void Dress(Ref<SpriteRenderer> glassPicture);

    Ref<SpriteRenderer> glass;
    Ref<SpriteRenderer> cracks;
    Ref<SceneObject> explosionParent;
    bool isBeingAwarded = false;
};

// After a merge, sometimes offers a duplicate of the new object in a glass case that lasts for a limited time.
class ZoProgressionDupeController : public Singleton<ZoProgressionDupeController> {
public:
    // Raised with a case whose offer is to show, and the name of what lies in it.
    static inline Event<Ref<DrawnObject>, std::string> OnOfferAsked;
    // The shop keeps the record of the cases bought, by their ids; it gives these while statics are initialised.
    static inline bool (*Bought)(const std::string& dupeId) = nullptr;
    static inline void (*RecordBought)(const std::string& dupeId) = nullptr;

    static bool ShouldDupe(Ref<DrawnObject> mainNewObject);
    static bool ShouldDupeDefinitonTest(const Shared<MatchObjectDefinition>& definition);
    // Names the case's timer and its purchase record.
    // The copy comes out when the paid case is tapped.
    static void ReplaceWithPaidCase(Ref<DrawnObject> dupeCase, const Shared<MatchObjectDefinition>& copy);
    static std::string GetDupeId(Ref<DrawnObject> drawnObject);
    static std::string GetPrefabForWidthAndHeight(const Shared<MatchObjectDefinition>& definition, bool purchased);
    // The name of the object in the case.
    static std::string GetLoot(Ref<DrawnObject> dupeCase);
    static void StopTimer(const std::string& timerId);
    static void TestMatchDefinitionCreateCase();

    void CreateCase(Ref<DrawnObject> mainNewObject);
    void OnProgressionDupeCaseCreation(Ref<DrawnObject> dupeCase);
    void OnProgressionDupeCasePurchasedCreation(Ref<DrawnObject> dupeCase);
    void CustomCall_ProgressionDupeDialogOpen(Ref<DrawnObject> dupeCase);
    void CustomCall_ProgressionDupePurchasedTap(Ref<DrawnObject> dupeCase);

private:
    void StartTimer(Ref<DrawnObject> dupeCase);
    void AddListener(Ref<DrawnObject> dupeCase);
    static void ShowTimeLeft(Ref<DrawnObject> dupeCase);
    static void BurstCase(Ref<DrawnObject> dupeCase);
    static void CreateDupeIcon(Ref<DrawnObject> dupeCase);
    static Routine AwardDupe(Ref<DrawnObject> dupeCase);
};
