#pragma once
// Turns the text of a level or template file into its description (description.h), checking the
// form of everything but script fields and references, which need the scripts (compiler.h).
#include <memory>
#include <string>
#include <string_view>

#include "platform/levelfile/description.h"
#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/level_include.h"

namespace platform::levelfile {

// nullptr when the file has errors; every one found is added to `diagnostics`. A level that
// includes another is put together from `includes` first.
std::shared_ptr<const ParsedFile> readLevelText(std::string_view text, std::string display,
                                                Diagnostics& diagnostics, IncludedFiles& includes);
// A template file holds one object; its root takes `defaultName` unless it names itself.
std::shared_ptr<const ParsedFile> readTemplateText(std::string_view text, std::string display,
                                                   std::string_view defaultName,
                                                   Diagnostics& diagnostics);

}  // namespace platform::levelfile
