#pragma once

#include <string>

// The bash completion script, made from the option table and the names of
// the fills and the methods: the build writes it where bash-completion
// looks for it.
std::string CompletionScript();
