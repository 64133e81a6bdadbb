#pragma once

class DrawnObject;
class MatchObjectDefinition;

// The kinds of a chain that the player has met in play and not yet unlocked in the discovery book. The book, its
// banner and the HUD's button show them and hear of each new one through the events here.
class ItemDiscoveries {
public:
    static void TryItemDiscovered(Ref<DrawnObject> obj);
    // A kind that stood on the board from the start, which no creation announced, is met when the player merges it. It
    // waits in the book with the rest, without a banner of its own beside that of what the merge made.
    static void MeetMergedKind(const Shared<MatchObjectDefinition>& type);
    static void AddToNewDiscoveryList(const Shared<MatchObjectDefinition>& def);
    // The gems that unlocking a kind of the list pays (`Purchases::ClaimDiscovery`).
    static constexpr int k_gemsForDiscovery = 2;

    // Types met in play whose cards have not been unlocked yet, in order of discovery.
    static inline std::vector<Shared<MatchObjectDefinition>> NewDiscoveryList;

    // Raised, in the turn that the tips give it, with the object found and the banner's text.
    static inline Event<Ref<DrawnObject>, std::string> OnBannerDue;
    // Raised as an object found on the board has joined the list.
    static inline Event<> OnFound;
    // Raised as a kind joins the list, found or restored.
    static inline Event<> OnListGrown;
};
