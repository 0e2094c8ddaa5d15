#pragma once

#include "util/IPosTranslator.h"

// Shifts positions by a fixed offset that the owner sets directly. Integer
// positions move by the offset truncated toward zero.
class OffsetPosTranslator : public IPosTranslator {
public:
    void to(int& x, int& y, int& z) override;
    void to(float& x, float& y, float& z) override;
    void from(int& x, int& y, int& z) override;
    void from(float& x, float& y, float& z) override;

    float offsetX = 0;
    float offsetY = 0;
    float offsetZ = 0;
};
