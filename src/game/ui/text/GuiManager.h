#pragma once

// The error report of the whole game, and conversions between screen, world and widget coordinates.
class GuiManager {
public:
    // These go to the error log and show nothing on screen.
    static void ErrorMessage(const std::string& message);
    static void ErrorMessage(const std::string& message, bool showTrace);
    static void ErrorMessage(const std::exception& e);
    static void ErrorMessage(const std::exception& e, const std::string& message);
    static void Message(const std::string& /*message*/) {}
    static bool IsErrorPopupEnabled() { return false; }

    static Ref<SceneObject> UIRoot();
    static Ref<Camera> UICamera();
    static Ref<Camera> RootUICamera() { return UICamera(); }
    static bool Aspect16x9();
    static bool Aspect4x3();
    static float DPI();

    static Rect GetScreenSpaceRectByRatio(float ratioStartX, float ratioStartY, float ratioEndX, float ratioEndY);
    static Rect GetWorldSpaceRectOfScreenByRatio(float ratioStartX, float ratioStartY, float ratioEndX,
                                                 float ratioEndY);
    static Rect GetScreenSpaceRectOfSize(int pixelWidth, int pixelHeight);
    static Vec3 GetScreenCenterInScreenSpace();
    static Vec3 GetScreenCenterInWorldSpace();
    static Vec3 GetWorldPositionOfGUI(Ref<SceneObject> guiObject);
    static Vec3 GetScreenPositionOfWorld(Vec3 worldPosition);
    static Vec3 GetUIParticleWorldSpacePositionOfGUI(Ref<SceneObject> guiObject);
    static float GuiPixelsToScreenPixels(int guiPixels);
    static void StretchBackdropSpriteAcrossScreen(Ref<Widget> backdrop, Ref<SceneObject> transformToAnchorTo);

    // One step of a label counting toward a target. False once it has arrived.
    static bool UpdateUINumberIncrementally(Ref<Label> numberLabel, int targetAmount,
                                            const std::string& nameOfLabelDebug,
                                            int numberOfSteps = k_numUINumberSteps);
    static bool UpdateUINumberIncrementally(Ref<Label> numberLabel, int targetAmount,
                                            const std::string& nameOfLabelDebug, bool decreaseStepsForNegativeDeltas);
    static void SwapToBonusPointSoundAndVFX() { s_currentlyTickingBonusPoints = true; }

    // Width over height from which the screen counts as 16:9 rather than 4:3.
    static constexpr float k_aspectCutoffFor16x9 = 1.6777778f;
    static inline const Vec3 k_Kivo_UIRootScale{0.00185f, 0.00185f, 1};
    static constexpr const char* k_SortingLayer_UI = "Screen UI";
    static constexpr const char* k_SortingLayer_Default = "Default";
    static constexpr int k_numUINumberSteps = 25;
    static constexpr int k_numUINumberStepsForNegativeDeltas = 2;
    static inline bool s_currentlyTickingBonusPoints = false;
};
