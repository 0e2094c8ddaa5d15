#include "client/renderer/WorldFrame.h"

#include "client/renderer/WorldPasses.h"

void WorldFrame::render(WorldPasses& passes, const Conditions& when) {
    // Without a camera nothing is drawn, not even a clear.
    if (!when.hasCamera) return;
    if (when.hasLevelRenderer && when.cameraAlive) passes.pick();
    // What needs no pixels goes before the clear, while the frame before
    // may still be copied out of the back buffer into the window.
    passes.setupCamera();
    const bool liquidFog = passes.setupFog();
    passes.cullAndRebuild();
    passes.clear();
    if (when.scissor) passes.beginScissor();
    if (!liquidFog) passes.beginFarChunks();

    // Opaque, cut-out and leaf layers; far chunks are hidden by liquid fog.
    passes.renderChunks(0, liquidFog);
    passes.renderChunks(1, liquidFog);
    passes.renderChunks(3, liquidFog);
    // The terrain is most of a frame's triangles: its near part is drawn
    // while the far part is prepared. The far part goes with the rest: what
    // follows it is too little to pay for another flush, which costs a
    // software GL the waking of all its drawing threads.
    passes.flush();
    if (!liquidFog) passes.renderFarChunks();

    // The entities, their shadows and the water are drawn while the other
    // threads may still draw far chunks: the GL draws them after those all
    // the same, and the other threads take on more of the chunks for it.
    passes.renderEntities();
    passes.renderShadows();
    passes.renderWater(when.inWater, liquidFog);
    if (!liquidFog) passes.finishFarChunks();

    // Without fancy skies the clear colour is the sky and there are no clouds.
    if (when.fancySkies) {
        passes.renderSky();
        passes.renderClouds();
    }
    passes.renderNameTags();
    if (when.zoomIsOne && when.cameraIsPlayer && !when.screenOpen && passes.hasHit() && !when.inWater) {
        passes.renderHitSelect();
        passes.renderHit();
    }
    passes.renderParticles();
    if (when.zoomIsOne) passes.renderItemInHand();
    if (when.scissor) passes.endScissor();
}
