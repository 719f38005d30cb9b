/*
 * Checks that the text record of supported versions is read whatever the order of its tags and the
 * blanks around them, and is refused as a whole when a part is broken.
 */
#include "services/version/SupportedAppVersionData.h"

#include <gmock/gmock.h>

namespace vellmora {
namespace {

using testing::ElementsAre;

TEST(SupportedAppVersionData, ReadsTheTagsInAnyOrder) {
    const auto record =
        SupportedAppVersionData::Parse("iOSVersion:1.9.0|GameDataVersion:7| AndroidVersion: 1.10.2\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GameDataVersion, 7);
    EXPECT_THAT(record->AndroidVersion.Parts, ElementsAre(1, 10, 2));
    EXPECT_THAT(record->IOSVersion.Parts, ElementsAre(1, 9, 0));
}

TEST(SupportedAppVersionData, GivesNothingForABrokenRecord) {
    // In turn: empty, not a record, a missing tag, a number that is none, a version of two parts,
    // and a part as large as 40000.
    for (const char* text : {"", "<html>Not found</html>", "GameDataVersion:7|AndroidVersion:1.2.3",
                             "GameDataVersion:x|AndroidVersion:1.2.3|iOSVersion:1.2.3",
                             "GameDataVersion:7|AndroidVersion:1.2|iOSVersion:1.2.3",
                             "GameDataVersion:7|AndroidVersion:1.2.3|iOSVersion:1.2.40000"}) {
        EXPECT_FALSE(SupportedAppVersionData::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace vellmora
