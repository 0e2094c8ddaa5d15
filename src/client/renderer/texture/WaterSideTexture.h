#pragma once

#include "client/renderer/texture/DynamicTexture.h"

class WaterSideTexture : public DynamicTexture {};
