/*
 * Describes a four-step scene as a table of clip queues, keyed by step and a second number, for
 * one lead actor, a fire and a changing set of guests. SetStage clears the shared _bridge1 and
 * sets who is visible before a step's rows are used. Within a row, one queue can name a clip as
 * the trigger of _bridge1 while another is bound to it with clips of its own, which is how two
 * actors are made to react to each other. Because all such rows share the one bridge, a row can
 * hold only one such pairing.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

// The strings are the keys by which the cast is asked for each animator, so they are separate from
// the clip names in the table and must match the cast's own spelling, as in "pizza_drone" for
// _pizzaDrone.
ChoiceEventsJungleIsMassive::ChoiceEventsJungleIsMassive(const Cast& cast)
    : _pelkin(cast("pelkin")),
      _snake(cast("snake")),
      _snake2(cast("snake2")),
      _fireplace(cast("fireplace")),
      _cat(cast("cat")),
      _monkey(cast("monkey")),
      _bear(cast("bear")),
      _eagle(cast("eagle")),
      _pizzaDrone(cast("pizza_drone")) {}

void ChoiceEventsJungleIsMassive::SetStage(int step, bool /*opening*/) {
    // The bridge is shared by rows of all four steps, so it is cleared first; otherwise a link
    // made by an earlier row could carry over into this stage.
    _bridge1.Reset();
    // Guests other than _snake come back only through rows that carry SetActive. A guest added to
    // the table has to be added here too, or it would stay visible when the stage is set again.
    for (const Animator* guest : {&_snake2, &_cat, &_monkey, &_bear, &_snake, &_eagle, &_pizzaDrone})
        Utils::SetActiveSafe(guest, false);
    Utils::SetActiveSafe(_pelkin, true);
    // No row switches the fire on, so it has to be active at every step, even where it plays
    // "Fire_none".
    Utils::SetActiveSafe(_fireplace, true);
    // This must follow the loop, which has just hidden _snake. The rows of step 1 play it without
    // SetActive, so they need it on already; at steps 2 to 4 it stays hidden.
    Utils::SetActiveSafe(_snake, step == 1);
}

// Queues built with an empty clip list, such as _bear in {3, 1}, get their clips from BindTo:
// there "Pelkin_Hungry_Fish_idle" is the trigger and the bear's three clips are the bound ones.
// The bound queue may stand before or after the triggering one, as {3, 1} and {1, 3} show.
// SetLoop's number fits a zero-based position, so the 4 in {2, 1} falls on "pelkin_freezing", the
// last of five clips. Step 3 opens with "Fire_idle" whichever choice was played at step 2,
// although only {2, 3} plays "Fire_start".
AnimationTable ChoiceEventsJungleIsMassive::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"pelkin_idle"}).SetLoop(0),
                   Queue(_fireplace, {"Fire_none"}).SetLoop(0),
                   Queue(_snake, {"snake_idle", "Snake_Agro"}).SetLoop(0)}},
        {{1,  1}, {Queue(_pelkin, {"pelkin_Money", "pelkin_idle"}).SetLoop(1),
                   Queue(_snake, {"snake_Money"}).SetUnactive()}},
        {{1,  2}, {Queue(_pelkin, {"pelkin_GetStuff", "pelkin_idle"}).SetLoop(1),
                   Queue(_snake, {"snake_idle", "Snake_Agro", "snake_idle"}).SetLoop(1),
                   Queue(_snake2, {"snake2_JumpIn", "Snake_Agro", "snake_idle"}).SetLoop(1).SetActive()}},
        {{1,  3}, {Queue(_pelkin, {"pelkin_ShootingPistol", "pelkin_idle"}).SetLoop(1)
                       .SetBridgeTrigger(_bridge1, "pelkin_ShootingPistol"),
                   Queue(_snake, {"snake_idle", "Snake_Agro"}).SetLoop(0)
                       .BindTo(_bridge1, 2.5f, true, {"Snake_Agro"})}},
        {{1,  4}, {Queue(_pelkin, {"pelkin_GetStuff", "pelkin_idle"}).SetLoop(1)
                       .BindTo(_bridge1, 0, false, {"pelkin_getDamage"}),
                   Queue(_snake, {"snake_idle", "Snake_Agro"}).SetLoop(0),
                   Queue(_cat, {"cat_Appear", "cat_scare", "cat_jump", "cat_attack", "cat_attack",
                                "cat_attack", "cat_attack", "cat_attack", "cat_attack", "cat_GoAway"})
                       .SetActive().SetUnactive().SetBridgeTrigger(_bridge1, "cat_attack")}},

        {{2,  0}, {Queue(_fireplace, {"Fire_none"}).SetLoop(0),
                   Queue(_pelkin, {"Pelkin_idle_to_Freeze", "pelkin_freezing"}).SetLoop(1)
                       .SetCheckStartNewClip()}},
        {{2,  1}, {Queue(_pelkin, {"Pelkin_getBearFur", "pelkin_idleFur", "pelkin_BearFurFlyAway",
                                   "Pelkin_idle_to_Freeze", "pelkin_freezing"})
                       .SetLoop(4)}},
        {{2,  2}, {Queue(_pelkin, {"pelkin_LighterWarming", "Pelkin_idle_to_Freeze", "pelkin_freezing"})
                       .SetLoop(2)}},
        {{2,  3}, {Queue(_pelkin, {"pelkin_PhoneWarming", "pelkin_idle"}).SetLoop(1)
                       .SetBridgeTrigger(_bridge1, "pelkin_PhoneWarming"),
                   Queue(_fireplace, {"Fire_none"})
                       .BindTo(_bridge1, 2.6667f, false, {"Fire_start", "Fire_idle"})}},
        {{2,  4}, {Queue(_pelkin, {"pelkin_MoneyWarming", "Pelkin_idle_to_Freeze", "pelkin_freezing"})
                       .SetLoop(2),
                   Queue(_monkey, {"monkey_grabMoney"}).SetActive().SetUnactive()}},

        {{3,  0}, {Queue(_fireplace, {"Fire_idle"}).SetLoop(0),
                   Queue(_pelkin, {"pelkin_idle_to_Hungry", "Pelkin_idle_Hungry"}).SetLoop(1)
                       .SetCheckStartNewClip()}},
        {{3,  1}, {Queue(_bear, {}).SetActive().SetUnactive()
                       .BindTo(_bridge1, 1, false, {"Bear_walk", "Bear_idle", "Bear_walk2"}),
                   Queue(_pelkin, {"Pelkin_Hungry_get_Fish", "Pelkin_Hungry_Fish_idle",
                                   "Pelkin_Hungry_FishScare", "Pelkin_idle_Hungry"})
                       .SetLoop(3).SetBridgeTrigger(_bridge1, "Pelkin_Hungry_Fish_idle")}},
        {{3,  2}, {Queue(_eagle, {}).SetActive().SetUnactive().BindTo(_bridge1, 0, false, {"Eagle_grab2"}),
                   Queue(_pelkin, {"Pelkin_Hungry_get_Meat", "Pelkin_Hungry_MeatLost",
                                   "pelkin_idle_to_Hungry", "Pelkin_idle_Hungry"})
                       .SetLoop(3).SetBridgeTrigger(_bridge1, "Pelkin_Hungry_MeatLost")}},
        {{3,  3}, {Queue(_monkey, {}).SetActive().SetUnactive()
                       .BindTo(_bridge1, 0, false, {"monkey_grabMoney"}),
                   Queue(_pelkin, {"Pelkin_Hungry_Money", "pelkin_idle_to_Hungry", "Pelkin_idle_Hungry"})
                       .SetLoop(2).SetBridgeTrigger(_bridge1, "Pelkin_Hungry_Money")}},
        {{3,  4}, {Queue(_pizzaDrone, {}).SetActive().SetUnactive()
                       .BindTo(_bridge1, 0, false, {"PizzaDrone"}),
                   Queue(_pelkin, {"pelkin_Hungry_Phone", "pelkin_Hungry_pizza", "pelkin_idle"}).SetLoop(2)
                       .SetBridgeTrigger(_bridge1, "pelkin_Hungry_pizza")}},

        {{4,  0}, {Queue(_fireplace, {"Fire_idle"}).SetLoop(0),
                   Queue(_pelkin, {"pelkin_idle"}).SetLoop(0).SetCheckStartNewClip()}},
        {{4,  1}, {Queue(_fireplace, {"Fire_idle", "Fire_none"}).SetLoop(1)
                       .BindTo(_bridge1, 0, false, {"fire_WigBurn"}),
                   Queue(_pelkin, {"Pelkin_Wig"}).SetUnactive().SetBridgeTrigger(_bridge1, "Pelkin_Wig")}},
        {{4,  2}, {Queue(_pelkin, {"Pelkin_Escape_FlareGun", "pelkin_idle"}).SetLoop(1)}},
        {{4,  3}, {Queue(_pelkin, {"Pelkin_wings", "pelkin_idle"}).SetLoop(1)}},
        {{4,  4}, {Queue(_pelkin, {"pelkin_Ufo", "pelkin_idle"}).SetLoop(1)
                       .SetBridgeTrigger(_bridge1, "pelkin_Ufo"),
                   Queue(_monkey, {}).SetActive().SetUnactive().BindTo(_bridge1, 0, false, {"monkey_UFO"})}},
    };
    // clang-format on
}

}  // namespace vellmora
