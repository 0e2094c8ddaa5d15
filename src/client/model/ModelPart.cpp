/*
 * Turns a part's boxes into vertices once, then draws them under the part's own transform.
 * render() walks the tree: it applies the pivot and rotation, calls draw(), and renders the
 * children inside the same matrix. draw() compiles on demand and hands the triangles to the open
 * model batch, or renders the mesh itself when they cannot go there. The mesh, batchVertices and
 * triangles come from one compile and are dropped together, so they describe the same boxes at the
 * same scale.
 */
#include "client/model/ModelPart.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "client/model/Model.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/Tesselator.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.296f;
// Six faces of four corners: a part with two boxes asks the tesselator for 48 vertices.
constexpr int VERTICES_PER_CUBE = 24;

} // namespace

ModelPart::ModelPart() = default;

ModelPart::ModelPart(const std::string& id) : id(id) {}

ModelPart::ModelPart(int texU, int texV, int texWidth, int texHeight)
    : texWidth(static_cast<float>(texWidth)), texHeight(static_cast<float>(texHeight)), texU(texU), texV(texV) {}

ModelPart::ModelPart(Model* model, int texU, int texV, int texWidth, int texHeight)
    : ModelPart(texU, texV, texWidth, texHeight) {
    this->model = model;
}

ModelPart& ModelPart::operator=(const ModelPart& other) {
    // Self-assignment has to stop here, since reset() would delete this part's boxes and take it
    // out of its model.
    if (this == &other) return *this;
    reset();
    id = other.id;
    texU = other.texU;
    texV = other.texV;
    texWidth = other.texWidth;
    texHeight = other.texHeight;
    mirror = other.mirror;
    // Registers this part even where the other only carried the pointer. The children, visible and
    // seeThrough are not copied and stay as they were.
    setModel(other.model);
    mimic(&other);
    return *this;
}

ModelPart::~ModelPart() {
    // Leaves the part list so that the model does not keep a pointer to a destroyed part.
    setModel(nullptr);
}

ModelPart* ModelPart::texOffs(int u, int v) {
    texU = u;
    texV = v;
    return this;
}

ModelPart* ModelPart::setTexSize(int w, int h) {
    texWidth = static_cast<float>(w);
    texHeight = static_cast<float>(h);
    return this;
}

void ModelPart::setPos(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
}

void ModelPart::addBox(float x0, float y0, float z0, int w, int h, int d) {
    addBox(x0, y0, z0, w, h, d, 0.0f);
}

void ModelPart::addBox(float x0, float y0, float z0, int w, int h, int d, float grow) {
    // The box is given the texture offset of this moment, so a later texOffs() affects only boxes
    // added after it. A compiled mesh is not dropped here: a box added after the first draw shows
    // only once resetMesh() has run.
    cubes.push_back(std::make_unique<Cube>(this, texU, texV, x0, y0, z0, w, h, d, grow));
}

void ModelPart::addBox(const std::string& name, float x0, float y0, float z0, int w, int h, int d) {
    addBox(x0, y0, z0, w, h, d);
    cubes.back()->setId(id + "." + name);
}

void ModelPart::addChild(ModelPart* child) {
    // Only the pointer is kept, so the child must outlive the drawing of this part, and a cycle of
    // children would recurse without end.
    children.push_back(child);
}

void ModelPart::setModel(Model* newModel) {
    if (model != nullptr) model->removePart(this);
    model = newModel;
    if (model != nullptr) model->addPart(this);
}

void ModelPart::compileInto(Tesselator& t, float scale) const {
    for (const auto& cube : cubes) cube->compile(t, scale);
}

void ModelPart::compile(float scale) {
    Tesselator& t = Tesselator::instance;
    // The boxes are emitted twice: the first batch is read into batchVertices and triangles, the
    // second becomes the GPU mesh.
    t.begin(VERTICES_PER_CUBE * static_cast<int>(cubes.size()));
    compileInto(t, scale);
    keepTriangles(t.finishBatch());
    t.begin(VERTICES_PER_CUBE * static_cast<int>(cubes.size()));
    compileInto(t, scale);
    mesh = t.end();
}

void ModelPart::keepTriangles(const Tesselator::Batch& batch) {
    ModelBatch::readMesh(batch, batchVertices, triangles);
}

bool ModelPart::seeThroughBatched = true;

void ModelPart::draw(float scale) {
    // The scale counts only when this compiles; a valid mesh keeps the scale it was built with,
    // whatever later draws pass.
    if (!mesh.isValid()) compile(scale);
    // A pivot without boxes draws nothing.
    if (!mesh.isValid()) return;
    ModelBatch* batch = ModelBatch::current();
    if (batch != nullptr && !triangles.empty()) {
        if (!seeThrough) {
            batch->addSeen(batchVertices, triangles);
            return;
        }
        // Both its sides go into the batch where the GL culls back faces.
        if (seeThroughBatched && batch->addSeenBothSides(batchVertices, triangles)) return;
    }
    // What is drawn on its own comes after what the batch holds.
    ModelBatch::flushOpen();
    if (seeThrough) {
        // Its inner faces show through its clear pixels: lit from both
        // sides. Only here: every other face is drawn turned towards the eye,
        // lit alike either way, and lighting both sides costs the GL twice
        // the work a corner.
        DisableState cull(GL_CULL_FACE);
        EnableState alphaTest(GL_ALPHA_TEST);
        GLint twoSided = 0;
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
        // Changed only where it was off, so a caller that lit both sides for a whole model still
        // has that setting after this part.
        if (twoSided == 0) glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
        mesh.render();
        if (twoSided == 0) glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
    } else {
        mesh.render();
    }
}

void ModelPart::drawWithChildren(float scale) {
    draw(scale);
    for (ModelPart* child : children) child->render(scale);
}

void ModelPart::render(float scale) {
    // Hides the children too, as they are drawn only from here.
    if (!visible) return;
    // A part at the origin with no rotation is drawn without touching the matrix.
    if (!hasRotation() && !hasOffset()) {
        drawWithChildren(scale);
        return;
    }
    glPushMatrix();
    applyTransform(scale);
    drawWithChildren(scale);
    glPopMatrix();
}

void ModelPart::renderHorrible(float scale) {
    glPushMatrix();
    applyTransform(scale);
    glPopMatrix();
}

void ModelPart::translateTo(float scale) {
    applyTransform(scale);
}

void ModelPart::applyTransform(float scale) const {
    // GL applies the last call to a vertex first: it turns about x, then y, then z, and only then
    // moves to the pivot. The rotations are in radians, so 1.5708 becomes about 90 degrees.
    glTranslatef(x * scale, y * scale, z * scale);
    if (zRot != 0.0f) glRotatef(zRot * DEGREES_PER_RADIAN, 0.0f, 0.0f, 1.0f);
    if (yRot != 0.0f) glRotatef(yRot * DEGREES_PER_RADIAN, 0.0f, 1.0f, 0.0f);
    if (xRot != 0.0f) glRotatef(xRot * DEGREES_PER_RADIAN, 1.0f, 0.0f, 0.0f);
}

void ModelPart::mimic(const ModelPart* other) {
    x = other->x;
    y = other->y;
    z = other->z;
    xRot = other->xRot;
    yRot = other->yRot;
    zRot = other->zRot;
}

void ModelPart::reset() {
    cubes.clear();
    setModel(nullptr);
    mesh.reset();
    batchVertices.clear();
    triangles.clear();
}
