#pragma once

class DrawnObject;
class ZoUserModel;

// Friend gifts as a loot orb, and whether a user may be blocked or reported.
class ZoFriendUtils {
public:
    // One orb with an object per defined name, in order, dropped into the current level; none when no name is
    // defined. Undefined names are reported and skipped.
    static Ref<DrawnObject> DropGiftsInCamp(const std::vector<std::string>& giftIds);
    // True for a friend of a real player who is not blocked yet, while reporting is switched on. Opens nothing.
    static bool ShowBlockOrReportUser(const Shared<ZoUserModel>& userModel, const std::function<void()>& onBlockAction);
    // Blocks that friend in memory when run; does nothing for any other user.
    static std::function<void()> GetDefaultBlockAction(const Shared<ZoUserModel>& userModel);
};
