#pragma once

// Turns positions into another frame (to) and back (from).
class IPosTranslator {
public:
    virtual ~IPosTranslator() = default;

    virtual void to(int& x, int& y, int& z) = 0;
    virtual void to(float& x, float& y, float& z) = 0;
    virtual void from(int& x, int& y, int& z) = 0;
    virtual void from(float& x, float& y, float& z) = 0;
};
