/*
 * Matches an item's note to a NoteType name with both lower-cased, so "CAPACITY" gives Capacity.
 */
#include "core/gamedata/ItemInfo.h"

#include "platform/base/Strings.h"

namespace vellmora {

NoteType NoteOf(const ItemInfo& item) {
    for (const auto& member : EnumMembers<NoteType>) {
        if (ToLower(member.Name) == ToLower(item.Note)) return member.Value;
    }
    return NoteType::None;
}

}  // namespace vellmora
