#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/persistence/sync/ZoSyncAction.h"

// One of the player's cloud documents: how it is made from the live game, and what it gives back in a restore.
class ServerMessage : public virtual Tracked {
public:
    virtual std::string GetMessageName() const = 0;
    // The name the document had in earlier games, read in a restore when none of today's name holds anything.
    virtual std::string GetFormerMessageName() const { return ""; }
    // The document's text among a restore's documents by name: today's name first, then the former one.
    std::string FindIn(const Json& documents) const;

    // With `needNetwork` nothing is sent unless uploads are allowed.
    void SendData(bool needNetwork = true, Action<bool> done = {});
    // For a document that copies what the save set holds: its text as the live game makes it now is sent once the next
    // save of the set, which holds all of that, is on disk, so that the copy never runs ahead of the saves. Asks for
    // that save.
    void SendAfterSave();
    // Reads the document afresh.
    void Request(Action<bool> done = {});
    // Throws for text that is no JSON object.
    virtual void ParseCloudData(const std::string& json);

    // A restore first collects the save files from every document, which throws when one is damaged...
    virtual void OnSync(SyncFiles& /*files*/) const {}
    // ...and, once they are in place, lets each bring back what lies outside them.
    virtual void SaveCloudDataToLocal() {}

    // Subscribes the documents, once in a world, to what the server pushes into the player's "messages" document.
    // Each read and sign-in asks for it; a second subscription would start a second snapshot, which hears every
    // pushed entry again.
    static void InitFireStoreRegisted();

    bool is_SyncData = false;

protected:
    // The document as the live game makes it; null when there is nothing to send.
    virtual Json GetLocalData() { return {}; }
    // What `SendData` writes; null when there is nothing to send. Unless a document says otherwise, its local data.
    virtual Json LocalDataToJson() { return GetLocalData(); }
    // Changes some members of the document, when uploads are allowed.
    void SendUpdate(const std::string& updateId, const Json& members) const;

    Json m_cloudData; // As last read.

private:
    // What LocalDataToJson makes; null, with the failure logged under `tag`, when making it throws.
    Json DocumentToSend(const char* tag);

    // The world whose connection to the server holds the subscription.
    static inline int s_fireStoreRegisteredInWorld = -1;
};

// A document with its one instance, which lasts as long as the world it was made for.
template <class T>
class CloudDocument : public ServerMessage {
public:
    static Ref<T> Instance() { return &WorldInstance<T>(); }
};
