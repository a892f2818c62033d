// The sanitizer build stops at what the language leaves undefined, a float converted to an integer
// that cannot hold it included (a score of 1e300 read as 32 bits), which gcc's "undefined" leaves out.
#include <gtest/gtest.h>

#include <cstdint>

namespace {

#ifdef DEEPLINE_SANITIZED
// Out of line, so that the compiler cannot fold the conversion away.
[[gnu::noinline]] int32_t asWhole(float f) {
    return static_cast<int32_t>(f);
}

TEST(Sanitizers, AFloatTooLargeForItsIntegerStopsTheRun) {
    EXPECT_DEATH(asWhole(1e30f), "outside the range of representable values");
    EXPECT_EQ(asWhole(1e9f), 1000000000);
}
#endif

}  // namespace
