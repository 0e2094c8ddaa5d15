#include "online/TarvokConnector.h"

#include <cstdio>

#include "online/AesEcbCipher.h"
#include "online/QVRParser.h"
#include "online/QVRPayloadPacker.h"
#include "online/QVRStringify.h"
#include "online/RestRequestJob.h"
#include "online/RestService.h"
#include "online/SystemRandomWordSource.h"
#include "util/Base64.h"
#include "util/Common.h"
#include "util/ThreadCollection.h"

namespace {

constexpr unsigned WORKER_COUNT = 4;

// REST failures are not shown to the player.
void ignoreFailure(bool, bool, int, const std::string&, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {}

}  // namespace

TarvokConnector::TarvokConnector(Cubeshire* game, const LoginInformation& login, const OnlineServiceConfig& config)
    : game(game) {
    random = config.wordSource ? config.wordSource : std::make_shared<SystemRandomWordSource>();
    loginInformation = std::make_shared<LoginInformation>(login);
    threadCollection = std::make_shared<ThreadCollection>(WORKER_COUNT);
    parser = std::make_shared<QVRParser>();
    accountService = std::make_shared<RestService>(config.accountServiceUrl, config.transfer);
    qvrService = std::make_shared<RestService>(config.qvrServiceUrl, config.transfer);
    gameVersion = Common::getGameVersionStringNet();
    qvrService->setCookieData("version", gameVersion);
    status = TarvokConnectionStatusNotSignedIn;
}

TarvokConnector::~TarvokConnector() = default;

bool TarvokConnector::isQVRCreateServersEnabled() const {
    return status == TarvokConnectionStatusSignedIn && createServersEnabled;
}

// The values handed to these are tokens and keys: they are never printed.
void TarvokConnector::setLoginInformation(const LoginInformation&) {
    std::printf("TarvokConnector::setLoginInformation - not implemented\n");
}

void TarvokConnector::clearLoginInformation() {
    setLoginInformation(LoginInformation());
}

void TarvokConnector::setServerKey(const std::string&) {
    std::printf("TarvokConnector::setServerKey - not implemented\n");
}

void TarvokConnector::setStatus(TarvokConnectionStatus newStatus) {
    std::printf("TarvokConnector::setStatus(%d) - not implemented\n", static_cast<int>(newStatus));
}

// What is encoded here may be a password, so nothing of it is logged.
std::string TarvokConnector::urlEncode(const std::string&) {
    return "";
}

void TarvokConnector::updateUIThread() {
    threadCollection->processUIThread();
}

std::shared_ptr<RestRequestJob> TarvokConnector::startSessionRefresh(std::function<void()> onLoggedIn) {
    if (loginInformation->accessToken.empty()) return nullptr;
    std::shared_ptr<RestRequestJob> job = RestRequestJob::CreateJob(RestRequestTypePost, accountService, game);
    job->setMethod("/refresh");
    job->setBody(QVRStringify::stringifyRefresh(loginInformation->accessToken, loginInformation->clientId,
                                                loginInformation->profileId, gameVersion));
    RestRequestJob::launchRequest(
        job, threadCollection,
        [this, onLoggedIn](int, const std::string& body, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {
            setLoginInformation(parser->parseQVRAccountValidSessionReturnValue(body));
            if (onLoggedIn) onLoggedIn();
        },
        ignoreFailure);
    return job;
}

std::shared_ptr<RestRequestJob> TarvokConnector::signOut() {
    std::shared_ptr<RestRequestJob> job = RestRequestJob::CreateJob(RestRequestTypePost, accountService, game);
    job->setMethod("/invalidate");
    job->setBody(QVRStringify::stringifySignOut(loginInformation->accessToken, loginInformation->clientId));
    RestRequestJob::launchRequest(
        job, threadCollection,
        [this](int, const std::string&, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {
            setLoginInformation(LoginInformation());
        },
        ignoreFailure);
    return job;
}

std::shared_ptr<RestRequestJob> TarvokConnector::requestQVRStatus(std::function<void()> onStatus) {
    std::shared_ptr<RestRequestJob> job = RestRequestJob::CreateJob(RestRequestTypeGet, qvrService, game);
    job->setMethod("/info/status");
    RestRequestJob::launchRequest(
        job, threadCollection,
        [this, onStatus](int, const std::string& body, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {
            bool buyServer = false;
            bool createServer = false;
            bool service = false;
            parser->parseStatus(body, buyServer, createServer, service);
            setQVRServiceEnabled(service);
            setQVRCreateServersEnabled(createServer);
            if (onStatus) onStatus();
        },
        ignoreFailure);
    return job;
}

std::string TarvokConnector::getEncryptedJoinDataString(int64_t serverId, const std::string& name,
                                                        const std::string& key) {
    if (!AesEcbCipher::isValidKey(key)) {
        std::printf("TarvokConnector::getEncryptedJoinDataString - the key must be 16, 24 or 32 bytes long\n");
        return "";
    }
    if (name.size() > MAX_JOIN_NAME_BYTES) {
        std::printf("TarvokConnector::getEncryptedJoinDataString - the name is longer than %zu bytes\n",
                    MAX_JOIN_NAME_BYTES);
        return "";
    }
    std::string payload = QVRPayloadPacker(*random).writeBitStream(serverId, name);
    if (payload.empty()) {
        std::printf("TarvokConnector::getEncryptedJoinDataString - no random words\n");
        return "";
    }
    // The k-th padding byte has the value k; whole blocks get none.
    for (char k = 1; payload.size() % 16 != 0; ++k) payload += k;

    std::string cipher;
    if (!AesEcbCipher::encrypt(key, payload, cipher)) return "";
    return Base64::base64Encode(cipher);
}
