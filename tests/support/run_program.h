#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tresmont::test {

// What a program run said and how it ended.
struct ProgramResult {
    int exitCode = -1;   // the exit status, or 128 + the signal that ended it
    std::string out;     // standard output
    std::string err;     // standard error
};

// Runs a built program with the given arguments and waits for it. `workingDir`, when
// given, is where it runs; `extraEnv` ("NAME=value") is added to this process's
// environment, replacing a variable of the same name. Standard input is empty.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir = {}, const std::vector<std::string>& extraEnv = {});

}  // namespace tresmont::test
