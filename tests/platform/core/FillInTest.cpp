#include "platform/core/Translate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A translation may put the values in another order; a value is never filled in itself, as a
// path holding "%2" would be if the markers were replaced one after another.
TEST(FillInTest, PutsEachValueAtItsMarkerOnce)
{
    EXPECT_EQ(
        FillIn("cannot save %1: %2: %3", { "/tmp/a%2b", "writing", "full" }), "cannot save /tmp/a%2b: writing: full");
    EXPECT_EQ(FillIn("%2 kann %1 nicht", { "x", "y" }), "y kann x nicht");
    EXPECT_EQ(FillIn("%1 and %1, 100%, %3", { "a", "b" }), "a and a, 100%, %3");
}

}
