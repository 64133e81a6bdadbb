#pragma once

// One switch of the settings panel: where its value lives, and what a change sets off.
struct SettingOption {
    static const std::vector<SettingOption>& All();

    std::string name;
    std::string term;
    std::string helpTerm; // empty when the name says enough
    std::function<bool()> isOn;
    Action<bool> set;
    std::function<bool()> isOffered = [] { return true; };
};
