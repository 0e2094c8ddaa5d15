#pragma once

#include <vector>

#include "util/GuiMessage.h"

// Which lines of the chat log the HUD shows during play, where and how
// faded: the ten newest live lines, oldest on top, each opaque for the first
// nine tenths of its life and fading quadratically over the last tenth.
// GL-free.
class ChatLogLayout {
public:
    struct Row {
        int message;  // index into the log (newest first)
        int y;        // GUI y of the text
        int alpha;    // 1 … 255
    };

    static constexpr int MaxRows = 10;
    static constexpr int FirstRowY = 18;  // below the heart and air rows
    static constexpr int RowHeight = 9;

    // 255 while more than a tenth of the life is left, then fading; 0 once
    // the line is no longer live.
    static int alpha(int age, int duration);

    // The rows for a log held newest first; answers how many were written.
    static int layout(const std::vector<GuiMessage>& log, Row (&rows)[MaxRows]);
};
