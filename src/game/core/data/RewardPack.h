#pragma once

// A reward as the publisher's services describe it. Its text form is "name,count[,source[,target]]".
class RewardPack {
public:
    RewardPack() = default;
    RewardPack(std::string name, int num, std::string source = "", std::string target = "")
        : Name(std::move(name)), Num(num), _source(std::move(source)), _target(std::move(target)) {}

    static RewardPack ToReward(const std::string& rewardStr);
    static std::optional<RewardPack> JObjectToPack(const Json& object);
    static Json PackToJObject(const RewardPack& pack);
    std::string ToString() const;

    bool IsValid() const { return !Name.empty() && Num > 0; }
    // The reward's own value, or else its container's.
    const std::string& Source() const { return _source.empty() ? _sourceInContainer : _source; }
    const std::string& Target() const { return _target.empty() ? _targetInContainer : _target; }
    void SetSourceAndTarget(const std::string& source, const std::string& target, bool belongToContainer);

    std::string Name;
    int Num = 0;

private:
    std::string _sourceInContainer, _source, _targetInContainer, _target;
};

// A list of rewards with a source and target that its members inherit. Its text form is "source,target:a;b".
class RewardPackContainer {
public:
    explicit RewardPackContainer(std::string source = "", std::string target = "")
        : Source(std::move(source)), Target(std::move(target)) {}

    static RewardPackContainer ToContainer(const std::string& rewardStr);
    static std::optional<RewardPackContainer> JArrayToContainer(const Json& array,
                                                                const std::string& containerSource = "",
                                                                const std::string& containerTarget = "");
    static Json ContainerToJArray(const RewardPackContainer& container);
    std::string ToString() const;

    int Count() const { return static_cast<int>(Rewards.size()); }
    void SetSourceAndTarget(const std::string& source, const std::string& target);
    // An invalid reward is ignored.
    void AddReward(RewardPack reward);

    std::vector<RewardPack> Rewards;
    std::string Source;
    std::string Target;
};
