#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// The spider: head, two body boxes and eight legs splayed in a rest pose
// that ripple as it walks.
class SpiderModel : public Model {
public:
    using Model::render;
    static constexpr int LEG_COUNT = 8;

    // The glowing eyes drawn over the spider's head as its armour layer.
    class Eyes : public Model {
    public:
        using Model::render;
        Eyes();

        void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
        void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

        ModelPart head;
    };

    SpiderModel();

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart head, frontBody, rearBody;
    ModelPart leg0, leg1, leg2, leg3, leg4, leg5, leg6, leg7;

private:
    ModelPart* legs[LEG_COUNT];
};
