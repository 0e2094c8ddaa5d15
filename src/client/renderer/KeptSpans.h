#pragma once

#include <vector>

#include "client/renderer/FacingRuns.h"

// The planes of faces of one chunk layer that a view held still draws, as
// the tests of its first frame with a depth picture found them (the view,
// the occluders and that picture): while the picture holds, the view, the
// eye and the meshes are those of then, so later frames draw the same spans
// without testing a plane again.
class KeptSpans {
public:
    // Found with this picture (its serial), the chunk at this change count
    // and these switches.
    bool holds(unsigned picture, unsigned changes, unsigned switches) const {
        return picture != 0 && picture == keptPicture && changes == keptChanges && switches == keptSwitches;
    }
    void keep(unsigned picture, unsigned changes, unsigned switches, bool wholeHidden, long planeQuads,
              const std::vector<FacingRuns::Span>& shown, const std::vector<FacingRuns::Span>& cut);

    // The whole layer lies behind the picture.
    bool hidden = false;
    // Quads the plane tests left out.
    long hiddenByPlanes = 0;
    std::vector<FacingRuns::Span> visible;
    std::vector<FacingRuns::Span> clipped;

private:
    unsigned keptPicture = 0;
    unsigned keptChanges = 0;
    unsigned keptSwitches = 0;
};
