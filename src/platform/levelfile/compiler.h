#pragma once
// Checks a parsed level against the scripts it names and resolves every reference, pulling in
// the templates it uses (inline ones first, then template files). Nothing is built here: a level
// with errors never touches the engine.
#include <memory>
#include <string>

#include "platform/levelfile/compiled.h"
#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

// Where template files come from (the level source reads and caches them).
class TemplateFiles {
public:
    virtual ~TemplateFiles() = default;
    // The template file of that name, or nullptr: with `missing` set when there is no such file,
    // otherwise after adding the file's own errors to `diagnostics`.
    virtual std::shared_ptr<const ParsedFile> templateFile(const std::string& name,
                                                           Diagnostics& diagnostics,
                                                           bool& missing) = 0;
    // How messages name the file a template of that name would be read from.
    virtual std::string templateFileDisplay(const std::string& name) const = 0;
};

// nullptr when anything in the level or its templates is wrong; every error found is added.
std::shared_ptr<const CompiledLevel> compileLevel(std::shared_ptr<const ParsedFile> level,
                                                  TemplateFiles& files, Diagnostics& diagnostics);

}  // namespace platform::levelfile
