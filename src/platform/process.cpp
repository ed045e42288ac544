#include "platform/process.h"

namespace zunvex::platform {
namespace {

std::string c_runtime_quoted(const std::string& argument) {
    const bool enclose = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    std::string text;
    std::size_t backslashes = 0;
    for (const char c : argument) {
        // Backslashes are special only right before a double quote, where they are doubled.
        if (c == '"') {
            text.append(backslashes + 1, '\\');
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
        text += c;
    }
    return enclose ? '"' + text.append(backslashes, '\\') + '"' : text;
}

}  // namespace

std::string windows_command_line(const Command& command) {
    const bool verbatim = command.quoting == Command::Quoting::Verbatim;
    const std::string program = to_utf8(command.program);
    std::string line = verbatim ? '"' + program + '"' : c_runtime_quoted(program);
    for (const std::string& argument : command.arguments) {
        line += ' ';
        line += verbatim ? argument : c_runtime_quoted(argument);
    }
    return line;
}

}  // namespace zunvex::platform
