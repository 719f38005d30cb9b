#pragma once

// Each of these makes a cell show one kind of product, and follow its price until the collector is emptied.

#include <string>

namespace vellmora {

class ConnectionCollector;
class Element;
struct PurchaseInfo;

void FillStarterPackCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector);
void FillPrestigeCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector);
void FillCrystalsCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector);
/// In the tutorial the jackpot is offered as a gift.
void FillBoosterCell(Element& cell, const PurchaseInfo& product, bool isTutor,
                     ConnectionCollector& collector);
void FillCashCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector);

/// Describes the cell by the money that it pays, `rewards` times the base reward, which grows while the shop
/// is open. The cell must be on screen.
void FollowBaseReward(Element& cell, std::string key, double rewards, ConnectionCollector& collector);

}  // namespace vellmora
