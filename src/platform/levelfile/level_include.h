#pragma once
// A level file that includes another: `"include": "shared/run.json"` names a file below the
// levels folder, whose level this file then edits ("remove", "change", "add", and its own
// "objects", "materials", "templates", "environment", "name"). The result is one level document,
// read and checked as any other; errors in it are traced back to the file and place they were
// written in.
#include <memory>
#include <string>

#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/json_text.h"

namespace platform::levelfile {

// Where included files come from: the level source reads them from its levels folder.
class IncludedFiles {
public:
    virtual ~IncludedFiles() = default;
    // How messages name the file that `name` (a path below the levels folder) stands for.
    virtual std::string includedDisplay(const std::string& name) const = 0;
    // Its text; false with `why` set when it is missing, unreadable or outside the folder.
    virtual bool includedText(const std::string& name, std::string& text, std::string& why) = 0;
};

// When `doc` names a file under "include", replaces it with that file's level (itself made
// whole first) changed as `doc` says, and sets `origins`; a document without "include" stays as
// it is. False after adding every error found (naming the file and place of each).
bool composeLevel(Json& doc, const FileErrors& errors, IncludedFiles& files,
                  std::shared_ptr<const Origins>& origins);

}  // namespace platform::levelfile
