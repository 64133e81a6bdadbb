#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/time/Timer.h"

#include <chrono>
#include <deque>

class Label;

// Slows the game down to a target frame rate with busy work, and adds lag spikes, to show how a slow device plays.
class LowFramerateSimulator : public Component {
public:
    static constexpr int K_LIST_SIZE = 10;
    static constexpr int K_LOOP_DELTA = 10000;
    static constexpr float K_ALLOWED_VARIANCE = 0.03f;

    float m_targetFPS = 5;
    float m_lagSpikeEveryNSeconds = 0;
    Ref<Label> m_labelTarget;
    Ref<Label> m_labelFPSAvg;
    Ref<Label> m_labelTimeWasterLoops;

    float TargetFrameTime() const { return 1 / m_targetFPS; }
    bool UseLagSpikes() const { return m_lagSpikeEveryNSeconds > 0; }
    float CurrentFrameRate() const { return m_currentFrameRate; }
    float AverageFrameRate() const { return m_averageFrameRate; }
    int NumWasterLoops() const { return m_numWasterLoops; }

    void Update() override;
    // One frame of the given length: measures it, adjusts the busy work and runs it.
    void Step(float frameTime);

private:
    void WasteTime(int loops);

    std::deque<float> m_recentFrameTimes;
    float m_currentFrameRate = 60;
    float m_averageFrameRate = 60;
    Timer m_spikeTimer{0.0f};
    int m_numWasterLoops = 0;
};

// Loads scenes one after another on N, or `GoToNextScene`, and shows how long each load took.
class PerfTest_LoadScene : public Component {
public:
    std::vector<std::string> _sceneList;
    std::string _textStopwatchLabel;
    std::string _textStopwatch;
    std::string _textButton;

    static std::string ShortName(const std::string& scene);
    void GoToNextScene() { _goToNextScene = true; }

    void OnStart() override;
    void Update() override;

private:
    std::string NextSceneName() const;

    int _sceneIndex = -1;
    bool _goToNextScene = false;
    bool _didLoadNextScene = false;
    std::chrono::steady_clock::time_point _stopwatch;
};

// Freezes the game, hides the HUD buttons that do not belong in a store's pictures, takes the set of pictures, and then
// puts everything back and removes itself.
class ScreenshotSetCapture : public Component {
public:
    void OnStart() override;
    void Update() override;

    // Where the pictures go: "screenshots" in the data folder.
    static std::filesystem::path Folder();

private:
    Routine TakeAllScreenshots();

    int step = 0;
    bool m_taking = false;
    bool m_unhideDiscovery = false;
    bool m_unhideDiscuss = false;
    bool m_unhideScrollLock = false;
};

// A developer's note on a scene object, with an XML form.
class Note : public Component {
public:
    bool expanded = true;
    float height = 45;
    std::string iconPath;
    bool iconLoaded = false;
    bool isPrefab = false;
    bool lockHeight = false;
    float managerHeight = 45;
    Vec2 managerScrollPos;
    float maxHeight = 800;
    Vec2 scrollPos;
    std::vector<std::string> tags;
    std::string tagsStr;
    std::string text;
    bool wordWrap = false;

    std::string title() const;
    int instanceID();
    Xml GetNode() const;
    void SetNode(const Xml& node);

private:
    int _instanceID = INT32_MIN;
};

// Snaps an object to the middle of a tile, or to a tile corner, of the skewed world grid.
class StagingTool_CenterOnGridScript : public Component {
public:
    static constexpr float A = 1.2021070f;
    static constexpr float B = -0.49975f;
    static constexpr float C = 0.261094f;
    static constexpr float D = 0.60745f;
    static constexpr float AD_minus_BC = 0.8607016f;

    int m_tilesWide = 1;
    int m_tilesDeep = 1;

    void OnStart() override;
    void SnapToGrid();
    // One grid coordinate, snapped to a tile's middle for an odd count of tiles, or to a whole number for an even one.
    static float Snap(float gridCoordinate, int tiles);
};

// Sets an object's depth from its height on the world map.
class WorldMap_PlaceZ : public Component {
public:
    static constexpr RangeF K_YRANGE{18, 25};
    static constexpr RangeF K_ZRANGE{0, 1};

    bool InvertSort = false;
    float AdditionalZPush = 0;

    void OnStart() override;
    void Update() override;
};

// Removes the listed components when it starts, and then itself.
class EditorComponentDisabler : public Component {
public:
    std::vector<Ref<Component>> m_componentsToDisable;

    void OnStart() override;
};
