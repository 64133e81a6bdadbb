#pragma once

// TODO(seasonal-events): not built yet.

// The progress marker over the island's fog.
class WorldUI_SeasonIsland_Progress : public Component {
public:
    void fogTap() {}
};
