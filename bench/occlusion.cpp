#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/OcclusionBuffer.h"

// One frame's occlusion test on the CPU: rolling ground and a ridge as boxes
// of 4 × 4 columns, filled nearest first, and the 16-block sections of the
// view tested against them, from an eye 18 blocks over the valley floor.
namespace {

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

void perspective(float* projection, float* modelView) {
    const float f = 1.0f / std::tan(70.0f * 3.14159265f / 360.0f), aspect = 854.0f / 480.0f, n = 0.05f, far = 96.0f;
    for (int i = 0; i < 16; ++i) projection[i] = modelView[i] = 0.0f;
    projection[0] = f / aspect;
    projection[5] = f;
    projection[10] = (far + n) / (n - far);
    projection[11] = -1.0f;
    projection[14] = 2.0f * far * n / (n - far);
    for (int i = 0; i < 4; ++i) modelView[5 * i] = 1.0f;
}

void BM_OcclusionFrame(benchmark::State& state) {
    float projection[16], modelView[16];
    perspective(projection, modelView);
    Frustum view;
    view.calculateFrom(projection, modelView);
    // The eye at the origin, looking along -z; the ground 18 below, rising
    // to a ridge over the eye's height 12 to 20 blocks ahead.
    std::vector<Box> occluders, sections;
    for (int d = 0; d < 64; d += 4) {
        for (int x = -d - 8; x < d + 8; x += 4) {
            const float ridge = d >= 12 && d < 20 ? 22.0f : 0.0f;
            const float top = -18.0f + ridge + 3.0f * std::sin(static_cast<float>(x) * 0.11f) * std::cos(d * 0.07f);
            const float z = -static_cast<float>(d) - 4.0f;
            occluders.push_back({static_cast<float>(x), top - 8.0f, z, static_cast<float>(x + 4), top, z + 4.0f});
        }
    }
    for (int d = 0; d < 64; d += 16)
        for (int x = -d - 16; x < d + 16; x += 16)
            sections.push_back({static_cast<float>(x), -20.0f, -static_cast<float>(d) - 16.0f,
                                static_cast<float>(x + 16), -4.0f, -static_cast<float>(d)});
    OcclusionBuffer buffer;
    int hidden = 0;
    for (auto _ : state) {
        buffer.begin(view.clip);
        hidden = 0;
        for (const Box& b : occluders) buffer.addOccluder(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1);
        for (const Box& b : sections) hidden += buffer.isHidden(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1) ? 1 : 0;
        benchmark::DoNotOptimize(hidden);
    }
    state.counters["occluders"] = static_cast<double>(occluders.size());
    state.counters["sections"] = static_cast<double>(sections.size());
    state.counters["hidden"] = hidden;
}
BENCHMARK(BM_OcclusionFrame)->Unit(benchmark::kMicrosecond);

} // namespace
