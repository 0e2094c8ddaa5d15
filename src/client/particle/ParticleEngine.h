#pragma once

#include <memory>
#include <string>
#include <vector>

#include "math/Random.h"
#include "world/level/ParticleType.h"

class Entity;
class Level;
class Particle;
class Tesselator;
class Textures;

// Owns every particle of the client: makes them by type, keeps the live ones
// in one list per texture atlas, ticks them, draws each atlas in one batch,
// and keeps dead ones in a pool per type so that storms of particles stop
// allocating once the pools are warm.
class ParticleEngine {
public:
    static constexpr int TYPE_COUNT = 16;

    // The camera-plane axes handed to every particle's render.
    struct CameraAxes {
        float xa = 1, ya = 1, za = 0, xa2 = 0, za2 = 0;
    };

    explicit ParticleEngine(Level* level = nullptr, Textures* textures = nullptr);
    ParticleEngine(const ParticleEngine&) = delete;
    ParticleEngine& operator=(const ParticleEngine&) = delete;
    virtual ~ParticleEngine();

    // A live particle of the type, or null for a type without a kind.
    Particle* instance(ParticleType type, float x, float y, float z, float xa, float ya, float za, int data);
    std::unique_ptr<Particle> create(ParticleType type);
    // The most recently pooled particle of the type, or null.
    std::unique_ptr<Particle> _get(ParticleType type);
    void _release(std::unique_ptr<Particle> p);

    // One digging crumb on a face of a tile.
    virtual void crack(int x, int y, int z, int face);
    // The 18 fragments of a broken tile.
    virtual void destroy(int x, int y, int z);
    virtual void tick();
    void render(Entity* camera, float a);
    void clear();
    virtual void setLevel(Level* level);
    std::string countParticles() const;

    // The GL-free halves of render: the camera statics and axes of the
    // frame, and one atlas's quads added to the open batch of t.
    static CameraAxes setCamera(Entity* camera, float a);
    void tesselate(const std::string& atlasName, Tesselator& t, float a, const CameraAxes& axes);

    // Read access for the debug overlay and tests.
    int liveCount(const std::string& atlasName) const;
    int pooledCount(ParticleType type) const;
    std::vector<Particle*> liveList(const std::string& atlasName) const;

private:
    struct AtlasList {
        std::string name;
        std::vector<std::unique_ptr<Particle>> particles;
    };

    AtlasList& listFor(const std::string& atlasName);
    const AtlasList* findList(const std::string& atlasName) const;
    Particle* addLive(std::unique_ptr<Particle> p);
    // A pooled or new terrain particle of the tile at the point.
    Particle* terrain(float x, float y, float z, float xa, float ya, float za, int tileData);

    std::vector<std::unique_ptr<Particle>> pools[TYPE_COUNT];
    Level* level; // not owned
    // Few atlases; kept in a vector so that a particle spawning another
    // during the tick never invalidates the walk.
    std::vector<AtlasList> lists;
    Textures* textures; // not owned
    Random random;
};
