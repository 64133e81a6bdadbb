/*
 * Blurs in two ways: by setting a blur radius on a camera, or by filtering a screenshot on the CPU
 * and showing it in an image. The camera effect recomputes its radius on each update from settings
 * shared by its instances. The still is shrunk once and then smoothed by repeated box filters,
 * which together come close to a Gaussian blur; it stays as it is until the next sample.
 */
#include "game/presentation/decor/ScreenBlur.h"

namespace {

// Each pixel becomes the mean of a square of `taps` by `taps` source pixels; the squares lie `stride` apart.
Bitmap BoxFiltered(const Bitmap& source, int taps, int stride) {
    Bitmap result{std::max(source.width / stride, 1), std::max(source.height / stride, 1), {}};
    result.rgba.reserve(static_cast<size_t>(result.width) * result.height * 4);
    // Centres the square on the pixel: 3 taps at stride 1 reach back 1, while 2 taps at stride 2
    // reach back 0 and tile the source.
    const int reachBack = (taps - stride) / 2;
    const auto mean = [&](int x, int y, int channel) {
        int sum = 0;
        for (int tap = 0; tap < taps * taps; ++tap) {
            // Clamping repeats the border pixels: at x = 0, three taps read columns 0, 0 and 1.
            const size_t column = Math::Clamp(x * stride + tap % taps - reachBack, 0, source.width - 1);
            const size_t row = Math::Clamp(y * stride + tap / taps - reachBack, 0, source.height - 1);
            sum += source.rgba[(row * source.width + column) * 4 + channel];
        }
        return static_cast<uint8_t>(sum / (taps * taps));
    };
    for (int pixel = 0; pixel < result.width * result.height; ++pixel)
        for (int channel = 0; channel < 4; ++channel)
            result.rgba.push_back(mean(pixel % result.width, pixel / result.width, channel));
    return result;
}

} // namespace

void GaussianBlurEffect::SetBlurValue(bool on) {
    SetEnabled(on);
    DownSampleNum = 0;
    BlurSpreadSize = on ? 5 : 0;
    BlurIterations = on ? 4 : 0;
}

// The passes widen by a pixel each, and the radii of successive blurs add up as squares.
void GaussianBlurEffect::Update() {
    float variance = 0;
    // When switched on, the radii are 5, 6, 7 and 8, so the variance is 25 + 36 + 49 + 64 = 174
    // and the blur about 13.2. Without passes it is 0.
    for (int pass = 0; pass < BlurIterations; ++pass)
        variance += std::pow(BlurSpreadSize + static_cast<float>(pass << DownSampleNum), 2.f);
    if (const auto camera = GetComponent<Camera>())
        camera->blur = std::sqrt(variance);
}

// The camera keeps the last radius written to it, so it has to be cleared here.
void GaussianBlurEffect::OnDisable() {
    if (const auto camera = GetComponent<Camera>())
        camera->blur = 0;
}

void BlurTextureMaker::SetBlurValue(bool on) {
    SetEnabled(on);
    // Both settings must be in place before Generate(), which filters with them.
    DownSampleNum = on ? 1 : 0;
    BlurIterations = on ? 4 : 0;
    const auto image = GetComponent<Image>();
    image->picture = on ? Generate() : Picture();
    image->SetEnabled(on);
}

Picture BlurTextureMaker::Generate() const {
    return Picture::FromBitmap("BlurredScreen", RenderImage(TakeScreenshot()));
}

void BlurTextureMaker::Sample() {
    GetComponent<Image>()->picture = Generate();
}

Bitmap BlurTextureMaker::RenderImage(Bitmap source) const {
    // An empty bitmap has no pixel to clamp to, so it goes back unfiltered.
    if (source.rgba.empty())
        return source;
    // With DownSampleNum at 1, a screen of 1920 by 1080 becomes 960 by 540. Four passes then reach
    // 4 small pixels, about 8 of the screen, to each side.
    source = BoxFiltered(source, 1 << DownSampleNum, 1 << DownSampleNum);
    for (int pass = 0; pass < BlurIterations; ++pass)
        source = BoxFiltered(source, 3, 1);
    return source;
}
