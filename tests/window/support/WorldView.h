#pragma once

#include <epoxy/gl.h>

// The fixed-function state a world frame draws its level passes in: a
// perspective 70 degrees high, depth test, back-face culling, texturing, the
// alpha test's cut-off, the usual blend, the vertex array, and linear fog in
// the clear colour (the far chunks are drawn with fog). The model-view
// matrix is left current and loaded with the identity.
inline void setUpWorldView(int width, int height, double zFar, float fogStart, float fogEnd, const float clear[3]) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double zNear = 0.05;
    const double top = zNear * 0.7002; // tan(35°)
    const double right = top * width / height;
    glFrustum(-right, right, -top, top, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.1f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    const float fog[4] = {clear[0], clear[1], clear[2], 1.0f};
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, fogStart);
    glFogf(GL_FOG_END, fogEnd);
    glFogfv(GL_FOG_COLOR, fog);
    glClearColor(clear[0], clear[1], clear[2], 1.0f);
}
