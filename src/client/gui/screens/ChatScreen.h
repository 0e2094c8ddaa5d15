#pragma once

#include "client/gui/Screen.h"

// Typing a chat line; the text box comes with the chat.
class ChatScreen : public Screen {
};
