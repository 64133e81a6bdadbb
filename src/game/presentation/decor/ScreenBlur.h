#pragma once

// Blurs the picture of the camera on its object. The last `SetBlurValue` holds for every such camera.
class GaussianBlurEffect : public Component {
public:
    void SetBlurValue(bool on);
    void Update() override;
    void OnDisable() override;

private:
    static inline int DownSampleNum = 2;
    static inline float BlurSpreadSize = 3;
    static inline int BlurIterations = 3;
};

// Shows a blurred still of the screen in the image on its object.
class BlurTextureMaker : public Component {
public:
    void SetBlurValue(bool on);
    Picture Generate() const;
    void Sample();
    Bitmap RenderImage(Bitmap source) const;

    int DownSampleNum = 2;
    int BlurIterations = 3;
};
