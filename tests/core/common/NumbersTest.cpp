// Number parsing, rounding and the text forms shown to users and stored in files.
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Numbers, ValueOfReadsTheLeadingNumber) {
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"", 0},         {u"12", 12},      {u"  -3.5abc", -3.5}, {u"1/200", 1},      {u".5", 0.5},
        {u"-.25", -0.25}, {u"1E-04", 1e-4}, {u"1e3x", 1000},      {u"2D2", 200},      {u"1E", 1},
        {u"1E+", 1},      {u"abc", 0},      {u"+7", 7},           {u"3.14.15", 3.14}, {u"1,000", 1},
        {u"0x10", 0},     {u"\t42 ", 42},   {u"1E999", 0},        {u"-", 0},          {u".", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueOf(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, RoundHalfEven) {
    const double cases[][2] = {{2.5, 2},  {3.5, 4},         {-2.5, -2},  {-3.5, -4},
                               {0.5, 0},  {1.5, 2},         {2.4999, 2}, {2.5001, 3},
                               {-0.4, 0}, {32767.5, 32768}, {7, 7},      {-1.5, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(Numbers, ParseNumberTakesOnlyAWholeNumber) {
    const struct {
        const char16_t* text;
        double value;
    } good[] = {{u" 12 ", 12},     {u".5", 0.5},         {u"-.25", -0.25}, {u"1E-04", 1e-4},
                {u"+3", 3},        {u"1.5E+20", 1.5e20}, {u"7.", 7},       {u"-0", 0},
                {u"2.345", 2.345}, {u"1d2", 100}};
    for (const auto& c : good) {
        const auto v = ParseNumber(c.text);
        ASSERT_TRUE(v.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*v, c.value);
    }
    for (const char16_t* bad : {u"", u"  ", u"abc", u"1.2.3", u"12a", u"1E", u"--1", u".", u"1 2",
                                u"1E999", u"1,5", u"１２"})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    EXPECT_FALSE(std::signbit(*ParseNumber(u"-0")));
}

TEST(Numbers, ParseSingleRoundsOnceFromTheDecimalText) {
    // Rounding the text to a double first and then to a single would give
    // the neighbouring single for this value.
    EXPECT_EQ(ParseSingle(u"1.00000005960464477550"), 1.0000001f);
    EXPECT_EQ(ParseSingle(u"2.345"), 2.345f);
    EXPECT_FALSE(ParseSingle(u"1E39").has_value());
}

TEST(Numbers, FormatNumberMasks) {
    const struct {
        double value;
        const char16_t* mask;
        const char16_t* text;
    } cases[] = {
        {0.25, u"0.0", u"0.3"},
        {0.15, u"0.0", u"0.2"},
        {2.345, u"0.00", u"2.35"},
        {2.5, u"0", u"3"},
        {-2.5, u"0", u"-3"},
        {0.5, u"0", u"1"},
        {1234.5678, u"0.00", u"1234.57"},
        {0, u"0.000", u"0.000"},
        {-0.04, u"0.0", u"0.0"},
        {1, u"0.00000000", u"1.00000000"},
        {123.456, u"0", u"123"},
        {1e-20, u"0.00", u"0.00"},
        {-12.3456, u"0.000", u"-12.346"},
        {99.96, u"0.0", u"100.0"},
        {1234567, u"#,##0", u"1,234,567"},
        {1500, u"0.0E-00", u"1.5E03"},
        {0.0015, u"0.0E-00", u"1.5E-03"},
        {1500, u"0E-00", u"2E03"},
        {12345, u"0.00E-00", u"1.23E04"},
        {9.96, u"0.0E-00", u"1.0E01"},
        {0, u"0.0E-00", u"0.0E00"},
        {-1500, u"0.0E-00", u"-1.5E03"},
        {2.675, u"0.00", u"2.68"},
        {double(2.675f), u"0.00", u"2.68"},
        {double(0.15f), u"0.0", u"0.2"},
        {0.5, u"", u"0.5"},
        {-0.25, u"", u"-0.25"},
        {12, u"", u"12"},
        {1.5e20, u"0.00E+00", u"1.50E+20"},
        {1e100, u"0E-00", u"1E100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.mask), QString::fromUtf16(c.text))
            << c.value << " " << QString::fromUtf16(c.mask).toStdString();
}

TEST(Numbers, ShortAndInvariantForms) {
    const struct {
        double value;
        const char16_t* shortText;
        const char16_t* invariant;
    } cases[] = {
        {12.5, u" 12.5", u"12.5"},
        {-3, u"-3", u"-3"},
        {0.5, u" .5", u".5"},
        {-0.25, u"-.25", u"-.25"},
        {0, u" 0", u"0"},
        {-0.0, u" 0", u"0"},
        {1e-4, u" 1E-04", u"1E-04"},
        {0.001, u" .001", u".001"},
        {1e15, u" 1E+15", u"1E+15"},
        {1.5e20, u" 1.5E+20", u"1.5E+20"},
        {123456789012345, u" 123456789012345", u"123456789012345"},
        {0.1 + 0.2, u" .3", u".30000000000000004"},
        {-1.25e-7, u"-1.25E-07", u"-1.25E-07"},
        {1e300, u" 1E+300", u"1E+300"},
        // A single shows its own digits, not the binary tail of the double.
        {double(2.345f), u" 2.345", u"2.3450000286102295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortNumber(c.value), QString::fromUtf16(c.shortText)) << c.value;
        EXPECT_EQ(InvariantNumber(c.value), QString::fromUtf16(c.invariant)) << c.value;
    }
    const struct {
        float value;
        const char16_t* text;
    } singles[] = {{0.1f, u".1"},
                   {2.345f, u"2.345"},
                   {1e7f, u"1E+07"},
                   {9999999.f, u"9999999"},
                   {1e-4f, u"1E-04"},
                   {-0.5f, u"-.5"},
                   // Computed values are stored with seven significant digits.
                   {12345678.f, u"1.234568E+07"},
                   {3.4028235e38f, u"3.402823E+38"},
                   {2.3456789f, u"2.345679"},
                   {1.0f / 3, u".3333333"},
                   {0.99999994f, u".9999999"},
                   {-1.2345678e-5f, u"-1.234568E-05"}};
    for (const auto& c : singles)
        EXPECT_EQ(InvariantSingle(c.value), QString::fromUtf16(c.text)) << c.value;
}

} // namespace
