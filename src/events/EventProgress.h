#pragma once

#include <cstdint>
#include <string>

namespace vellmora {

class Data;
struct EventsBindInfo;
struct EventsEventCommonInfo;
struct PlayEventsInfo;

/// An event's records in the game data. Both are null when it has no such event.
struct EventRecords {
    std::string Name;
    const PlayEventsInfo* Info = nullptr;
    const EventsEventCommonInfo* Common = nullptr;

    explicit operator bool() const { return Common != nullptr; }
};

/// What the save remembers of the choice events, and the rules that follow from it. An event's id is its
/// position in the play order. Every change is written at once, so that a kill loses nothing.
class EventProgress {
public:
    static constexpr int MaxSteps = 4;
    /// The events before this one are played only once.
    static constexpr int FirstRepeatedEvent = 2;

    EventProgress(Data& data, const EventsBindInfo& events) : _data(data), _events(events) {}
    /// That of the running game.
    static EventProgress Current();

    EventRecords Find(int id) const;
    /// -1 when none is complete.
    int LastCompleted() const;
    bool AllCompleted() const;
    /// The event that an invitation leads to.
    int Next() const;
    /// Makes the repeated events new again.
    void LoopingEvents();

    /// Lengthens the per-event lists so that they hold `id`, as everything below needs.
    void MakeRoomFor(int id);
    /// 0 when never played, the step at which it was left, or its length + 1 when complete.
    int BestStep(int id) const;
    void RecordBestStep(int id, int step);
    int ResumeStep(int id) const;
    void SetResumeStep(int id, int step);

    /// Returns how often the event was started before.
    std::uint32_t CountStart(int id);
    std::uint32_t Losses(int id, int step) const;
    void CountLoss(int id, int step);

    /// Whose step rewards the event pays: its own, or the last event's once all have been played.
    EventRecords RewardSource(int id) const;
    /// The prestige points of the steps up to `lastStepWon` that no earlier attempt was paid for.
    double UnpaidReward(int id, int lastStepWon) const;
    void Pay(double points);

private:
    int Count() const;

    Data& _data;
    const EventsBindInfo& _events;
};

}  // namespace vellmora
