#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/model/Cube.h"
#include "client/model/ModelBatch.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/Tesselator.h"

class Model;

// One jointed piece of a box model: a pivot with a rotation, its boxes and
// the parts that move with it. The boxes are compiled into one GPU mesh on
// the first draw and kept until the model drops its meshes.
class ModelPart {
public:
    ModelPart();
    explicit ModelPart(const std::string& id);
    ModelPart(int texU, int texV, int texWidth, int texHeight);
    // Keeps the model pointer without joining its part list; a part built
    // this way joins when it is assigned to a member part.
    ModelPart(Model* model, int texU, int texV, int texWidth, int texHeight);
    ModelPart(const ModelPart&) = delete;
    // Takes the other's id, texture offset and size, mirroring, model,
    // position and rotation; this part ends with no boxes.
    ModelPart& operator=(const ModelPart& other);
    ~ModelPart();

    ModelPart* texOffs(int u, int v);
    ModelPart* setTexSize(int w, int h);
    void setPos(float x, float y, float z);
    void addBox(float x0, float y0, float z0, int w, int h, int d);
    void addBox(float x0, float y0, float z0, int w, int h, int d, float grow);
    void addBox(const std::string& name, float x0, float y0, float z0, int w, int h, int d);
    void addChild(ModelPart* child);
    // Leaves the old model's part list (if any) and joins the new one's.
    void setModel(Model* model);

    // The boxes' vertices into t's open batch; GL-free.
    void compileInto(Tesselator& t, float scale) const;
    // Builds the mesh from the boxes; the scale is baked into it.
    void compile(float scale);
    // Draws the mesh, compiling it first when it is not valid; into the
    // open model batch where there is one.
    void draw(float scale);
    void drawSlow(float) {}
    // Transform, draw, children.
    void render(float scale);
    // Applies and undoes the transform without drawing.
    void renderHorrible(float scale);
    // Applies the transform to the current matrix, without push or pop.
    void translateTo(float scale);
    void mimic(const ModelPart* other);
    // Deletes the boxes, leaves the model and drops the mesh.
    void reset();
    // Drops the mesh only; the next draw compiles again.
    void resetMesh() {
        mesh.reset();
        batchVertices.clear();
        triangles.clear();
    }

    bool hasRotation() const { return xRot != 0.0f || yRot != 0.0f || zRot != 0.0f; }
    bool hasOffset() const { return x != 0.0f || y != 0.0f || z != 0.0f; }
    const std::vector<std::unique_ptr<Cube>>& getCubes() const { return cubes; }
    const std::vector<ModelPart*>& getChildren() const { return children; }
    const MeshBuffer& getMesh() const { return mesh; }
    // The mesh's vertices and triangles as the batch takes them; empty where
    // the mesh holds what the batch does not carry (colours).
    const std::vector<ModelBatch::Vertex>& getBatchVertices() const { return batchVertices; }
    const std::vector<unsigned>& getBatchTriangles() const { return triangles; }
    Model* getModel() const { return model; }

    // Clear pixels left out and both sides lit: with seeThroughBatched off,
    // such a part is always drawn on its own (to compare the pictures and
    // the time), as it is where the GL does not cull back faces.
    bool seeThrough = false;
    static bool seeThroughBatched;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float xRot = 0.0f, yRot = 0.0f, zRot = 0.0f;
    bool mirror = false;
    bool visible = true;
    std::string id;
    float texWidth = 64.0f, texHeight = 32.0f;
    int texU = 0, texV = 0;

private:
    void applyTransform(float scale) const;
    // A copy of the compiled batch's triangles for the model batch.
    void keepTriangles(const Tesselator::Batch& batch);
    void drawWithChildren(float scale);

    std::vector<std::unique_ptr<Cube>> cubes;
    std::vector<ModelPart*> children;
    MeshBuffer mesh;
    std::vector<ModelBatch::Vertex> batchVertices;
    std::vector<unsigned> triangles;
    Model* model = nullptr;
};
