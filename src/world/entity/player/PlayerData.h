#pragma once

class Player;

// The fixed player record that older level files carry; applied to the
// player when such a level is loaded.
class PlayerData {
public:
    // Places the player by the record, kept inside the world and with sane
    // motion and rotation whatever the file held.
    void loadPlayer(Player* player) const;

    float x = 0, y = 0, z = 0;
    float xd = 0, yd = 0, zd = 0;
    float yRot = 0, xRot = 0;
    float fallDistance = 0;
    short onFire = 0;
    short airSupply = 0;
    bool onGround = false;
};
