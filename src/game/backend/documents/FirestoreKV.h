#pragma once

#include "game/core/patterns/Singleton.h"

// A cloud document used as a map of single values.
class FirestoreKV_Base {
public:
    explicit FirestoreKV_Base(std::string collection) : m_collection(std::move(collection)) {}

    // The callback gets a JSON object, an empty one when the document is absent or unreadable.
    void GetAllKeyValue(Action<const Json&> callback) const;
    // Merges the members of a JSON object into the document. The document is a copy of values that the save set holds,
    // so the members wait for the next save of the set to be on disk, which the change that they copy asks for: a kill
    // before that finds neither the set nor the document changed. Until the game may upload (the cloud check of the run
    // has not ended yet), they wait further and go with the next write or when uploads begin.
    void SetKeyValue(const Json& values) const;

    // Sends what waits, once uploads are allowed.
    static void SendPending();
    // Forgets what waits, saved or not: the game is being replaced by the cloud's, which holds the documents' own
    // values.
    static void DropPending();

private:
    std::string m_collection;
};

class FirestoreKV_LimitCard : public FirestoreKV_Base, public SingletonClass<FirestoreKV_LimitCard> {
public:
    FirestoreKV_LimitCard() : FirestoreKV_Base("limit_card") {}
};

class FirestoreKV_InfinityEnergy : public FirestoreKV_Base, public SingletonClass<FirestoreKV_InfinityEnergy> {
public:
    FirestoreKV_InfinityEnergy() : FirestoreKV_Base("infinity_energy") {}
};

// The returned player's keys.
class FirestoreKV_Returned : public FirestoreKV_Base, public SingletonClass<FirestoreKV_Returned> {
public:
    FirestoreKV_Returned() : FirestoreKV_Base("returned_event") {}
};
