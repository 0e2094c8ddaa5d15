#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// A sign: the board and the post under it. The renderer hides the post of
// a sign on a wall.
class SignModel : public Model {
public:
    using Model::render;
    SignModel();

    void render() override;

    ModelPart board, stick;
};
