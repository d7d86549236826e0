/*
 * Checks how group_sources pairs masks with coastlines: files that share a directory and the rest
 * of their name after lwm_ or vtp_ form one group, with an empty string for a missing half. Each
 * case gives the sources in some order and the groups expected from them, which are compared one
 * by one.
 */
#include "source_groups.h"

#include <gtest/gtest.h>

TEST(SourceGroups, OneRunsMaskAndCoastlineGoTogether)
{
    struct Case {
        const char* name;
        std::vector<std::string> sources;
        std::vector<std::pair<std::string, std::string>> groups; // mask, coastline
    };
    const Case cases[] = {
        {"a pair", {"lwm_1_2.asm", "vtp_1_2.asm"}, {{"lwm_1_2.asm", "vtp_1_2.asm"}}},
        {"a pair given the other way", {"vtp_1_2.asm", "lwm_1_2.asm"}, {{"lwm_1_2.asm", "vtp_1_2.asm"}}},
        {"two runs in order of their first file",
         {"vtp_3_4.asm", "lwm_1_2.asm", "lwm_3_4.asm", "vtp_1_2.asm"},
         {{"lwm_3_4.asm", "vtp_3_4.asm"}, {"lwm_1_2.asm", "vtp_1_2.asm"}}},
        {"a mask alone", {"lwm_1_2.asm"}, {{"lwm_1_2.asm", ""}}},
        {"the same name in two directories", {"a/lwm_1.asm", "b/vtp_1.asm"}, {{"a/lwm_1.asm", ""}, {"", "b/vtp_1.asm"}}},
        {"the same file twice", {"lwm_1.asm", "lwm_1.asm"}, {{"lwm_1.asm", ""}, {"lwm_1.asm", ""}}},
        {"a name of no kind stands as a mask", {"other.asm", "vtp_other.asm"}, {{"other.asm", "vtp_other.asm"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SourceGroup> groups = group_sources(c.sources);
        // Stops the test when the counts differ, since the loop below indexes both lists by k.
        ASSERT_EQ(groups.size(), c.groups.size());
        for (std::size_t k = 0; k < groups.size(); ++k) {
            EXPECT_EQ(groups[k].lwm, c.groups[k].first);
            EXPECT_EQ(groups[k].vtp, c.groups[k].second);
        }
    }
}
