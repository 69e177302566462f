// `runner COMMAND ...`: every front end of the game behind one command line.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/app/command_line.h"
#include "platform/app/commands.h"

namespace {

using platform::app::Command;
using platform::app::kCommands;

// Also the exit code when a command ends with an exception. A command that returns normally
// chooses its own.
constexpr int kBadCommandLine = 2;

void printCommand(std::FILE* out, const Command& c) {
    // A string_view need not end in a zero byte, so each text is printed with its length.
    std::fprintf(out, "  runner %.*s %.*s\n      %.*s\n", static_cast<int>(c.name.size()),
                 c.name.data(), static_cast<int>(c.usage.size()), c.usage.data(),
                 static_cast<int>(c.summary.size()), c.summary.data());
}

// The usage of one command, or of all of them.
void printUsage(std::FILE* out, const Command* only = nullptr) {
    std::fprintf(out, "usage:\n");
    // The filter compares addresses, so a given command must point into kCommands, as the result
    // of findCommand does; a copy would print nothing.
    for (const Command& c : kCommands)
        if (!only || only == &c) printCommand(out, c);
}

const Command* findCommand(const std::string& name) {
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

// Prints the message and the usage to stderr, then returns the exit code so that main can return
// it in one step.
int badCommandLine(const std::string& message, const Command* command = nullptr) {
    std::fprintf(stderr, "runner: %s\n", message.c_str());
    printUsage(stderr, command);
    return kBadCommandLine;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return badCommandLine("no command given");
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        printUsage(stdout);
        return 0;
    }
    const Command* command = findCommand(args[0]);
    if (!command) return badCommandLine("unknown command \"" + args[0] + "\"");
    try {
        // The command does not see its own name: "runner play --level 3" passes on "--level" and
        // "3".
        return command->run({args.begin() + 1, args.end()});
    } catch (const platform::app::UsageError& e) {
        // The command is known here, so its usage alone is shown.
        return badCommandLine(std::string(command->name) + ": " + e.message, command);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "runner %s: stopped on an error: %s\n", args[0].c_str(), e.what());
        return kBadCommandLine;
    }
}
