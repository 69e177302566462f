#pragma once
// Small visitors of a script's declarations (core/fields.h) that look only at its operations.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"

namespace platform::levelfile {

// Passes over every field; the visitors below care only about operations.
class OperationsOnly : public platform::Fields {
public:
    void field(std::string_view, platform::FieldRef) override {}
};

// The names of the operations a script declares.
class MethodLister final : public OperationsOnly {
public:
    void method(std::string_view name, std::function<void(float)>) override {
        names.emplace_back(name);
    }
    std::vector<std::string> names;
};

// The operation of one name, from a live script.
class MethodFinder final : public OperationsOnly {
public:
    explicit MethodFinder(std::string_view name) : name_(name) {}
    void method(std::string_view name, std::function<void(float)> call) override {
        if (name == name_ && !found) found = std::move(call);
    }
    std::function<void(float)> found;

private:
    std::string_view name_;
};

}  // namespace platform::levelfile
