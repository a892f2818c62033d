// Every test starts from the process-wide values of a new process, whatever the test before it left.
#include <gtest/gtest.h>

#include "game/shared/process_values.h"

namespace {

class FreshProcessValues : public testing::EmptyTestEventListener {
    // Runs before the test's fixture is made, so a fixture may still set a value of its own.
    void OnTestStart(const testing::TestInfo&) override { game::resetProcessValues(); }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessValues);
    return true;
}();

}  // namespace
