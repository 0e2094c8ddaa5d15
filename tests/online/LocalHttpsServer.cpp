/*
 * Runs a small Python web server as a child process, so that tests can make real HTTPS and plain
 * HTTP requests on the loopback address. start() creates a temporary folder with the script, a key
 * and a certificate, spawns python3 and waits for it to print its two ports. The server logs each
 * request to a file in that folder, which requests() parses, so the log has to be read before
 * stop() deletes it. Two pipes join the processes: one carries the ports back, the other stays
 * open to keep the server alive.
 */
#include "online/LocalHttpsServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "online/TestCommand.h"

extern char** environ;

namespace {

const char* const SERVER_SCRIPT = R"PY(
import http.server, json, os, ssl, sys, threading, time

folder = sys.argv[1]
log_path = os.path.join(folder, "requests.log")
log_lock = threading.Lock()

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, code, body=b"", length=True, content_type="application/json"):
        self.send_response(code)
        if code != 204 and code >= 200:
            self.send_header("Content-Type", content_type)
            if length:
                self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body:
            self.wfile.write(body)

    def handle_any(self):
        size = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(size) if size > 0 else b""
        entry = {
            "scheme": self.server.scheme,
            "method": self.command,
            "path": self.path,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": body.decode("latin-1"),
        }
        with log_lock:
            with open(log_path, "a") as log:
                log.write(json.dumps(entry) + "\n")
        parts = self.path.split("/")
        if len(parts) >= 3 and parts[-2] == "status":
            code = int(parts[-1])
            self.reply(code, b"" if code == 204 else ("status %d" % code).encode())
        elif parts[-1] == "stall":
            time.sleep(30)
            self.reply(200, b"late")
        elif parts[-1] == "drip":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            for _ in range(1000):
                self.wfile.write(b"x")
                self.wfile.flush()
                time.sleep(0.2)
        elif len(parts) >= 3 and parts[-2] == "big":
            self.reply(200, b"x" * int(parts[-1]))
        elif len(parts) >= 3 and parts[-2] == "bigclose":
            self.close_connection = True
            self.reply(200, b"x" * int(parts[-1]), length=False)
        elif len(parts) >= 3 and parts[-2] == "slow":
            time.sleep(int(parts[-1]) / 1000.0)
            self.reply(200, ("slow " + parts[-1]).encode())
        elif self.path.endswith("/info/status"):
            self.reply(200, b'{"buyServerEnabled":false,"createServerEnabled":true,"serviceEnabled":true}')
        elif self.path.endswith("/refresh"):
            self.reply(200, b'{"accessToken":"fresh-token-secret","clientToken":"client-2","name":"Pat"}')
        else:
            self.reply(200, json.dumps(entry).encode())

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = handle_any

class QuietServer(http.server.ThreadingHTTPServer):
    # Clients that hang up early (the tests do so on purpose) are no news.
    def handle_error(self, request, client_address):
        pass

def make(scheme):
    server = QuietServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.scheme = scheme
    return server

secure = make("https")
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem"))
secure.socket = context.wrap_socket(secure.socket, server_side=True)
plain = make("http")

for server in (secure, plain):
    threading.Thread(target=server.serve_forever, daemon=True).start()
print("%d %d" % (secure.server_address[1], plain.server_address[1]), flush=True)

# The test holds the other end of standard input: when it goes, so do we.
sys.stdin.buffer.read()
os._exit(0)
)PY";

}  // namespace

LocalHttpsServer::~LocalHttpsServer() {
    stop();
}

// Cleans up what start() has made so far, which works because start() stores each resource in a
// member as it goes. The reason outlives the cleanup, since stop() leaves it alone.
bool LocalHttpsServer::fail(const std::string& reason) {
    failure = reason;
    stop();
    return false;
}

bool LocalHttpsServer::start() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/cubeshire-https-XXXXXX";
    if (!mkdtemp(templ)) return fail("no temporary folder");
    folder = templ;
    certificate = folder + "/cert.pem";
    {
        // The enclosing block closes the stream, which flushes the script to disk before python3
        // opens it.
        std::ofstream script(folder + "/server.py");
        script << SERVER_SCRIPT;
        if (!script) return fail("cannot write the server script");
    }
    int made = TestCommand::run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                 "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", folder + "/key.pem", "-out",
                                 certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                 "subjectAltName=IP:127.0.0.1"});
    if (made != 0) return fail("openssl req failed (" + std::to_string(made) + ")");

    int in[2];
    int out[2];
    // Close-on-exec keeps the child from inheriting the raw pipe ends; the copies that dup2 makes
    // on 0 and 1 stay open. If the child held the write end of its own input, it would never see
    // that input end when the test process goes away.
    if (pipe2(in, O_CLOEXEC) != 0) return fail("no pipe");
    if (pipe2(out, O_CLOEXEC) != 0) {
        // These ends are not in members yet, so stop() could not close them.
        close(in[0]);
        close(in[1]);
        return fail("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string errors = folder + "/server.err";
    // Python's error output goes to a file in the folder and so stays out of the test output.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string script = folder + "/server.py";
    // The folder becomes sys.argv[1] in the script. The pointers refer to the local string and the
    // member, which both outlive the spawn call.
    std::vector<char*> args = {const_cast<char*>("python3"), const_cast<char*>("-u"), script.data(), folder.data(),
                               nullptr};
    int spawned = posix_spawnp(&pid, "python3", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends whether or not the spawn worked. While it held out[1], a
    // read from a dead server would block instead of reporting the end.
    close(in[0]);
    close(out[1]);
    toServer = in[1];
    fromServer = out[0];
    if (spawned != 0) {
        // After a failed spawn the pid has no defined value, and stop() would send a kill signal
        // to any positive one.
        pid = -1;
        return fail("cannot start python3");
    }

    std::string line;
    // The port line may arrive in pieces, so reading goes on until the newline. The 15 seconds
    // apply to each wait, not to the whole loop. A read of 0 bytes means that the server has
    // exited.
    while (line.find('\n') == std::string::npos) {
        pollfd wait{fromServer, POLLIN, 0};
        if (poll(&wait, 1, 15000) <= 0) return fail("the server did not report its ports");
        char buffer[128];
        ssize_t got = read(fromServer, buffer, sizeof buffer);
        if (got <= 0) return fail("the server ended before reporting its ports");
        line.append(buffer, static_cast<size_t>(got));
    }
    std::istringstream ports(line);
    // The HTTPS port comes first: "41234 41235" sets httpsPort to 41234 and plainPort to 41235.
    // Text that is no number stores 0, which the next check turns into a failure.
    ports >> httpsPort >> plainPort;
    if (httpsPort <= 0 || plainPort <= 0) return fail("bad port line: " + line);
    return true;
}

// Can be called repeatedly, as each resource is marked as gone once released. The child is killed
// and reaped before the folder is removed, so it can't write to the log during the removal.
void LocalHttpsServer::stop() {
    if (pid > 0) {
        // A kill takes effect at once, even while a handler sleeps in a slow reply.
        kill(pid, SIGKILL);
        int status = 0;
        // A signal can interrupt the wait, so it is retried; otherwise the dead child could be
        // left unreaped.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
    }
    if (toServer >= 0) close(toServer);
    if (fromServer >= 0) close(fromServer);
    toServer = fromServer = -1;
    if (!folder.empty()) {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which matters because
        // the destructor comes through here.
        std::filesystem::remove_all(folder, ignored);
        folder.clear();
    }
}

// Returns the entries in the order they were logged, or an empty list if no request has created
// the log yet. The script escapes line breaks inside values, so one line is one entry. A line that
// doesn't parse, such as one still being written, is skipped.
std::vector<Json::Value> LocalHttpsServer::requests() const {
    std::vector<Json::Value> entries;
    std::ifstream log(folder + "/requests.log");
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string line;
    while (std::getline(log, line)) {
        Json::Value entry;
        std::string errors;
        if (reader->parse(line.data(), line.data() + line.size(), &entry, &errors)) entries.push_back(entry);
    }
    return entries;
}
