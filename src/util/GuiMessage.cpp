/*
 * Composes the shown text once, at construction, so a later change to user or message does not
 * alter it.
 */
#include "util/GuiMessage.h"

GuiMessage::GuiMessage(const std::string& author, const std::string& line, int ticks)
    : duration(ticks),
      message(line),
      user(author),
      text(author.empty() ? line : "<" + author + "> " + line) {}

GuiMessage::~GuiMessage() = default;
