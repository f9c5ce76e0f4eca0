/*
 * Checks the translation of masks into the edit line's notation, and the moving of characters
 * between shown text and mask places.
 */
#include "platform/controls3d/TextMask.h"

#include <gtest/gtest.h>

using namespace controls3d;

TEST(TextMask, TranslatesPlacesAndKeepsLiterals)
{
    const struct {
        const char *mask, *line;
    } cases[] = {
        {"", ""},
        {"###-####", "999-9999;_"},
        {"99/99", "00/00;_"},
        {">?\?-&C", ">AA-Xx;_"},
        {"Aa", "Nn;_"},
        {"\\#(H)", "\\#(\\H);_"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toLineMask(c.mask), c.line) << c.mask;
}

TEST(TextMask, InputCharactersLeaveOutLiteralsAndOpenPlaces)
{
    EXPECT_EQ(inputCharacters("123-45__", "###-####"), "12345");
    EXPECT_EQ(inputCharacters("(02)", "(##)"), "02");
    EXPECT_EQ(inputCharacters("free text", ""), "free text");
    EXPECT_EQ(placeInput("1234567", "###-####"), "123-4567");
    EXPECT_EQ(placeInput("12", "###-####"), "12 -    ");
    EXPECT_EQ(placeInput("7", "\\##"), "#7");
}
