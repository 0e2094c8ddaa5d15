#pragma once

#include "client/input/IBuildInput.h"
#include "client/input/ITurnInput.h"
#include "client/input/IncludeExcludeArea.h"
#include "client/input/RectangleArea.h"
#include "client/input/TouchAreaModel.h"

class Cubeshire;
class Entity;
class IInputHolder;
class Options;
class Player;

// The rest of a touch screen: dragging turns the view, a short tap attacks
// or places, pressing and holding still destroys or uses the held item.
class UnifiedTurnBuild : public ITurnInput, public IBuildInput {
public:
    static constexpr int MODE_DRAG = 2;
    static constexpr int ID_TURN = 100;
    enum State { IDLE = 0, PRESSED = 1, TURNING = 2, HOLDING = 3 };

    // Width and height are taken from the layout instead.
    UnifiedTurnBuild(int mode, int width, int height, float maxMovement, float sensitivity, IInputHolder* holder,
                     Cubeshire* game);

    void onConfigChanged(const Config& config) override;
    Vec3 getTurnDelta() override;
    bool tickBuild(Player* player, BuildActionIntention* intention) override;

    static float getSpeedSquared(Entity* entity);
    // The seconds clock the hold and tap times are read from.
    void setClock(double (*now)()) { clock = now; }

    // Filled in by the holder from the move input and the HUD.
    RectangleArea screenArea{1, 0, 0, 1, 1};
    RectangleArea padExclusion{1, 0, 0, 1, 1};
    RectangleArea toolbarExclusion{1, 0, 0, 1, 1};
    float sensitivity;

    int getState() const { return state; }
    IncludeExcludeArea& getTurnArea() { return turnArea; }

private:
    // The first active pointer on the turn area, or -1.
    int findTurnPointer();
    void updateHoldProgress(double now, float target);

    int mode;
    IInputHolder* holder; // not owned
    float lastX = 0, lastY = 0;
    bool touchingLastFrame = false;
    TouchAreaModel model;
    IncludeExcludeArea turnArea{0};
    double startTime = 0;
    float accumulated = 0;
    float maxMovement;
    Player* player = nullptr; // not owned
    double pressTime = 0;
    bool startedRemoving = false;
    bool holdable = false;
    bool useOnly = false;
    int state = IDLE;
    Options* options; // not owned
    double (*clock)();
};
