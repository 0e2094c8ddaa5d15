#pragma once

#include <memory>

#include "client/input/IBuildInput.h"
#include "client/input/IInputHolder.h"
#include "client/input/IMoveInput.h"
#include "client/input/ITurnInput.h"

// An input holder made of three inputs it owns; any of them may be absent.
class CustomInputHolder : public IInputHolder {
public:
    CustomInputHolder(IMoveInput* move, ITurnInput* turn, IBuildInput* build);

    IMoveInput* getMoveInput() override { return moveInput.get(); }
    ITurnInput* getTurnInput() override { return turnInput.get(); }
    IBuildInput* getBuildInput() override { return buildInput.get(); }

private:
    std::unique_ptr<IMoveInput> moveInput;
    std::unique_ptr<ITurnInput> turnInput;
    std::unique_ptr<IBuildInput> buildInput;
};
