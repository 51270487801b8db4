// The list helpers: repetitions removed, close numbers thinned.

#include "tools/modListbox.h"

#include <gtest/gtest.h>

namespace {

// The input list and the list expected after a helper edits it in place.
struct ListCase {
    QStringList in;
    QStringList out;
};

class RemoveDuplicates : public ::testing::TestWithParam<ListCase> {};

TEST_P(RemoveDuplicates, KeepsTheFirstOfEachText)
{
    QStringList items = GetParam().in;
    // Both duplicate removers must give the same result, each on its own copy of the same input.
    modListbox::RemoveDuplicateItems(items);
    EXPECT_EQ(items, GetParam().out);
    QStringList again = GetParam().in;
    modListbox::RemoveDuplicateItems2(again);
    EXPECT_EQ(again, GetParam().out);
}

// The cases pin a case-sensitive comparison, empty texts counted as texts, an empty list, and the
// first occurrence keeping its place.
INSTANTIATE_TEST_SUITE_P(Lists, RemoveDuplicates,
                         ::testing::Values(ListCase{{"1", "2", "1", "1", "3"}, {"1", "2", "3"}}, ListCase{{}, {}},
                                           ListCase{{"x"}, {"x"}}, ListCase{{"A", "a"}, {"A", "a"}},
                                           ListCase{{"", "", "b"}, {"", "b"}}));

class RemoveClose : public ::testing::TestWithParam<ListCase> {};

TEST_P(RemoveClose, OnePass)
{
    QStringList items = GetParam().in;
    modListbox::RemoveCloseValues(items);
    EXPECT_EQ(items, GetParam().out);
}

// Each case records the exact output of a single pass, order included. Equal neighbours such as 2,
// 2 are left in place.
INSTANTIATE_TEST_SUITE_P(Lists, RemoveClose,
                         ::testing::Values(ListCase{{"1", "1.2", "2"}, {"1", "2"}},
                                           ListCase{{"1", "1.1", "1.2"}, {"1.2"}},
                                           ListCase{{"0", "0.2", "1"}, {"0", "1", "0"}},
                                           ListCase{{"-0.1", "0", "0.1"}, {"0.1"}},
                                           ListCase{{"2", "2", "2.5"}, {"2", "2", "2.5"}},
                                           ListCase{{"2", "2.3"}, {"2"}}, ListCase{{"1", "1.3"}, {"1", "1.3"}}));

TEST(RemoveCloseValues, CallersSequenceLeavesOneZero)
{
    QStringList items{"0", "0.2", "1"};
    // In the callers' order of two passes and then a duplicate removal, the repeated 0 that one
    // pass leaves (third RemoveClose case) is gone.
    modListbox::RemoveCloseValues(items);
    modListbox::RemoveCloseValues(items);
    modListbox::RemoveDuplicateItems(items);
    EXPECT_EQ(items, (QStringList{"0", "1"}));
}

} // namespace
