#pragma once

// The main league window as the league's rules see it: what they ask of it as it next opens.
class LeagueWindow {
public:
    virtual ~LeagueWindow() = default;
    // A line across the top of the window, for a few seconds.
    virtual void ShowTopTip(const std::string& titleTerm, const std::string& bodyTerm) = 0;
};
