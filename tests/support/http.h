#pragma once

#include <chrono>
#include <deque>

#include "devserver/server.h"
#include "tests/support/machine.h"

/// Ways for the stand-in server to misbehave.
namespace zunvex::test {

using devserver::Server;
using namespace std::chrono_literals;

/// Hides the developer's own proxy settings from a test.
class NoProxy {
public:
    NoProxy();

private:
    std::deque<ScopedVariable> _unset;
};

/// Still leads to the stand-in, but by the address rule not to this PC.
std::string as_if_remote(std::string address);

Server::Handler replying(std::string body, httplib::Headers headers = {});
Server::Handler failing_with(int status);
Server::Handler redirecting_to(std::string location, int status = 302);
/// Takes the request and never says a word.
Server::Handler silent(Server& server);
/// Promises more than `beginning`, sends that, and then falls silent.
Server::Handler stalling_after(Server& server, std::string beginning);
/// Promises more than `beginning`, sends that, and then closes the connection.
Server::Handler cut_after(std::string beginning);
/// Sends `body` byte by byte.
Server::Handler trickling(Server& server, std::string body, std::chrono::milliseconds pause);
/// Sends blanks for as long as anybody listens; gzipped to next to nothing if `type` is a text.
Server::Handler endless(std::string type);
/// Answers with each handler in turn, and with the last from then on.
Server::Handler in_turn(std::vector<Server::Handler> handlers);

}  // namespace zunvex::test
