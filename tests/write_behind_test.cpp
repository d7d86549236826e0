#include "fixtures.h"
#include "write_behind.h"

#include <gtest/gtest.h>

namespace {

// Pieces of many sizes, some empty, more than one batch and more than a
// system call takes at once; the last one, if asked for, larger than MAX_PENDING.
std::vector<std::string> pieces(bool with_large)
{
    std::vector<std::string> list;
    for (int k = 0; k < 3000; ++k) {
        list.push_back("label " + std::to_string(k) + "\n");
        list.push_back(std::string(static_cast<std::size_t>((k * 7919) % 2000), static_cast<char>('a' + k % 26)));
        list.push_back("");
    }
    if (with_large)
        list.push_back(std::string(WriteBehind::MAX_PENDING + 1000, 'z'));
    return list;
}

} // namespace

TEST(WriteBehind, WritesTheBytesOfAppendingInOrder)
{
    for (bool background : {false, true}) {
        SCOPED_TRACE(background);
        // A piece larger than the bytes that may wait must not wait for ever.
        std::string expected = "before\n";
        for (const std::string& piece : pieces(background))
            expected += piece;
        expected += "after\n";
        ScopedWorkDir dir;
        OutputFile file("out.txt", "Can't open file");
        file.print("before\n");
        WriteBehind writes(file, background);
        // Each way in turn: copied or kept by size, shared, appended in place.
        std::vector<std::string> list = pieces(background);
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (k % 4 == 0 || k % 4 == 3)
                writes.append(std::move(list[k]));
            else if (k % 4 == 1)
                writes.append_shared(list[k]);
            else
                writes.append_in_place([&](std::string& text) { text += list[k]; });
        }
        writes.finish();
        file.print("after\n");
        file.commit();
        EXPECT_TRUE(read_file("out.txt") == expected);
    }
}

TEST(WriteBehind, AFailedWriteIsTheFilesFailure)
{
    for (bool background : {false, true}) {
        SCOPED_TRACE(background);
        EXPECT_EQ(failure_of([&] {
                      OutputFile file("/dev/full", "Can't open file");
                      WriteBehind writes(file, background);
                      for (std::string& piece : pieces(false))
                          writes.append(std::move(piece));
                      writes.finish();
                  }),
                  "Can't write file: /dev/full\n");
    }
}
