#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vellmora {

class Gd;

/// Reads the game-data document.
///
/// Members fill the fields of the same name; unknown members are ignored, and missing or null ones keep their
/// defaults. An enumeration is a member's name or its number. A list may also be written {"$values": [...]}.
/// Any object may name its type in "$type": a record ("IncomeModInfo"), or a collection of records,
/// enumerations, strings and numbers ("ItemInfo[]", "List<string>", "Dictionary<int, EventsSceneInfo>"). The
/// subtypes PurchaseInfoWithExtAmounth, IncomeModInfo and BoosterModInfo must be named for their extra field
/// to be read. A document that names any other type is rejected whole.
class GameDataReader {
public:
    struct Result {
        /// Null when the document was rejected.
        std::shared_ptr<Gd> Data;
        /// Why it was, with the path of the offending member.
        std::string Error;
    };

    /// Safe on any input. Whether the result can be played is for GameDataCheck to say.
    static Result Read(std::string_view text);
};

}  // namespace vellmora
