/*
 * Checks which button a touch reaches and when a touch counts as a click. Each button appends its
 * name to the fixture's Story when clicked. The tests send touches and then compare the whole
 * string, so misses, repeats and the order of clicks all show.
 */
#include "EngineFixture.h"
#include "platform/engine/widgets/Button.h"
#include "ui/SkipDrag.h"

namespace vellmora {

namespace {

class Pointer : public EngineFixture {
protected:
    Object& AddButton(Object& parent, const std::string& name) {
        Object& object = parent.AddChild(name).Sized(400, 400);
        object.Add<Button>().Clicked.Add([this, name] { Story += name + " "; });
        return object;
    }
};

TEST_F(Pointer, OnlyTheTopmostTargetGetsATouch) {
    AddButton(*Canvas, "under");
    Object& over = AddButton(*Canvas, "over");
    TapAt(At(0.5f, 0.5f));
    over.IgnoresPointer = true;
    TapAt(At(0.5f, 0.5f));
    TapAt(At(0.1f, 0.1f));
    EXPECT_EQ(Story, "over under ");
}

TEST_F(Pointer, WhatIsClippedAwayCannotBeTouched) {
    // The view covers 490 to 590 of the 1080 units across. A touch at 0.6 lands on 648, inside the
    // button, which reaches to 740, but outside the view.
    Object& view = Canvas->AddChild("View").Sized(100, 100);
    view.ClipsChildren = true;
    AddButton(view, "row");
    TapAt(At(0.6f, 0.5f));
    EXPECT_EQ(Story, "");
    TapAt(At(0.5f, 0.5f));
    EXPECT_EQ(Story, "row ");
}

TEST_F(Pointer, ADragOrSlippingOffIsNoClick) {
    AddButton(*Canvas, "button");
    Drag(At(0.5f, 0.5f), At(0.5f, 0.9f));
    Canvas->Add<SkipDrag>();
    // 0.55 of 1920 is 1056, short of the button's edge at 1160, so the drag itself has to prevent
    // this click, not the place of release.
    Drag(At(0.5f, 0.5f), At(0.5f, 0.55f));
    EXPECT_EQ(Story, "");
}

TEST_F(Pointer, ADoubleClickWithinOneFrameIsTwoClicks) {
    AddButton(*Canvas, "button");
    for (int click = 0; click < 2; ++click) {
        Input.Pending.push_back({InputEvent::Kind::TouchDown, At(0.5f, 0.5f)});
        Input.Pending.push_back({InputEvent::Kind::TouchUp, At(0.5f, 0.5f)});
    }
    Wait(0.2);
    EXPECT_EQ(Story, "button button ");
}

TEST_F(Pointer, AWideWindowGetsBarsAndTouchesFollow) {
    AddButton(*Canvas, "button");
    // A height of 960 leaves a picture 540 wide with 690 of bar on either side, so the touch at
    // 960 is the middle of the picture only once the left bar is subtracted.
    Display.Size = {1920, 960};
    Frame();
    EXPECT_EQ(Engine::Current().Viewport().Size(), (Vec2{540, 960}));
    Input.Pending = {{InputEvent::Kind::TouchDown, {960, 480}}, {InputEvent::Kind::TouchUp, {960, 480}}};
    Wait(0.2);
    EXPECT_EQ(Story, "button ");
}

}  // namespace

}  // namespace vellmora
