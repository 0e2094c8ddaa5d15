#pragma once

#include <json/json.h>
#include <sys/types.h>

#include <string>
#include <vector>

// A throw-away web server on 127.0.0.1 for the online tests: HTTPS with a
// certificate made for this run, plus a plain-HTTP twin. It logs every
// request it gets and answers by path:
//   /status/N       status N
//   /stall          never answers in time
//   /drip           a 1000-byte body at five bytes a second
//   /big/N          N bytes with a length header; /bigclose/N without one
//   /slow/N         answers after N milliseconds
//   .../info/status a service status; .../refresh a session
//   anything else   200 with the request described as JSON
// The server dies with this object, and with the test process if that ends
// first (it exits when its standard input closes).
class LocalHttpsServer {
public:
    LocalHttpsServer() = default;
    ~LocalHttpsServer();

    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    // Makes the certificate and starts the server; false with a reason in error().
    bool start();
    void stop();

    std::string httpsUrl() const { return "https://127.0.0.1:" + std::to_string(httpsPort); }
    std::string plainUrl() const { return "http://127.0.0.1:" + std::to_string(plainPort); }
    const std::string& caBundle() const { return certificate; }
    const std::string& folderPath() const { return folder; }
    const std::string& error() const { return failure; }

    // Every request logged so far, oldest first: scheme, method, path,
    // headers (a list of [name, value]) and body.
    std::vector<Json::Value> requests() const;

private:
    bool fail(const std::string& reason);

    pid_t pid = -1;
    int toServer = -1;
    int fromServer = -1;
    int httpsPort = 0;
    int plainPort = 0;
    std::string folder;
    std::string certificate;
    std::string failure;
};
