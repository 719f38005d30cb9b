/*
 * Builds the screens that lead through a choice event: the story that opens it, and the question
 * with its answers and a bar of steps. The bar and the answers are built for as many entries as
 * the widgets' arrays have. Steps that an event does not use are switched off, and `StepRow` fits
 * the bar's width to those that remain.
 */
#include "events/steps/IntroScreen.h"
#include "events/steps/QuestionScreen.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/events/EventsScene.h"
#include "scenes/kit/Kit.h"

namespace vellmora {

namespace {

constexpr float StepWidth = 220;

/// Keeps the bar's plate around the steps that the event has.
class StepRow final : public Component {
    // Starts again from the margins in every frame, so nothing adds up: three active steps give 80
    // + 3 * 220 = 740. Each active child counts as a step, so anything else put on the bar
    // directly would widen it.
    void LateUpdate() override {
        constexpr float Margin = 40;
        Owner().Size.X = 2 * Margin;
        for (const auto& step : Owner().Children()) Owner().Size.X += step->IsActive() ? StepWidth : 0;
    }
};

QuestionScreen::BarStep AddBarStep(Object& bar, int index) {
    Object& step = bar.AddChild("Step" + std::to_string(index + 1)).Anchored(Anchor::Left);
    // The 40 must equal the margin in `StepRow`. Step 0 is centred at 150 and step 2 at 590, which
    // fills a bar of 740 with 40 left over. Places do not close up, so unused steps have to be the
    // last ones.
    step.At(40 + StepWidth * (static_cast<float>(index) + 0.5f), 6);
    AddProgressBar(step, "Stretch", {-44, 0}, {128, 40}, Palette::Gold).FillAmount = 0;
    // The dark socket lies under the star and is a little smaller, so the star hides it when
    // shown.
    AddImage(step, "Socket", "ui/star", {64, 0}, {84, 84}).Tint = Palette::Night.WithAlpha(0.7f);
    return {&step, &AddImage(step, "Star", "ui/star", {64, 0}, {92, 92}).Owner()};
}

QuestionScreen::Answer AddAnswer(Object& panel, int index) {
    const std::string number = std::to_string(index + 1);
    // Subtracting 1.5 centres a row of four: -384, -128, 128 and 384. Tiles of 240 leave gaps of
    // 16.
    Object& slot = panel.AddChild("Slot" + number).At(256 * (static_cast<float>(index) - 1.5f), 0);
    Object& tile = AddImage(slot, "Answer" + number, "ui/button_cream", {}, {240, 232}).Owner();
    return {&tile.Add<Button>(), &AddImage(tile, "Icon", {}, {0, 8}, {184, 184})};
}

}  // namespace

IntroScreen& BuildEventIntro(Object& parent) {
    Object& root = parent.AddChild("EventIntro").Stretched();
    // It reaches past the screen, so that no edge shows when it sinks under the finger.
    Object& tint = AddCover(root, "Continue", Palette::Night.WithAlpha(0.5f)).Owner().Sized(300, 300);

    const WindowParts story = AddWindow(root, "Story", {940, 440});
    // Ignores the pointer, so that a tap on the story reaches the button on the tint behind it.
    story.Root.Anchored(Anchor::Bottom).At(0, EventScreenFloor + 330).IgnoresPointer = true;
    Text& description = AddText(story.Root, "Description", Styles::Inked(50).Wrapped(), {0, -28}, {820, 280});
    AddText(story.Root, "Hint", Styles::Outlined(52), {0, -280}, {900, 80}, "event.tap_to_start");
    story.Root.Add<Animator>("event_screens/intro");
    return root.Add<IntroScreen>(IntroScreen::Widgets{tint.Add<Button>(), story.Title, description});
}

QuestionScreen& BuildEventQuestion(Object& parent) {
    Object& root = parent.AddChild("EventQuestion").Stretched();

    // Has no width of its own: `StepRow` sets it in each frame.
    Object& bar = AddImage(root, "Progress", "ui/bar", {0, -86}, {0, 132}).Owner().Anchored(Anchor::Top);
    bar.Add<StepRow>();
    // Takes the array's type from the widgets, so the loop follows its size. The entries are
    // pointers, which can be filled in after the array is made.
    decltype(QuestionScreen::Widgets::Bar) steps;
    for (int i = 0; i < std::ssize(steps); ++i) steps[i] = AddBarStep(bar, i);

    // The card's lower edge lies at 390 - 145 = 245 above the floor. The answers, centred at 116
    // and 232 high, reach from the floor to 232, which leaves 13 between them.
    Object& header = root.AddChild("Header").Anchored(Anchor::Bottom).At(0, EventScreenFloor + 390);
    Object& card = AddImage(header, "Card", "ui/panel", {}, {1010, 290}).Owner();
    Object& plate = AddImage(card, "TitlePlate", "ui/button_pink", {0, 156}, {760, 110}).Owner();
    Text& title = AddText(plate, "Title", Styles::Outlined(50), {0, 7}, {700, 70});
    Text& question = AddText(card, "Question", Styles::Body, {0, -6}, {930, 196});

    Object& panel = root.AddChild("Answers").Anchored(Anchor::Bottom).At(0, EventScreenFloor + 116);
    decltype(QuestionScreen::Widgets::Answers) answers;
    for (int i = 0; i < std::ssize(answers); ++i) answers[i] = AddAnswer(panel, i);

    return root.Add<QuestionScreen>(
        QuestionScreen::Widgets{.Header = title,
                                .Description = question,
                                .HeaderAnimator = header.Add<Animator>("event_screens/card"),
                                .BottomPanel = panel.Add<Animator>("event_screens/answers"),
                                .Answers = answers,
                                .TopPanelFillAnimator = bar.Add<Animator>("event_screens/progress"),
                                .Bar = steps});
}

}  // namespace vellmora
