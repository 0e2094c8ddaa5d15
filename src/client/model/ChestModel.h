#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// A chest, one or two tiles wide: a lid on a hinge along its back, the lock
// that turns with it, and the bottom. The renderer sets the lid's xRot.
class ChestModel : public Model {
public:
    using Model::render;
    explicit ChestModel(bool large);

    void render() override;

    ModelPart lid, bottom, lock;
    const bool large;
};
