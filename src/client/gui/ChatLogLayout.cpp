/*
 * Picks the chat rows to draw from a log held newest first, walking it backwards so that the
 * oldest row comes out on top.
 */
#include "client/gui/ChatLogLayout.h"

int ChatLogLayout::alpha(int age, int duration) {
    // At age 190 of 200, q is 0.5 and the alpha is 63.
    if (age >= duration) return 0;
    const float q = (1.0f - static_cast<float>(age) / static_cast<float>(duration)) * 10.0f;
    return q > 1.0f ? 255 : static_cast<int>(q * q * 255.0f);
}

int ChatLogLayout::layout(const std::vector<GuiMessage>& log, Row (&rows)[MaxRows]) {
    int live = 0;
    for (const GuiMessage& m : log) live += m.age < m.duration ? 1 : 0;
    int k = 0;
    for (int i = static_cast<int>(log.size()) - 1; i >= 0 && k < MaxRows; i--) {
        const GuiMessage& m = log[i];
        if (m.age >= m.duration) continue;
        const int a = alpha(m.age, m.duration);
        if (a == 0) continue;
        // Surplus lines are skipped from the oldest end: of twelve opaque ones the first two are
        // passed over.
        if (live > MaxRows) {
            live--;
            continue;
        }
        k++;
        rows[k - 1] = Row{i, FirstRowY + RowHeight * k, a};
    }
    return k;
}
