/*
 * Checks how rich text is parsed into styled characters and how a text is fitted into its box. The
 * parser tests need no engine, while the layout test puts Text widgets on the fixture's canvas and
 * reads their finished layout.
 */
#include "EngineFixture.h"
#include "platform/engine/text/RichText.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

using Texts = EngineFixture;

TEST(RichText, TagsStyleWhatTheyEnclose) {
    const auto text =
        ParseRichText("<color=#ff0000>Я<size=35><s>b</s></size></color>c<sprite=\"crystal\" index=1>");
    // One entry for each character or inline sprite, not for each byte: the Cyrillic letter takes
    // two bytes in UTF-8 but counts once.
    ASSERT_EQ(text.size(), 4U);
    EXPECT_EQ(text[0].Code, U'Я');
    EXPECT_EQ(text[0].Tint, Color::Hex(0xff0000));
    EXPECT_TRUE(text[1].Struck && text[1].Size == 35);
    EXPECT_FALSE(text[2].Struck || text[2].Size || text[2].Tint);
    EXPECT_EQ(text[3].SpriteName, "inline/crystal_1");
}

TEST(RichText, MalformedTagsArePlainText) {
    for (const std::string_view text : {"a < b", "<color=red", "<color=#12>", "<size=big>", "<b>", "<>"}) {
        // These texts are all ASCII, so equal sizes mean that every byte, brackets included, was
        // kept as a character.
        EXPECT_EQ(ParseRichText(text).size(), text.size()) << text;
    }
}

TEST_F(Texts, ALongTextWrapsOrShrinksAndNeverSpills) {
    for (const bool wraps : {false, true}) {
        for (const char* words : {"Пеликан в цилиндре покупает Марс", "Unbreakablewordthatgoesonandon"}) {
            Object& box = Canvas->AddChild("Box").Sized(400, 200);
            const TextLayout& layout = box.Add<Text>(TextStyle{.Size = 48, .Wraps = wraps}, words).Layout();
            EXPECT_LE(layout.Bounds.Size().X, 400.5f) << words;
            EXPECT_LE(layout.Bounds.Size().Y, 200.5f) << words;
            // Only the words with spaces, with wrapping on, keep the full size of 48. A single
            // long word has nowhere to break and is shrunk even when wrapping is allowed.
            const bool canWrap = wraps && std::string_view(words).find(' ') != std::string_view::npos;
            EXPECT_EQ(layout.FittedSize == 48, canWrap) << words;
        }
    }
}

}  // namespace

}  // namespace vellmora
