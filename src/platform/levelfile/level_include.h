#pragma once
// A level file that includes another: `"include": "shared/run.json"` names a file below the
// levels folder, whose level this file then edits ("remove", "change", "add", and its own
// "objects", "materials", "templates", "environment", "name"). The result is one level document,
// read and checked as any other; errors in it are traced back to the file and place they were
// written in.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// For a level made of several files: where each part of the whole was written.
class Origins {
public:
    struct Place {
        std::string file;
        std::string pointer;
    };
    // The file and place of the value at `pointer` of the whole level.
    Place locate(std::string_view pointer) const;

    // Below `pointer` of the whole level, everything was written at `place` (until a longer
    // pointer says otherwise).
    void add(std::string pointer, int file, std::string place);
    int addFile(std::string display);

private:
    std::vector<std::string> files_;
    std::map<std::string, std::pair<int, std::string>, std::less<>> places_;
};

// When `doc` names a file under "include", replaces it with that file's level (itself made
// whole first) changed as `doc` says, and sets `origins`; a document without "include" stays as
// it is. False after adding every error found (naming the file and place of each).
bool composeLevel(Json& doc, const FileErrors& errors, IncludedFiles& files,
                  std::shared_ptr<const Origins>& origins);

}  // namespace platform::levelfile
