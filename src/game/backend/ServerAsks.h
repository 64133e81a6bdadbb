#pragma once

// The calls of server functions that charge, grant, skip or claim there: the server keeps a record of them that the
// game's saves must never lack. Such a call is asked only once the save that holds it, with what the game changed as it
// asked (its charge), is on disk, and it is settled by its id: the server answers an ask that it answered before as it
// answered it then, doing nothing twice, and an ask to settle one (`ask_settle`) that it never heard with a refusal
// that the ask keeps for good. A call that fails on its way is settled so at once; one whose answer never came, as
// after a kill, at the next start. So a kill between the server's record and the save loses nothing and gives nothing
// twice, an ask whose answer is lost never acts later, and an ask that the disk refused never reaches the server.
//
// The asks are kept in the save set (`CampKeys`), by id; each names its function, what was sent and what the game keeps
// for it until its answer (a charge to give back when the server refuses). The feature reads each answer of its
// function: `Answered` finds the ask it settles, and the feature applies the outcome and `Settle`s it in one frame.
class ServerAsks {
public:
    struct Ask {
        std::string id;
        std::string function;
        Json body;
        Json kept;
    };
    // The member of a request and of its answer that carries the ask's id.
    static constexpr const char* kIdMember = "ask_id";

    // Keeps the ask in the set and sends it once the save that holds it, written behind play, is on disk. False, with
    // nothing kept or sent, when no save can hold it now (the saves being read again) or a grant or a spend under way
    // holds the saves back. When the disk refuses that save, the ask is forgotten unsent and `refused` runs, for the
    // caller to give back what it charged; the failed save ends play with its popup.
    static bool Send(const std::string& function, Json body, Json kept = Json::Object(), Action<> refused = {});
    // The open ask that a reply answers, found by the id that the reply brings back. None for a reply that brings none:
    // a call that failed on its way or whose answer was lost, or one that the server refused unheard (the player not
    // signed in there), whose ask stays open until it is settled; such a refusal is asked to settle again later.
    static std::optional<Ask> Answered(const Json& reply);
    // Ends an ask whose outcome the caller applied in this frame: the save at the end of the frame holds both.
    static void Settle(const std::string& id);
    // The asks of the function that the saves hold open, oldest first.
    static std::vector<Ask> Open(const std::string& function);
    // Asks the server to settle every ask that the saves hold open, each by its id, once the player is signed in
    // (`AskOnceSignedIn`); an ask to settle that fails on its way is asked again (`AskAgainLater`). Run once a start
    // has read the saves.
    static void AskAgain();

    // The one way for a start to settle what its saves hold asked and unheard, of any kind, this class's own asks and
    // the claims that keep an ask of their own (a gift code): the server answers only a player who is signed in, so
    // `ask` goes out now when the player is, and otherwise at the sign-in. A kind waits with one ask at a time; a later
    // one replaces it.
    static void AskOnceSignedIn(const std::string& kind, Action<> ask);
    // The call that `ask` made was refused before the server heard it (the player not signed in, the call failed on
    // its way, its answer lost): it is asked again at the next sign-in, or `kAgainAfter` seconds on while the player
    // is signed in, until an answer comes.
    static void AskAgainLater(const std::string& kind, Action<> ask);
    static constexpr float kAgainAfter = 10;
    // The one way for a claim that keeps its ask in a mark of its own (an event's place) to meet a reply that is the
    // server's refusal of a call that it never heard, the player not being signed in there: `ask` is asked again later
    // (`AskAgainLater`) as `kind`. True when the reply was such a refusal, which then says nothing of the claim.
    static bool AskAgainIfUnheard(const std::string& kind, const Json& reply, Action<> ask);
};
