#pragma once
// A level as it loads, written out as plain text: every object in level order with its transform,
// parts and scripts, every script field as the check left it (references as the paths they
// resolved to), the level's materials, environment and templates. Two files that load to the
// same objects write the same text, whatever their layout.
#include <string>

#include "platform/levelfile/compiled.h"

namespace levels_test {

std::string dumpCompiledLevel(const platform::levelfile::CompiledLevel& level);

}  // namespace levels_test
