#pragma once

#include <memory>

#include "client/gui/components/GuiElementContainer.h"

class Button;
class Cubeshire;
namespace Touch {
class TButton;
}

// The account row of the options screen: "Login" while signed out,
// "Logout" while signed in, neither while signing in. Login opens the
// platform's login window; Logout signs out at the account service.
class LoginOption : public GuiElementContainer {
public:
    explicit LoginOption(Cubeshire* cubeshire);
    ~LoginOption() override;

    void tick(Cubeshire* cubeshire) override;
    void setupPositions() override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;

    Touch::TButton* getLoginButton() const { return loginButton.get(); }
    Touch::TButton* getLogoutButton() const { return logoutButton.get(); }

private:
    // Shows one, both or neither; unchanged states keep the press.
    void show(bool login, bool logout, bool always);

    std::shared_ptr<Touch::TButton> loginButton;
    std::shared_ptr<Touch::TButton> logoutButton;
    Button* pressedButton = nullptr;
};
