/*
 * Builds the two sheets of the local games service from the data that the caller passes in. The
 * leaderboard sheet shows a single score. The achievements sheet sorts its rows, deals them out to
 * page objects and leaves a Pager to show one page at a time. The page buttons call the pager,
 * which in turn hides the buttons at the ends, so the pager is made first and is given its arrows
 * afterwards.
 */
#include "local/games/GamesSheets.h"

#include <algorithm>

#include <fmt/format.h>

#include "local/Sheet.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr Color Ink = Color::Hex(0x2b1f45);
constexpr Color PaleInk = Color::Hex(0x5b47a0);

constexpr std::size_t RowsPerPage = 5;
constexpr float RowPitch = 180;
constexpr float TallyHeight = 70;
constexpr float PagerHeight = 150;
// Five rows of 180 make a list 900 high. The heights of the pages and of the whole sheet body
// follow from it.
constexpr float ListHeight = RowsPerPage * RowPitch;

// Works from the right, so the positions still to be visited do not shift with each insertion:
// 1234567 becomes "1234 567" and then "1 234 567". Three digits or fewer stay as they are.
std::string InGroupsOfThree(std::int64_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, " ");
    return digits;
}

// The place counts from 0 within the page, not within the whole list. The offset points at the
// middle of the row: place 0 lies at -90 and place 4 at -810. The card is 12 lower than the pitch,
// which leaves the gap between rows.
void AddRow(Object& page, const AchievementRow& row, std::size_t place) {
    Object& card = page.AddChild(row.Listing.Id)
                       .Anchored(Anchor::Top)
                       .At(0, -RowPitch * (static_cast<float>(place) + 0.5f))
                       .Sized(Sheet::BodyWidth, RowPitch - 12);
    card.Add<Image>(row.Unlocked ? "ui/card_gold" : "ui/card_grey");
    card.AddChild("Medal")
        .Anchored(Anchor::Left)
        .At(88, 2)
        .Sized(136, 136)
        .Add<Image>(row.Listing.Icon)
        .Grey = !row.Unlocked;
    card.AddChild("Title")
        .Stretched({172, 14, 100, 100})
        .Add<Text>(TextStyle{.Size = 40, .Tint = Ink, .Align = Anchor::Left}, row.Listing.Title);
    card.AddChild("Description")
        .Stretched({172, 68, 100, 16})
        .Add<Text>(TextStyle{.Size = 32, .Tint = PaleInk, .Align = Anchor::Left, .Wraps = true},
                   row.Listing.Description);
    card.AddChild(row.Unlocked ? "Unlocked" : "Locked")
        .Anchored(Anchor::Right)
        .At(-58, 2)
        .Sized(72, 72)
        .Add<Image>(row.Unlocked ? "ui/check" : "ui/lock");
}

/// Shows one of its object's children at a time. An arrow that would lead past either end is hidden.
class Pager final : public Component {
public:
    explicit Pager(Text& number) : _number(number) {}

    // The buttons need the pager before they can be made, so they arrive here and not in the
    // constructor. Turning by 0 brings their visibility up to date.
    void SetArrows(Object& previous, Object& next) {
        _previous = &previous;
        _next = &next;
        Turn(0);
    }

    // Takes a signed step, and 0 just refreshes the view. The step is clamped, so turning past an
    // end stays on that page. Without pages it returns early, since std::clamp needs an upper
    // bound that is not below the lower one.
    void Turn(int pages) {
        const auto& all = Owner().Children();
        const int count = static_cast<int>(all.size());
        if (count == 0) return;
        _shown = std::clamp(_shown + pages, 0, count - 1);
        // Compares sibling positions with the shown index, so the pager's object must have no
        // children other than pages.
        for (const auto& page : all) page->SetActive(page->SiblingIndex() == _shown);
        _number.SetValue(fmt::format("{} / {}", _shown + 1, count));
        // The arrows are still null if the pager wakes before SetArrows.
        if (_previous != nullptr) _previous->SetActive(_shown > 0);
        if (_next != nullptr) _next->SetActive(_shown < count - 1);
    }

private:
    void Awake() override { Turn(0); }

    Text& _number;
    Object* _previous = nullptr;
    Object* _next = nullptr;
    int _shown = 0;
};

// The direction is -1 or 1 and serves as the step, the side and the turn of the arrow: -1 puts the
// button at x -230 with the arrow rotated by -90.
Object& AddPageButton(Object& body, const std::string& name, Pager& pager, int direction) {
    const auto side = static_cast<float>(direction);
    Object& plate =
        body.AddChild(name).Anchored(Anchor::Bottom).At(230 * side, PagerHeight / 2).Sized(190, 120);
    plate.Add<Image>("ui/button_blue");
    Object& arrow = plate.AddChild("Arrow").At(0, 5).Sized(64, 72);
    arrow.Add<Image>("ui/arrow");
    arrow.Rotation = 90 * side;
    plate.Add<Button>().Clicked.Add([&pager, direction] { pager.Turn(direction); });
    return plate;
}

}  // namespace

void OpenLeaderboardSheet(std::int64_t bestScore) {
    Sheet& sheet = Sheet::Open(
        {.Name = "LeaderboardSheet", .Title = InSystemLanguage("Leaderboard", "Рейтинг"), .BodyHeight = 460});
    sheet.Body().AddChild("Podium").At(0, 120).Sized(200, 200).Add<Image>("ui/leaderboard");
    sheet.AddText(
        "Caption",
        InSystemLanguage("The most ever earned on this computer", "Рекорд заработка на этом компьютере"), 38,
        -30, 70);
    Object& card = sheet.Body().AddChild("Best").At(0, -140).Sized(Sheet::BodyWidth, 130);
    card.Add<Image>("ui/card_gold");
    card.AddChild("Score")
        .Stretched({30, 16, 30, 22})
        .Add<Text>(TextStyle{.Size = 60, .Tint = Ink}, "$" + InGroupsOfThree(bestScore));
    sheet.AddDismissButton("Close", InSystemLanguage("Close", "Закрыть"));
}

void OpenAchievementsSheet(std::vector<AchievementRow> rows) {
    // The earned ones come first, each kind in its own order.
    auto firstLocked = rows.begin();
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // Moves an unlocked row to the front of the locked ones and shifts those by one, which
        // keeps both orders. Locked A, unlocked B, locked C, unlocked D become B, A, C, D and then
        // B, D, A, C. At the end firstLocked also gives the number of earned rows, here 2.
        if (row->Unlocked) std::rotate(firstLocked++, row, row + 1);
    }
    constexpr float BodyHeight = TallyHeight + ListHeight + PagerHeight;
    Sheet& sheet = Sheet::Open({.Name = "AchievementsSheet",
                                .Title = InSystemLanguage("Achievements", "Достижения"),
                                .BodyHeight = BodyHeight});
    sheet.AddText("Tally",
                  fmt::format(fmt::runtime(InSystemLanguage("Earned: {} of {}", "Получено: {} из {}")),
                              firstLocked - rows.begin(), rows.size()),
                  42, (BodyHeight - TallyHeight) / 2 + 10, TallyHeight);

    Object& pages = sheet.Body().AddChild("Pages").Stretched({0, TallyHeight, 0, PagerHeight});
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Starts a page at rows 0, 5, 10 and so on, so 12 rows give three pages, the last with two
        // rows. The row then goes to the newest page.
        if (index % RowsPerPage == 0) pages.AddChild("Page").Stretched();
        AddRow(*pages.Children().back(), rows[index], index % RowsPerPage);
    }
    // The body is 1120 high, so the number lies at -485, which is 75 above the bottom edge and
    // level with the page buttons.
    auto& pager = pages.Add<Pager>(sheet.AddText("PageNumber", "", 44, (PagerHeight - BodyHeight) / 2, 70));
    pager.SetArrows(AddPageButton(sheet.Body(), "Previous", pager, -1),
                    AddPageButton(sheet.Body(), "Next", pager, 1));
    sheet.AddDismissButton("Close", InSystemLanguage("Close", "Закрыть"));
}

}  // namespace vellmora
