/*
 * Collects changes to a player's data and replays them in the order they were added, so a later
 * one wins over an earlier one. Nothing is touched until ApplyTo runs, on data the caller has open
 * or, through WriteTo, on the database in a player's folder.
 */
#include "harness/Save.h"

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "desktop/storage/SqliteStorage.h"

namespace vellmora {

Save& Save::PastTutorial() {
    return Level(ItemInfoTypes::Bu, 0, 1).With([](Data& data) {
        data.LicenseAccept.SetValue(true);
        data.BoosterBought.SetValue(true);
        data.TutorialComplited.SetValue(true);
        data.Discount.SetValue({.StarterX3Element = {DateTime::Max(), DiscountType::None}});
    });
}

Save& Save::Money(double amount) {
    return With([amount](Data& data) { data.Money.SetValue(amount); });
}

Save& Save::Crystals(int count) {
    return With([count](Data& data) {
        data.StartCrystalsGive.SetValue(true);
        data.Crystals.SetValue(count);
    });
}

Save& Save::Level(ItemInfoTypes type, int index, int level) {
    // The values are captured by copy, because the change runs long after this call has returned.
    return With([=](Data& data) { data.Level(type, index).SetValue(level); });
}

Save& Save::Boosters(BoosterType type, int count) {
    return With([=](Data& data) { data.BoosterCount.at(type).SetValue(count); });
}

Save& Save::With(Change change) {
    _changes.push_back(std::move(change));
    return *this;
}

void Save::ApplyTo(Data& data) const {
    for (const Change& change : _changes) change(data);
    data.SaveAll();
}

void Save::WriteTo(const std::string& folder, const std::string& gameData, DateTime now) const {
    const auto [gd, error] = GameDataReader::Read(gameData);
    if (!gd) throw std::runtime_error(error);
    SqliteStorage storage;
    // Declared last, so it is destroyed before the storage and the game data that it was built
    // from.
    Data data(*gd, storage.Open(folder + "/data.db"), now);
    ApplyTo(data);
    // Closed here so that the game can open the same file next.
    data.Db()->Close();
}

}  // namespace vellmora
