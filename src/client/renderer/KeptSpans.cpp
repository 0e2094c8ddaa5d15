#include "client/renderer/KeptSpans.h"

void KeptSpans::keep(unsigned picture, unsigned changes, unsigned switches, bool wholeHidden, long planeQuads,
                     const std::vector<FacingRuns::Span>& shown, const std::vector<FacingRuns::Span>& cut) {
    keptPicture = picture;
    keptChanges = changes;
    keptSwitches = switches;
    hidden = wholeHidden;
    hiddenByPlanes = planeQuads;
    // Into the room of the last spans kept: a layer's spans are about as
    // many from one still view to the next.
    visible.assign(shown.begin(), shown.end());
    clipped.assign(cut.begin(), cut.end());
}
