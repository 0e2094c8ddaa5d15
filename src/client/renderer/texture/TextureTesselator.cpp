/*
 * Walks a rectangle of image pixels and produces the outer faces of the body they extrude to.
 * forEachFace is the core: it derives lit from the light vector, fills one Face after another and
 * passes each to a visitor. writeTo supplies a visitor that feeds a Tesselator, and tesselate runs
 * that on the shared instance and ends the batch. isLit therefore describes the most recent walk,
 * not the constructor's arguments.
 */
#include "client/renderer/texture/TextureTesselator.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "client/renderer/Tesselator.h"

namespace {

// C++ remainders keep the dividend's sign: -1 % 16 is -1, which is lifted to 15. size must not be
// 0.
int wrap(int value, int size) {
    const int m = value % size;
    return m < 0 ? m + size : m;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

TextureTesselator::TextureTesselator(TextureData* picture, int firstX, int firstY, int lastX, int lastY, Vec3 lightDir,
                                     Color4 baseColour, Color4 tintColour)
    : x0(firstX), y0(firstY), x1(lastX), y1(lastY), light(lightDir), base(baseColour), tint(tintColour), image(picture) {}

const unsigned char* TextureTesselator::pixelAt(int x, int y) const {
    // Assumes tightly packed rows of four bytes per pixel, alpha last; the cast makes the whole
    // offset a size_t computation.
    return image->pixels.get() + (static_cast<size_t>(wrap(y, image->height)) * image->width + wrap(x, image->width)) * 4;
}

bool TextureTesselator::solid(int x, int y) const { return pixelAt(x, y)[3] >= SOLID_ALPHA; }

void TextureTesselator::shade(Face& face, int sx, int sy, int tx, int ty) const {
    const unsigned char* p = pixelAt(sx, sy);
    if (lit) {
        // For a light of length 1, d is 0 when the normal opposes it, 1 at right angles and 2 when
        // aligned, so 0.5 * d adds between 0 and 1 to the base before clamping.
        const float d = face.normal.x * light.x + face.normal.y * light.y + face.normal.z * light.z + 1.0f;
        const float r = clamp01(base.r + 0.5f * d), g = clamp01(base.g + 0.5f * d), b = clamp01(base.b + 0.5f * d);
        face.colour = Color4(tint.r * r * p[0] / 255.0f, tint.g * g * p[1] / 255.0f, tint.b * b * p[2] / 255.0f,
                             tint.a * p[3] / 255.0f);
        // A lit face needs no texture coordinate: the pixel is already multiplied into its colour.
        face.u = face.v = 0.0f;
        return;
    }
    face.colour = Color4();
    // The half texel aims at the texel's centre: tx 3 in a width of 16 gives 3.5 / 16 = 0.21875.
    face.u = (static_cast<float>(tx) + 0.5f) / static_cast<float>(image->width);
    face.v = (static_cast<float>(ty) + 0.5f) / static_cast<float>(image->height);
}

void TextureTesselator::forEachFace(const std::function<void(const Face&)>& visit) {
    // Set before the early return, so isLit is current even for an empty image, and before shade,
    // which reads it.
    lit = light.x != 0.0f || light.y != 0.0f || light.z != 0.0f;
    if (image == nullptr || !image->pixels || image->width <= 0 || image->height <= 0) return;
    const int X = x1 + 1, Y = y1 + 1;
    Face face{};
    // Every call overwrites the same Face, so a visitor that wants to keep one must copy it.
    auto emit = [&](Vec3 normal, bool reversed, const Vec3 (&corners)[4], int sx, int sy, int tx, int ty) {
        face.normal = normal;
        face.reversed = reversed;
        std::copy(std::begin(corners), std::end(corners), face.corners);
        shade(face, sx, sy, tx, ty);
        std::fill(std::begin(face.cornerU), std::end(face.cornerU), face.u);
        visit(face);
    };

    // Lit faces carry their pixel's own colour and cannot be merged, so a lit body goes pixel by
    // pixel even with rowRuns set.
    if (rowRuns && !lit) {
        emitRowRuns(visit);
    } else {
        for (int x = x0; x < X; x++) {
            for (int y = y0; y < Y; y++) {
                // The body is one layer thick, so each solid pixel shows both its bottom and its
                // top; the sides are left to the passes below.
                if (!solid(x, y)) continue;
                const float fx = static_cast<float>(x - x0), fz = static_cast<float>(y - y0);
                const int px = wrap(x, image->width), py = wrap(y, image->height);
                emit(Vec3(0, -1, 0), false, {{fx + 1, 0, fz}, {fx + 1, 0, fz + 1}, {fx, 0, fz + 1}, {fx, 0, fz}}, x, y,
                     px, py);
                emit(Vec3(0, 1, 0), false, {{fx, 1, fz}, {fx, 1, fz + 1}, {fx + 1, 1, fz + 1}, {fx + 1, 1, fz}}, x, y,
                     px, py);
            }
        }
    }
    // Across x: a face wherever solid and transparent meet along a row; the
    // positions before x0 and at X count as transparent.
    for (int y = y0; y < Y; y++) {
        bool before = false;
        // x runs up to X itself so that a run touching the last column still gets its closing
        // face. With x0 = 0, solid pixels 2 and 3 give faces at x = 2 and x = 4.
        for (int x = x0; x <= X; x++) {
            const bool here = x < X && solid(x, y);
            if (here == before) continue;
            const float fx = static_cast<float>(x - x0), fz = static_cast<float>(y - y0);
            const Vec3 corners[4] = {{fx, 0, fz}, {fx, 0, fz + 1}, {fx, 1, fz + 1}, {fx, 1, fz}};
            const int px = wrap(x, image->width), py = wrap(y, image->height);
            // An opening face is shaded from the solid pixel at x, a closing one from the last
            // solid pixel, x - 1. When px has wrapped to 0, px - 1 gives u = -0.5 / width, which
            // reaches the image's last column only if the texture repeats.
            if (here) emit(Vec3(-1, 0, 0), false, corners, x, y, px, py);
            else emit(Vec3(1, 0, 0), true, corners, x - 1, y, px - 1, py);
            before = here;
        }
    }
    // Across z, the same along each column.
    for (int x = x0; x < X; x++) {
        bool before = false;
        for (int y = y0; y <= Y; y++) {
            const bool here = y < Y && solid(x, y);
            if (here == before) continue;
            const float fx = static_cast<float>(x - x0), fz = static_cast<float>(y - y0);
            const Vec3 corners[4] = {{fx, 1, fz}, {fx + 1, 1, fz}, {fx + 1, 0, fz}, {fx, 0, fz}};
            const int px = wrap(x, image->width), py = wrap(y, image->height);
            // The closing face belongs to the pixel at y - 1, so here it is v that can drop below
            // 0 at the image's border.
            if (here) emit(Vec3(0, 0, -1), false, corners, x, y, px, py);
            else emit(Vec3(0, 0, 1), true, corners, x, y - 1, px, py - 1);
            before = here;
        }
    }
}

// Relies on forEachFace having checked the image and ruled out lighting: it divides by the image
// size and does not call shade.
void TextureTesselator::emitRowRuns(const std::function<void(const Face&)>& visit) {
    const int X = x1 + 1, Y = y1 + 1;
    const float width = static_cast<float>(image->width);
    Face face{};
    face.colour = Color4();
    for (int y = y0; y < Y; y++) {
        int x = x0;
        while (x < X) {
            if (!solid(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < X && solid(x, y)) ++x;
            // Pixels first .. x - 1: the run's texels from the left edge of
            // its first to the right edge of its last, across the row's
            // middle; past the image's right edge the texture repeats.
            const float fa = static_cast<float>(first - x0), fb = static_cast<float>(x - x0);
            const float fz = static_cast<float>(y - y0);
            // Only the start is wrapped. In an image 16 wide, a run over x 14 to 17 gets ua =
            // 0.875 and ub = 1.125; wrapping ub too would make the coordinate run backwards.
            const float ua = static_cast<float>(wrap(first, image->width)) / width;
            const float ub = ua + static_cast<float>(x - first) / width;
            face.v = (static_cast<float>(wrap(y, image->height)) + 0.5f) / static_cast<float>(image->height);
            face.u = ua;
            face.reversed = false;
            face.normal = Vec3(0, -1, 0);
            const Vec3 bottom[4] = {{fb, 0, fz}, {fb, 0, fz + 1}, {fa, 0, fz + 1}, {fa, 0, fz}};
            std::copy(std::begin(bottom), std::end(bottom), face.corners);
            // cornerU must follow the corner order: the bottom starts at fb and the top at fa, so
            // their assignments are swapped.
            face.cornerU[0] = face.cornerU[1] = ub;
            face.cornerU[2] = face.cornerU[3] = ua;
            visit(face);
            face.normal = Vec3(0, 1, 0);
            const Vec3 top[4] = {{fa, 1, fz}, {fa, 1, fz + 1}, {fb, 1, fz + 1}, {fb, 1, fz}};
            std::copy(std::begin(top), std::end(top), face.corners);
            face.cornerU[0] = face.cornerU[1] = ua;
            face.cornerU[2] = face.cornerU[3] = ub;
            visit(face);
        }
    }
}

void TextureTesselator::writeTo(Tesselator& tesselator, bool sameIndexPattern) {
    tesselator.begin(GL_TRIANGLES, 0);
    forEachFace([&](const Face& face) {
        // lit can be read here because forEachFace sets it before the first visit.
        if (lit) {
            tesselator.color(face.colour.r, face.colour.g, face.colour.b, face.colour.a);
        } else {
            tesselator.normal(face.normal);
        }
        auto corner = [&](int i) {
            if (!lit) tesselator.tex(face.cornerU[i], face.v);
            tesselator.vertex(face.corners[i].x, face.corners[i].y, face.corners[i].z);
        };
        if (sameIndexPattern && face.reversed) {
            // Listing corners 3, 2, 1, 0 already turns the winding round, so quad gets false;
            // passing true as well would turn it back.
            for (int i = 3; i >= 0; --i) corner(i);
            tesselator.quad(false);
            return;
        }
        for (int i = 0; i < 4; ++i) corner(i);
        tesselator.quad(face.reversed);
    });
}

MeshBuffer TextureTesselator::tesselate() {
    // writeTo leaves the batch open, so end has to follow on the same instance to close it and
    // yield the mesh.
    writeTo(Tesselator::instance);
    return Tesselator::instance.end();
}
