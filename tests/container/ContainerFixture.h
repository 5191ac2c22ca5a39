#pragma once
// A fresh process-wide container per test, disposed afterwards, with the log captured.
#include <gtest/gtest.h>

#include "container/Container.h"
#include "engine/log/Log.h"

namespace container_test {

class ContainerFixture : public ::testing::Test {
  protected:
    olm::quillon::Container& Make(bool handleEngineEvents = false, engine::Scene* scene = nullptr) {
        _container = &olm::quillon::Container::Initialize(handleEngineEvents, scene);
        return *_container;
    }

    void TearDown() override {
        if (_container) _container->Dispose();
    }

    int Errors() const { return log.Count(engine::LogLevel::Error); }

    engine::LogCapture log;
    olm::quillon::Container* _container = nullptr;
};

}  // namespace container_test
