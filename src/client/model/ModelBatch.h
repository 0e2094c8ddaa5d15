#pragma once

#include <memory>
#include <vector>

#include "client/renderer/Tesselator.h"

// The parts a model draws while a batch is open, gathered into one draw: a
// part's triangles are moved by the GL's current model-view matrix here, as
// the GL would move them, and the batch draws them all at once with that
// matrix cleared. A software GL spends far more on each draw than on its
// vertices, and a mob is drawn in up to a dozen parts. One batch is open at a
// time, on the drawing thread; it draws when closed, or when asked before a
// part is drawn on its own or before the GL state its parts are drawn with
// changes.
class ModelBatch {
public:
    // A vertex of a part in its own space.
    struct Vertex {
        float x, y, z;
        float u, v;
        float nx, ny, nz;
    };

    ModelBatch();
    // A batch kept to be drawn after the open one (the layers drawn after a
    // run of mobs): made, it is not opened and the open batch keeps what it
    // holds; parts go to it while a Filling of it lasts. It draws when
    // flushed or destroyed.
    struct Later {};
    explicit ModelBatch(Later);
    ~ModelBatch();
    ModelBatch(const ModelBatch&) = delete;
    ModelBatch& operator=(const ModelBatch&) = delete;

    // Parts go to a kept batch while this lasts, then to the open batch
    // again. What adds parts meanwhile only adds them: anything that draws
    // what the open batch holds would draw the kept one early.
    class Filling {
    public:
        explicit Filling(ModelBatch& later) : previous(open) { open = &later; }
        ~Filling() { open = previous; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        ModelBatch* previous;
    };

    // The batch parts go to now, or null.
    static ModelBatch* current() { return open; }
    // Made with Later: drawn after the open batch.
    bool isKept() const { return kept; }
    // Draws what the open batch holds, if any.
    static void flushOpen();
    // Draws made by batches since the program started.
    static long drawsMade() { return draws; }
    // Triangles those draws handed to the GL.
    static long trianglesMade() { return triangles; }
    // Off: addSeen moves a part whole and the batch culls its faces when it
    // draws (to compare the pictures and the time).
    static bool cullOnAdd;

    // A tesselated mesh's vertices and triangles as a batch takes them, the
    // normals read as the GL reads signed bytes; false, with both left
    // empty, for a mesh the batch cannot draw (not triangles, coloured, or
    // without texture coordinates or normals). GL-free.
    static bool readMesh(const Tesselator::Batch& mesh, std::vector<Vertex>& vertices, std::vector<unsigned>& triangles);

    // A part's vertices and its triangles (three indices each) moved by the
    // model-view matrix m (column-major, as the GL keeps it); normals by its
    // inverse transpose. GL-free.
    void add(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles, const float m[16]);
    // As add, but only the triangles the GL would keep when it culls faces
    // turned away from the eye (at the origin of the space m moves to), and
    // only their vertices, in their order: the rest are never moved. Told
    // apart in the part's own space, those too close to call kept for the
    // GL. cullBack false: the faces turned towards the eye are culled.
    // GL-free.
    void addFacing(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                   const float m[16], bool cullBack);
    // A see-through part's triangles, both sides shown as the GL shows them
    // with face culling off and both sides lit: a face turned towards the
    // eye as it is, one turned away wound the other way round with its
    // normals turned round, so that back-face culling and light on one side
    // draw and light each as the GL would have; those too close to call go
    // in both ways, and the GL keeps the one it sees from the front. They
    // are drawn after the batch's other triangles, with the alpha test on.
    // GL-free.
    void addBothSides(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                      const float m[16]);
    // As addBothSides, under the GL's current model-view matrix; false, with
    // nothing added, unless the GL culls back faces as the batch reads it
    // (the part is then drawn on its own).
    bool addSeenBothSides(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles);
    // A part's triangles moved by the GL's current model-view matrix, culled
    // as the GL will cull them when the batch draws (its face culling, read
    // when an empty batch takes its first part: the batch draws before that
    // state changes).
    void addSeen(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles);
    // The triangles the GL would keep when it culls faces turned away from
    // the eye (at the origin), those too close to call kept; GL-free.
    // cullBack false: the faces turned towards it are culled.
    void cullTurned(bool cullBack);
    // Leaves out the vertices no triangle names any more (those of culled
    // faces), the rest in their order, so the GL copies only what it draws;
    // the triangles keep their corners and their order. GL-free.
    void dropUnused();
    void flush();
    // Drops what the batch holds without drawing it.
    void discard() {
        vertices.clear();
        indices.clear();
        bothSides.clear();
        culling = Culling::UNREAD;
    }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    const std::vector<Vertex>& getVertices() const { return vertices; }
    const std::vector<unsigned>& getTriangles() const { return indices; }
    // Those of see-through parts, drawn with the alpha test.
    const std::vector<unsigned>& getBothSidesTriangles() const { return bothSides; }

private:
    // A matrix a part is moved by, with its normal matrix: the cofactors of
    // its upper 3 x 3 over their determinant.
    struct Motion {
        explicit Motion(const float* matrix);
        void move(const Vertex& v, Vertex& o) const;
        const float* m;
        float n[9];
        float det;
        float scale;
    };
    // Which way a triangle is turned, seen from the eye.
    enum class Facing { TOWARDS, AWAY, EDGE_ON };
    // The eye in a part's space, where its triangles' facing is told apart
    // before their corners are moved; not valid for a matrix that flattens
    // the part.
    struct Eye {
        explicit Eye(const Motion& motion);
        Facing facing(const Vertex& a, const Vertex& b, const Vertex& c) const;
        bool valid = false;
        float x = 0.0f, y = 0.0f, z = 0.0f;
        float side = 1.0f; // -1 where the matrix mirrors the part
    };
    // What a batch fills; a closed batch gives its store back to be reused
    // by the next one, so a frame of mobs allocates nothing once warm.
    struct Store {
        std::vector<Vertex> vertices;
        std::vector<unsigned> indices;
        std::vector<unsigned> bothSides;  // see-through parts' triangles
        std::vector<unsigned> renumbered; // dropUnused's scratch
    };
    static std::unique_ptr<Store> takeStore();

    static ModelBatch* open;
    static long draws;
    static long triangles;
    static std::vector<std::unique_ptr<Store>> spare;
    // The face culling the batch's parts were added under: the GL's, read
    // by addSeen when the batch was empty.
    enum class Culling { UNREAD, NONE, BACK, FRONT };
    static Culling readCulling();
    bool isEmpty() const { return vertices.empty() && indices.empty() && bothSides.empty(); }
    void drawTriangles(const std::vector<unsigned>& list);
    // Numbers the vertices renumbered marks (any entry but ~0u) in their
    // order after those held, and renames the list's triangles from
    // firstIndex on by it; room is made for them, whose first is returned.
    size_t renumberKept(std::vector<unsigned>& list, size_t firstIndex);
    Culling culling = Culling::UNREAD;
    bool kept = false;
    ModelBatch* outer = nullptr;
    std::unique_ptr<Store> store;
    std::vector<Vertex>& vertices;
    std::vector<unsigned>& indices;
    std::vector<unsigned>& bothSides;
    std::vector<unsigned>& renumbered;
};
