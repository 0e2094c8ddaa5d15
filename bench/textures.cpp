// The animated textures' frames: one game tick computes all five (fire,
// still and flowing water, still and flowing lava), 256 cells each and 320
// for the fire, with no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "client/renderer/texture/FireTexture.h"
#include "client/renderer/texture/LavaSideTexture.h"
#include "client/renderer/texture/LavaTexture.h"
#include "client/renderer/texture/TextureTesselator.h"
#include "client/renderer/texture/WaterSideTexture.h"
#include "client/renderer/texture/WaterTexture.h"
#include "math/Mth.h"

namespace {

void BM_AnimatedTexturesTick(benchmark::State& state) {
    Mth::init();
    const TextureUVCoordinateSet uv(0, 0, 0.0625f, 0.0625f, 256, 256);
    std::vector<std::unique_ptr<DynamicTexture>> textures;
    textures.push_back(std::make_unique<FireTexture>(uv));
    textures.push_back(std::make_unique<WaterTexture>(uv, uv));
    textures.push_back(std::make_unique<WaterSideTexture>(uv));
    textures.push_back(std::make_unique<LavaTexture>(uv));
    textures.push_back(std::make_unique<LavaSideTexture>(uv));
    for (auto _ : state) {
        for (auto& t : textures) t->tick();
        benchmark::DoNotOptimize(textures[0]->getPixels()[0]);
    }
}
BENCHMARK(BM_AnimatedTexturesTick);

// The faces of a 16 x 16 item picture with a clear border and a hole.
void BM_ExtrusionFaces(benchmark::State& state) {
    TextureData image;
    image.width = image.height = 16;
    image.pixels = ImageData::allocate(16 * 16 * 4);
    for (int y = 1; y < 15; y++)
        for (int x = 1; x < 15; x++) image.pixels[(y * 16 + x) * 4 + 3] = (x - 8) * (x - 8) + (y - 8) * (y - 8) > 9 ? 255 : 0;
    TextureTesselator extrusion(&image, 0, 0, 15, 15, Vec3(0, 1, 0), Color4(0, 0, 0, 0), Color4(1, 1, 1, 1));
    for (auto _ : state) {
        int faces = 0;
        extrusion.forEachFace([&](const TextureTesselator::Face&) { faces++; });
        benchmark::DoNotOptimize(faces);
    }
}
BENCHMARK(BM_ExtrusionFaces);

}  // namespace
