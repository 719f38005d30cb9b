/*
 * Pins down the text that SavedValue writes and the texts it accepts. Stored writes a value and
 * returns the raw document, Loaded puts a raw document in place and reads it, and WithPayload
 * builds the document both are compared with. A document that is there but does not fit the type
 * must raise SaveDamaged instead of falling back to the default. Text is the exception, because a
 * blank one is saved without its Value.
 */
#include "core/store/SavedValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data/DiscountInfo.h"
#include "core/data/OfferwallAnalyticInfo.h"
#include "core/data/OfferwallType.h"
#include "core/store/MemoryDatabase.h"

namespace vellmora {
namespace {

std::string WithPayload(const std::string& payload) {
    // The id has to match the "k" that Stored and Loaded use, since whole documents are compared.
    return R"({"_id":"k","Value":)" + payload + "}";
}

template <class T>
std::string Stored(const T& value) {
    const auto db = std::make_shared<MemoryDatabase>();
    SavedValue<T>(db, "c", "k").Write(value);
    return db->Find("c", "k").value_or("");
}

template <class T>
T Loaded(const std::string& body, T whenAbsent = {}) {
    const auto db = std::make_shared<MemoryDatabase>();
    // Goes around the writer, so a test can load texts that SavedValue would not produce itself.
    db->Upsert("c", "k", body);
    return SavedValue<T>(db, "c", "k").Read(whenAbsent);
}

template <class T>
void ExpectRefused(std::initializer_list<const char*> payloads) {
    for (const char* payload : payloads)
        EXPECT_THROW(Loaded<T>(WithPayload(payload)), SaveDamaged) << payload;
}

TEST(SavedValue, TheFormatOfEachKindIsFixed) {
    // The texts are compared exactly. A TimeSpan counts ticks of 100 nanoseconds, so 1.5 seconds
    // gives 15000000, and 1000 ms plus 6000 ticks is 1000.6 ms, saved as 1001. 0.1F shows the
    // digits it has as a double. Text is trimmed; a blank one becomes null in a list and is left
    // out as a member.
    const std::pair<std::string, std::string> cases[] = {
        {Stored(true), "true"},
        {Stored(-5), "-5"},
        {Stored(std::int64_t{5}), R"({"$numberLong":"5"})"},
        {Stored(0.1F), "0.10000000149011612"},
        {Stored(std::nan("")), R"({"$numberDouble":"NaN"})"},
        {Stored(-HUGE_VAL), R"({"$numberDouble":"-Infinity"})"},
        {Stored(DateTime::FromUnixMilliseconds(1000) + TimeSpan{6000}), R"({"$date":1001})"},
        {Stored(TimeSpan::FromSeconds(1.5)), R"({"$numberLong":"15000000"})"},
        {Stored(OfferwallType::None), R"("None")"},
        {Stored(std::vector<std::string>{" a b\n", " "}), R"(["a b",null])"},
        {Stored(OrderedMap<ItemInfoTypes, int>{{ItemInfoTypes::Su, 1}, {ItemInfoTypes::Bu, 2}}),
         R"({"Su":1,"Bu":2})"},
        {Stored(OrderedMap<int, std::vector<std::uint32_t>>{{12, {3}}}), R"({"12":[{"$numberLong":"3"}]})"},
        {Stored(OfferwallAnalyticInfo{"Shop", "", 4}), R"({"PlacementType":"Shop","CrystalCount":4})"},
        {Stored(DiscountInfo{}), R"({"StarterX3Element":{"EndDate":{"$date":-62135596800000},"Type":"None"},)"
                                 R"("Prestige":{"EndDate":{"$date":-62135596800000},"Type":"None"}})"},
    };
    for (const auto& [body, payload] : cases) EXPECT_EQ(body, WithPayload(payload));
}

TEST(SavedValue, ABlankTextIsLeftOutAndDoesNotBringTheDefaultBack) {
    EXPECT_EQ(Stored(std::string("  ")), R"({"_id":"k"})");
    // The document exists, so its missing Value means blank text. The default is not used here.
    EXPECT_EQ(Loaded<std::string>(R"({"_id":"k"})", "default"), "");
}

TEST(SavedValue, ATextThatIsNotUtf8IsStillSaved) {
    // The byte FF cannot occur in UTF-8. It comes back as the replacement character U+FFFD, so the
    // text changes but the rest survives.
    EXPECT_EQ(Loaded<std::string>(Stored(std::string("5\xFF"))), "5\uFFFD");
}

TEST(SavedValue, AMissingMemberKeepsItsDefault) {
    // One member is missing altogether and the other lacks its EndDate; neither counts as damage.
    const auto info = Loaded<DiscountInfo>(WithPayload(R"({"Prestige":{"Type":"Prestige"}})"));
    EXPECT_EQ(info.StarterX3Element.Type, DiscountType::None);
    EXPECT_EQ(info.Prestige.Type, DiscountType::Prestige);
}

TEST(SavedValue, APayloadOfAnotherKindIsDamage) {
    ExpectRefused<bool>({"1", "null", R"("true")"});
    // 2147483648 is one past the largest int, as 9223372036854775808 below is one past the largest
    // int64. Neither is wrapped or clamped.
    ExpectRefused<int>({"1.5", "2147483648", "true"});
    ExpectRefused<std::int64_t>({"9223372036854775808", R"({"$numberLong":"5x"})", R"({"$numberLong":5})"});
    ExpectRefused<std::uint32_t>({"-1"});
    ExpectRefused<double>({R"("5")", "null", R"({"$numberDouble":"many"})"});
    // 1e300 fits a double but not a float.
    ExpectRefused<float>({"1e300"});
    ExpectRefused<DateTime>({"5", R"({"$date":"today"})"});
    ExpectRefused<std::string>({"5"});
    // Member names are matched by case, so "none" is not None, and numbers are not taken for
    // members.
    ExpectRefused<OfferwallType>({R"("none")", "0"});
    ExpectRefused<std::vector<int>>({"{}", "[1,null]"});
    ExpectRefused<OrderedMap<int, int>>({"[]", R"({"one":1})"});
    ExpectRefused<DiscountInfo>({R"({"$date":0})", R"({"Prestige":{"Type":"X4"}})"});
}

TEST(SavedValue, AValueLeftOutIsDamageForEveryKindButText) {
    const std::string bare = R"({"_id":"k"})";
    // The defaults passed here and in the next line must not hide the damage.
    EXPECT_THROW(Loaded<bool>(bare, true), SaveDamaged);
    EXPECT_THROW(Loaded<int>(bare, -1), SaveDamaged);
    EXPECT_THROW(Loaded<std::int64_t>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<double>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<float>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<DateTime>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<TimeSpan>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<OfferwallType>(bare), SaveDamaged);
    EXPECT_THROW(Loaded<std::vector<std::string>>(bare), SaveDamaged);
    EXPECT_THROW((Loaded<OrderedMap<std::string, std::string>>(bare)), SaveDamaged);
    EXPECT_THROW(Loaded<DiscountInfo>(bare), SaveDamaged);
}

TEST(SavedValue, SoIsATextThatIsNoDocument) {
    // Brackets nested 100,000 deep are well-formed JSON, but a parser that recurses for each level
    // could run out of stack. The refusal has to be an exception, not a crash.
    const std::string deep = WithPayload(std::string(100'000, '[') + std::string(100'000, ']'));
    for (const std::string& body :
         std::vector<std::string>{"", "5", "{}", R"({"_id":"k","Val)", R"({"_id":"k","Valve":5})", deep}) {
        // Shortens the message, as one of the bodies is over 200,000 characters long.
        EXPECT_THROW(Loaded<int>(body), SaveDamaged) << body.substr(0, 40);
    }
}

}  // namespace
}  // namespace vellmora
