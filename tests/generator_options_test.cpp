/*
 * Checks how degrees become cell columns, counted eastward from -180, and rows, counted southward
 * from 90, for values within and beyond the usual ranges.
 */
#include "generator_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(CellConversion, LongitudeToColumn)
{
    struct Case {
        double longitude;
        int column;
    };
    // A column is 360 / 768 = 0.46875 degrees wide: 139.7 gives 319.7 / 0.46875 = 682.03, so 682.
    // Exactly 180 stays at 768, but the least bit more wraps to 0.
    const Case cases[] = {
        {139.7, 682}, {220, 85}, {-140, 85}, {0, 384}, {360, 384}, {359.9, 383},
        {-180, 0},    {-180.3, 0}, {180, 768}, {180.0000001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(longitude_to_column(c.longitude), c.column);
    }
}

TEST(CellConversion, LatitudeToRow)
{
    struct Case {
        double latitude;
        int row;
    };
    // 90.1 comes to about -0.28 rows, which has to end as 0 and not be floored to -1.
    const Case cases[] = {{35.7, 154}, {90, 0}, {0, 256}, {-89.9999, 511}, {90.1, 0}, {-90, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_EQ(latitude_to_row(c.latitude), c.row);
    }
}

TEST(CellConversion, HugeValuesSaturateInsteadOfOverflowing)
{
    // These are the two ends of a 32-bit int. Rows grow southward, so a huge latitude lands on the
    // lowest.
    EXPECT_EQ(longitude_to_column(1e300), 2147483647);
    EXPECT_EQ(latitude_to_row(1e300), -2147483647 - 1);
}
