#pragma once

#include <sstream>

class IPosTranslator;

// A source of level events shown to the player. No game object provides one
// yet; the main game object answers none.
class ICreator {
public:
    virtual ~ICreator() = default;

    // A tile event at x, y, z; `id` says which event.
    struct TileEvent {
        int id = 0;
        int x = 0, y = 0, z = 0;

        // Shows the position through the translator; the record itself has
        // nothing to write.
        void write(std::stringstream& out, IPosTranslator& translator) const;
    };
};
