/*
 * Reads and writes the saved progress of the choice events, in lists indexed by event id. For each
 * event it keeps the best step, the step to resume at, and counts of starts and losses; which
 * event comes next is derived from the best steps. `MakeRoomFor` must run before an id's steps are
 * read or set, since the lists grow only there. The reward methods use the best step to find what
 * is still unpaid.
 */
#include "events/EventProgress.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"

namespace vellmora {

namespace {

constexpr int NeverPlayed = 0;
constexpr int FirstStep = 1;

// Never shrinks the list. With 2 entries and id 3 it grows to 4, and only the new places get the
// filler.
void Grow(DbValue<std::vector<int>>& list, int id, int filler) {
    if (std::ssize(list.Value()) > id) return;
    list.Edit().resize(id + 1, filler);
    list.ForceSetSave();
}

template <class T>
void ResetRepeated(DbValue<std::vector<T>>& list, T fresh) {
    // Events before `FirstRepeatedEvent` keep their values, so they still count as completed.
    for (int id = EventProgress::FirstRepeatedEvent; id < std::ssize(list.Value()); ++id)
        list.Edit()[id] = fresh;
    list.ForceSetSave();
}

}  // namespace

EventProgress EventProgress::Current() {
    return {TheData(), TheGd().EventsBindInfo};
}

int EventProgress::Count() const {
    return static_cast<int>(_events.PlayEventsIDs.size());
}

EventRecords EventProgress::Find(int id) const {
    if (id < 0 || id >= Count()) return {};
    const std::string& name = _events.PlayEventsIDs[id];
    const PlayEventsInfo& info = _events.PlayEventsInfo.At(name);
    return {name, &info, &_events.CommonEventInfo.At(info.EventInfoID)};
}

int EventProgress::LastCompleted() const {
    const int saved = static_cast<int>(_data.EventsLastPlayedScenes.Value().size());
    // Old data may hold more entries than there are events: with 5 saved and 3 known, the search
    // starts at id 2.
    int id = std::min(saved, Count()) - 1;
    while (id >= 0 && BestStep(id) <= Find(id).Common->Length) --id;
    return id;
}

bool EventProgress::AllCompleted() const {
    return LastCompleted() + 1 >= Count();
}

int EventProgress::Next() const {
    return AllCompleted() ? FirstRepeatedEvent : LastCompleted() + 1;
}

void EventProgress::LoopingEvents() {
    _data.EventsLooped.SaveWithCheck(true);
    ResetRepeated(_data.EventsLastPlayedScenes, NeverPlayed);
    ResetRepeated(_data.EventActiveLastScene, FirstStep);
    for (auto& [id, starts] : _data.PlayEventStartCount.Dict()) {
        if (id >= FirstRepeatedEvent) starts = 0;
    }
    _data.PlayEventStartCount.ForceSetSave();
    ResetRepeated(_data.EventsShowedPrestigeDiscounts, false);
}

void EventProgress::MakeRoomFor(int id) {
    Grow(_data.EventsLastPlayedScenes, id, NeverPlayed);
    Grow(_data.EventActiveLastScene, id, FirstStep);
}

int EventProgress::BestStep(int id) const {
    return _data.EventsLastPlayedScenes.Value().at(id);
}

void EventProgress::RecordBestStep(int id, int step) {
    // A replay that ends earlier must not lower the best step, or a completed event would open
    // again.
    if (step <= BestStep(id)) return;
    _data.EventsLastPlayedScenes.Edit()[id] = step;
    _data.EventsLastPlayedScenes.ForceSetSave();
}

int EventProgress::ResumeStep(int id) const {
    return _data.EventActiveLastScene.Value().at(id);
}

void EventProgress::SetResumeStep(int id, int step) {
    _data.EventActiveLastScene.Edit().at(id) = step;
    _data.EventActiveLastScene.ForceSetSave();
}

std::uint32_t EventProgress::CountStart(int id) {
    // Gives the count before this start, so 0 means the first one.
    const std::uint32_t before = _data.PlayEventStartCount.Dict()[id]++;
    _data.PlayEventStartCount.ForceSetSave();
    return before;
}

std::uint32_t EventProgress::Losses(int id, int step) const {
    if (!_data.PlayEventSceneReplays.ContainsKey(id)) return 0;
    const std::vector<std::uint32_t>& losses = _data.PlayEventSceneReplays[id];
    // A step with no entry has not been lost yet.
    return step < std::ssize(losses) ? losses[step] : 0;
}

void EventProgress::CountLoss(int id, int step) {
    // Indexed by step, so the first count stays 0.
    std::vector<std::uint32_t>& losses = _data.PlayEventSceneReplays.Dict()[id];
    // Room for every step up to `MaxSteps`; `at` throws for a step beyond it.
    losses.resize(MaxSteps + 1);
    ++losses.at(step);
    _data.PlayEventSceneReplays.ForceSetSave();
}

EventRecords EventProgress::RewardSource(int id) const {
    // Once the events have looped, each one pays by the scenes of the last event.
    return Find(_data.EventsLooped.Value() ? Count() - 1 : id);
}

double EventProgress::UnpaidReward(int id, int lastStepWon) const {
    // The best step itself counts: it is the one that was lost, and so was not paid.
    double points = 0;
    for (const auto& [step, scene] : RewardSource(id).Info->Scenes) {
        // With a best step of 3 and a last win at 5, steps 3, 4 and 5 are paid. The best step is
        // that of the played event, even when the rewards come from another.
        if (BestStep(id) <= step && step <= lastStepWon) points += scene.Reward;
    }
    return points;
}

void EventProgress::Pay(double points) {
    // The three totals rise together and are saved at once.
    for (DbValue<double>* total :
         {&_data.PrestigePoints, &_data.ReceivedPrestigePoints, &_data.IntervalPrestigePoints}) {
        total->Add(points);
        total->ForceSetSave();
    }
}

}  // namespace vellmora
