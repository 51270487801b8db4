/*
 * Checks that vb::CBool reads True and False in any case and with spaces around them, and treats
 * any non-zero number as true. Any other text, empty text included, raises a runtime error
 * numbered errTypeMismatch.
 */
#include "platform/vb.h"

#include <gtest/gtest.h>

TEST(CBool, ReadsTrueFalseWordsAndNumbers)
{
    const struct {
        const char *text;
        bool value;
    } cases[] = {
        {"True", true}, {"true", true}, {" FALSE ", false}, {"False", false},
        {"1", true},    {"0", false},   {"-1", true},        {"2.5", true}, {"0.0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::CBool(c.text), c.value) << c.text;
}

TEST(CBool, OtherTextsAreATypeMismatch)
{
    for (const char *text : {"", "abc", "yes", "1x", "Truee"}) {
        try {
            vb::CBool(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const vb::RuntimeError &e) {
            EXPECT_EQ(e.number(), vb::errTypeMismatch) << text;
        }
    }
}
