#pragma once
// A bare engine for unit tests: objects and scripts made in code, frames of 1/60 s.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/script.h"

namespace testing_support {

class EngineFixture {
public:
    static constexpr double kDt = 1.0 / 60.0;

    platform::Engine engine;

    platform::Object& make(std::string name, platform::Object* parent = nullptr) {
        return engine.createObject(std::move(name), parent);
    }
    template <class T>
    T& attach(platform::Object& o, std::string className = "test") {
        auto& s = static_cast<T&>(engine.addScript(o, std::move(className), std::make_unique<T>()));
        engine.awake(s);
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
};

}  // namespace testing_support
