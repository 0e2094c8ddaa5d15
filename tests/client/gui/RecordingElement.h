/*
 * Stands in for a real widget so that a test can see which hooks a parent calls, in what order and
 * with which arguments. Several elements can write to one log, where the name at the start of each
 * line tells them apart. The hooks only record and do no base class work, so a layout call, for
 * example, moves nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "client/gui/components/GuiElement.h"

// A widget that writes every hook it is given into a shared log as
// "name hook args", and answers the back action and suppression as told.
class RecordingElement : public GuiElement {
public:
    // The log is borrowed and written to without a null check, so it must outlive the element.
    RecordingElement(std::string name, std::vector<std::string>* log, int x = 0, int y = 0, int w = 10, int h = 10)
        : GuiElement(true, true, x, y, w, h), name(std::move(name)), log(log) {}

    void tick(Cubeshire*) override { write("tick"); }
    void render(Cubeshire*, int mx, int my) override { write("render", mx, my); }
    void topRender(Cubeshire*, int mx, int my) override { write("topRender", mx, my); }
    void setupPositions() override { write("setupPositions"); }
    void mouseClicked(Cubeshire*, int px, int py, int b) override { write("mouseClicked", px, py, b); }
    void mouseReleased(Cubeshire*, int px, int py, int b) override { write("mouseReleased", px, py, b); }
    // The logged word differs from the method's spelling, and expectations have to match the
    // logged one.
    void focusuedMouseClicked(Cubeshire*, int px, int py, int b) override { write("focusedClicked", px, py, b); }
    void focusuedMouseReleased(Cubeshire*, int px, int py, int b) override { write("focusedReleased", px, py, b); }
    void keyPressed(Cubeshire*, int key) override { write("keyPressed", key); }
    void keyboardNewChar(Cubeshire*, std::string text, unsigned char flag) override {
        // The flag is printed as a number, so 0 appears as "0".
        log->push_back(name + " char " + text + " " + std::to_string(flag));
    }
    bool backPressed(Cubeshire*, bool down) override {
        write("backPressed", down ? 1 : 0);
        return consumesBack;
    }
    bool suppressOtherGUI() override {
        // The question is logged on request only, which keeps it out of logs that are about other
        // hooks.
        if (logSuppressQuestion) write("suppress?");
        return suppresses;
    }
    void setTextboxText(const std::string& text) override { log->push_back(name + " textbox " + text); }

    bool consumesBack = false;
    bool suppresses = false;
    bool logSuppressQuestion = false;

private:
    // Appends each argument after a space: for an element called a, write("mouseClicked", 5, 6, 1)
    // gives "a mouseClicked 5 6 1". Arguments must be numbers because of std::to_string, so the
    // hooks that carry text build their own line.
    template <typename... Args>
    void write(const char* hook, Args... args) {
        std::string line = name + " " + hook;
        ((line += " " + std::to_string(args)), ...);
        log->push_back(line);
    }

    std::string name;
    std::vector<std::string>* log;
};
