#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "online/LoginInformation.h"
#include "online/OnlineServiceConfig.h"
#include "online/QVRServerListItem.h"
#include "online/TarvokConnectionStatus.h"

class Cubeshire;
class IRandomWordSource;
class QVRParser;
class RestRequestJob;
class RestService;
class ThreadCollection;

// The game's one way to its online services: the account service and the
// online-server service, a pool of four workers for their requests, the
// stored login and what the services told. Used on the main thread only;
// updateUIThread, once a frame, runs the callbacks of finished requests.
class TarvokConnector {
public:
    using ServerList = std::unordered_map<int64_t, QVRServerListItem>;

    // login is what the platform holds at start-up.
    TarvokConnector(Cubeshire* game, const LoginInformation& login,
                    const OnlineServiceConfig& config = OnlineServiceConfig());
    ~TarvokConnector();

    TarvokConnector(const TarvokConnector&) = delete;
    TarvokConnector& operator=(const TarvokConnector&) = delete;

    std::shared_ptr<RestService> getAccountSercice() const { return accountService; }
    std::shared_ptr<RestService> getQVRSercice() const { return qvrService; }
    std::shared_ptr<ThreadCollection> getThreadCollection() const { return threadCollection; }
    std::shared_ptr<LoginInformation> getLoginInformation() const { return loginInformation; }
    std::shared_ptr<QVRParser> getQVRParser() const { return parser; }
    std::shared_ptr<ServerList> getQVRServerList() const { return serverList; }

    TarvokConnectionStatus getConnectionStatus() const { return status; }
    bool isServiceEnabled() const { return serviceEnabled; }
    bool isQVRCreateServersEnabled() const;
    const std::string& getJoinQVRPayload() const { return joinPayload; }
    const std::string& getServerKey() const { return serverKey; }

    void setQVRServiceEnabled(bool enabled) { serviceEnabled = enabled; }
    void setQVRCreateServersEnabled(bool enabled) { createServersEnabled = enabled; }
    void setQVRServerList(std::shared_ptr<ServerList> list) { serverList = std::move(list); }
    void setPayload(const std::string& payload) { joinPayload = payload; }

    // Not finished yet: each reports so and changes nothing.
    void setLoginInformation(const LoginInformation& login);
    void clearLoginInformation();
    void setServerKey(const std::string& key);
    void setStatus(TarvokConnectionStatus newStatus);
    std::string urlEncode(const std::string& text);

    // Runs the callbacks of the requests finished since the last frame.
    void updateUIThread();

    // Refreshes the stored session; onLoggedIn runs after a successful reply.
    // Returns the job, or null when no login is stored and nothing is sent.
    std::shared_ptr<RestRequestJob> startSessionRefresh(std::function<void()> onLoggedIn);
    // Signs the stored login out of the account service.
    std::shared_ptr<RestRequestJob> signOut();
    // Asks the online-server service whether it serves; the flags are stored
    // before onStatus runs. Callers ask only while signed in or signing in.
    std::shared_ptr<RestRequestJob> requestQVRStatus(std::function<void()> onStatus);

    // The Base64 text of the encrypted join payload, or "" when the key is
    // not 16, 24 or 32 bytes long or the name longer than MAX_JOIN_NAME_BYTES.
    std::string getEncryptedJoinDataString(int64_t serverId, const std::string& name, const std::string& key);

    // Servers read padded payloads of at most 480 bytes.
    static constexpr size_t MAX_JOIN_PAYLOAD_BYTES = 480;
    static constexpr size_t MAX_JOIN_NAME_BYTES = 454;

protected:
    // How far sign-in has come; written by the account replies.
    TarvokConnectionStatus status = TarvokConnectionStatusNotSignedIn;

private:
    std::shared_ptr<RestService> accountService;
    std::shared_ptr<RestService> qvrService;
    std::shared_ptr<ThreadCollection> threadCollection;
    std::shared_ptr<LoginInformation> loginInformation;
    std::string gameVersion;
    std::shared_ptr<QVRParser> parser;
    Cubeshire* game;
    std::shared_ptr<ServerList> serverList;
    bool createServersEnabled = false;
    std::shared_ptr<IRandomWordSource> random;
    std::string joinPayload;
    std::string serverKey;
    bool serviceEnabled = false;
};
