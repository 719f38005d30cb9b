/*
 * Registers the choice events' cartoons as templates, all made by the same recipe. A template
 * builds a stage from a rig, gives the stage its scenery clips, and lets the scene's class ask for
 * its actors by name. When the scene exists, it gets the function that changes the scenery, and
 * its animators learn the states that its table names. Nothing is built until the engine uses a
 * template.
 */
#include "scenes/events/Cartoons.h"

#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "platform/engine/scene/Object.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// The actors' floor lies a little above the question and its answers, which cover the screen up to here.
constexpr Vec2 PanelTop{0.5f, 0.4f};
constexpr float FloorHeight = 110;

// The animator sits on the part but is given the stage too, so a cartoon's animators share one
// stage and one clip file. Sounds in the clips go to `Sounder`.
Animator& AddAnimator(Object& part, Object& stage, const std::string& clipFile) {
    Animator& animator = part.Add<Animator>(clipFile, stage);
    animator.OnSound = [](const std::string& sound) { Sounder::Play(sound); };
    return animator;
}

// A missing actor is reported and replaced by an empty child, so that the scene still gets an
// object to put an animator on.
Object& FindActor(Object& stage, const std::string& name, const std::string& clipFile) {
    if (Object* part = stage.Find(name)) return *part;
    Engine::Current().Library().ReportMissing("actor " + name + " in " + clipFile);
    return stage.AddChild(name);
}

/// Plays the clip "step_<n>", where there is one, for as long as step n lasts.
std::function<void(int)> AddScenery(Object& stage, const std::string& clipFile) {
    Animator& scenery = AddAnimator(stage, stage, clipFile);
    for (const Clip& clip : Engine::Current().Library().Clips(clipFile).Clips) {
        if (clip.Name.starts_with("step_")) scenery.AddState(clip.Name);
    }
    // Holds the animator by reference: it is good as long as the stage lives. The function is kept
    // by the scene on the root, which is the stage's parent.
    return [&scenery](int step) {
        const int state = AnimatorId("step_" + std::to_string(step));
        // A step without a clip leaves the scenery as it is, and a step whose clip is already the
        // current state does not start it again.
        if (scenery.HasState(state) && scenery.CurrentState().ShortNameHash != state)
            scenery.CrossFade(state);
    };
}

// Goes through both lists of every queue, because an animator has to know the states of either
// before the scene can play them.
void TeachParts(const AnimationTable& table) {
    for (const auto& [key, queues] : table) {
        for (const AnimationQueueValues& queue : queues) {
            for (const AnimationState& state : queue.Animations) queue.Animator->AddState(state.Name);
            for (const AnimationState& state : queue.BindAnimations) queue.Animator->AddState(state.Name);
        }
    }
}

template <class Scene>
void Register(Engine& engine, const std::string& name, const std::string& clipFile) {
    // Captures copies, because the template runs after the arguments of `Register` are gone.
    engine.RegisterTemplate("EventPrefabs/" + name, [name, clipFile](Object& parent) -> Object& {
        Object& root = parent.AddChild(name).Stretched();
        Object& stage = root.AddChild("Stage").Anchored(PanelTop).At(0, FloorHeight);
        BuildRig(stage, clipFile, "stage");
        auto onStep = AddScenery(stage, clipFile);
        // The rig must be built by now, as the actors are looked up among its parts. The function
        // given to the scene refers to locals of this template, so it may be called during
        // construction but must not be kept.
        Scene& scene = root.Add<Scene>([&](const std::string& actor) -> Animator& {
            return AddAnimator(FindActor(stage, actor, clipFile), stage, clipFile);
        });
        scene.OnStep = std::move(onStep);
        // Comes after the constructor, which asks for the animators that the table points to.
        TeachParts(scene.GetAnimationsDictionary());
        return root;
    });
}

}  // namespace

void RegisterCartoons(Engine& engine) {
    Register<ChoiceEventsElectionsElectionsCandidatesErections>(engine, "Election", "events/election");
    Register<ChoiceEventsBitchBeach>(engine, "Beach", "events/beach");
    Register<ChoiceEventsColdEmptySpace>(engine, "Space", "events/space");
    Register<ChoiceEventsFireWall>(engine, "FireWall", "events/firewall");
    Register<ChoiceEventsHorrorPrison>(engine, "Prison", "events/prison");
    Register<ChoiceEventsJungleIsMassive>(engine, "Jungle", "events/jungle");
}

}  // namespace vellmora
