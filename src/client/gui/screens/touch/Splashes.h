#pragma once

// The yellow exclamations of the title screen: 306 texts followed by a null
// pointer. Each is plain ASCII so it draws from the 8-bit font sheet.
extern const char* const gSplashes[];

// The line naming the maker, drawn in the lower left of the title screen.
extern const char* const gMakerLine;
