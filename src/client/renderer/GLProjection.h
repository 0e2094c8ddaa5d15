#pragma once

// Multiplies the current matrix by a perspective projection: field of view
// fovY in degrees, the width / height aspect and the two clip planes.
void applyPerspective(float fovY, float aspect, float zNear, float zFar);
