#pragma once

#include <string>

class SoundDesc;

// A sound back end. Every operation does nothing until a back end provides it.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    virtual bool isAvailable() { return false; }
    virtual void enable(bool) {}
    virtual void setListenerPos(float, float, float) {}
    virtual void setListenerAngle(float) {}
    virtual void load(const std::string&) {}
    virtual void play(const std::string&) {}
    virtual void pause(const std::string&) {}
    virtual void stop(const std::string&) {}
    virtual void playAt(const SoundDesc&, float, float, float, float, float) {}
};
