#pragma once

#include "client/renderer/texture/DynamicTexture.h"

class FireTexture : public DynamicTexture {};
