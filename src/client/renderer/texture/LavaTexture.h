#pragma once

#include "client/renderer/texture/DynamicTexture.h"

class LavaTexture : public DynamicTexture {};
