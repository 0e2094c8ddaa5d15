#pragma once

#include "online/LoginInformation.h"

class Cubeshire;

// The online-account connector. For now only the account status that the
// options read; the online services grow it.
class TarvokConnector {
public:
    explicit TarvokConnector(Cubeshire* owner);
    virtual ~TarvokConnector();

    // 0 while no account is signed in.
    virtual int getConnectionStatus() const { return connectionStatus; }
    LoginInformation getLoginInformation() const { return loginInformation; }
    void setLoginInformation(const LoginInformation& info) { loginInformation = info; }

protected:
    Cubeshire* cubeshire;
    int connectionStatus = 0;
    LoginInformation loginInformation;
};
