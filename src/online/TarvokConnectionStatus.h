#pragma once

// How far the account sign-in has come.
enum TarvokConnectionStatus : int {
    TarvokConnectionStatusNotSignedIn = 0,
    TarvokConnectionStatusSigningIn = 1,
    TarvokConnectionStatusSignedIn = 2,
};
