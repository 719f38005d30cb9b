/*
 * Turns the text of a clip file and its includes into one ClipSet. Lines are gathered into blocks;
 * includes, rigs, moves, the start state and transitions are handled as they come, while clip
 * blocks wait until the last file is read. A clip's lines then go through ReadLine and ReadAction
 * to a sound, a change or a move, and a move sends its own lines back through ReadLine. Repeats
 * and moves are thus unrolled, and the finished clip holds plain changes and sounds at times
 * counted from its start.
 */
#include "platform/engine/animation/ClipReader.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/animation/ClipWords.h"

namespace vellmora {

namespace {

// A clip's own lines are at depth 0 and a call at depth 17 fails, which ends a move that calls
// itself.
constexpr int DeepestMove = 16;

using Lines = std::vector<ClipWords>;

/// A line at the margin with the indented lines under it.
struct Block {
    ClipWords Head;
    Lines Body;
};

// The body stays as unread words, since its parameters may have other values at each call.
struct Move {
    std::vector<std::string> Parameters;
    Lines Body;
};

// Good for one reading, as Read moves the result out; the source is held by reference and must
// outlive the reader.
class Reader {
public:
    explicit Reader(const ClipSource& source) : _source(source) {}

    ClipSet Read(const std::string& name) && {
        _set.Name = name;
        Include(name);
        // Last, so that a clip may use a move that stands further down.
        for (Block& block : _clipBlocks) ReadClip(block);
        return std::move(_set);
    }

private:
    std::vector<Block> BlocksOf(const std::string& name) const {
        const auto text = _source(name);
        if (!text) throw std::runtime_error("There is no clip file " + name);
        std::vector<Block> blocks;
        int number = 0;
        for (const std::string_view line : Split(*text, '\n')) {
            // The number counts empty lines too, so that a reported place matches the file.
            ClipWords words(line, name + ".clip:" + std::to_string(++number));
            if (words.IsEmpty()) continue;
            if (words.Indent() == 0 || blocks.empty()) {
                blocks.push_back({std::move(words)});
            } else {
                blocks.back().Body.push_back(std::move(words));
            }
        }
        return blocks;
    }

    void Include(const std::string& name) {
        // Noted before its blocks are read, so files that include each other come to an end and a
        // file included twice counts once.
        if (!_included.insert(name).second) return;
        for (Block& block : BlocksOf(name)) {
            ClipWords& head = block.Head;
            const std::string keyword = head.Take();
            if (keyword == "include") {
                Include(head.Take());
            } else if (keyword == "rig") {
                ReadRig(block);
            } else if (keyword == "move") {
                ReadMove(block);
            } else if (keyword == "clip") {
                _clipBlocks.push_back(std::move(block));
            } else if (keyword == "start") {
                _set.StartState = head.Take();
            } else if (keyword == "go") {
                ReadTransition(head);
            } else {
                head.Fail("unknown keyword '" + keyword + "'");
            }
        }
    }

    void ReadRig(Block& block) {
        const auto [rig, isNew] = _set.Rigs.try_emplace(block.Head.Take());
        if (!isNew) block.Head.Fail("a second rig " + rig->first);
        for (ClipWords& line : block.Body) {
            RigPart part{.Depth = line.Indent(), .Name = line.Take()};
            if (!line.IsEmpty() && line.Peek().starts_with('@')) part.RigName = line.Take().substr(1);
            // A rig can refer only to those above it, which rules out cycles. Its own name is
            // tested apart because it is in the map already.
            if (!part.RigName.empty() && (part.RigName == rig->first || !_set.Rigs.contains(part.RigName))) {
                line.Fail("no rig " + part.RigName + " stands above");
            }
            // The slash tells a sprite's path from a property's name.
            if (!line.IsEmpty() && line.Peek().find('/') != std::string::npos) part.SpriteName = line.Take();
            while (!line.IsEmpty()) {
                if (line.TakeIf("behind")) {
                    part.Behind = true;
                    continue;
                }
                const auto settings = line.TakeSettings(_set.Sprites);
                if (settings.empty()) line.Fail("unknown property '" + line.Peek() + "'");
                for (const auto& setting : settings) part.Rest.emplace_back(setting.Changed, setting.Value);
            }
            rig->second.push_back(std::move(part));
        }
    }

    void ReadMove(Block& block) {
        const auto [move, isNew] = _moves.try_emplace(block.Head.Take());
        if (!isNew) block.Head.Fail("a second move " + move->first);
        while (!block.Head.IsEmpty()) move->second.Parameters.push_back(block.Head.Take());
        move->second.Body = std::move(block.Body);
    }

    void ReadTransition(ClipWords& line) {
        // Braced initialisers run from left to right, so the words are taken in the order of the
        // fields.
        Transition transition{.From = line.Take(), .To = line.Take()};
        if (transition.From == "*") transition.From.clear();
        const std::string word = line.Take();
        if (word != "after") {
            if (word != "on" && word != "if" && word != "unless")
                line.Fail("expected on, if, unless or after");
            transition.Condition = word == "on" ? Transition::When::Trigger : Transition::When::Equals;
            transition.Parameter = AnimatorId(line.Take());
            // "if speed 2" waits for 2, "if moving" for 1 and "unless moving" for 0.
            transition.Value = word == "unless" ? 0 : line.IsEmpty() ? 1 : Saturate<int>(line.TakeNumber());
        }
        _set.Transitions.push_back(std::move(transition));
    }

    void ReadClip(Block& block) {
        Clip clip{
            .Name = block.Head.Take(), .Length = block.Head.TakeNumber(), .Loops = block.Head.TakeIf("loop")};
        if (clip.Length <= 0) block.Head.Fail("a clip needs a length");
        if (std::ranges::count(_set.Clips, clip.Name, &Clip::Name) > 0)
            block.Head.Fail("a second clip " + clip.Name);
        for (ClipWords& line : block.Body) ReadLine(line, 0, 0, clip);
        _set.Clips.push_back(std::move(clip));
    }

    void ReadLine(ClipWords& line, float offset, int depth, Clip& clip) {
        const std::string timing = line.Take();
        const auto times = Split(timing, '~');
        // "0.5~0.2" starts half a second after the offset and lasts 0.2 seconds; without the
        // second number a change happens at once.
        const float start = offset + line.Number(times[0]);
        const float duration = times.size() > 1 ? line.Number(times[1]) : 0;
        if (line.TakeIf("repeat")) {
            const int count = Saturate<int>(line.TakeNumber());
            if (!line.TakeIf("every")) line.Fail("expected 'every'");
            const float period = line.TakeNumber();
            // "repeat 3 every 0.5" from 1 gives starts at 1, 1.5 and 2. ReadAction gets its own
            // copy of the line, so each round reads the same words.
            for (int i = 0; i < count; ++i)
                ReadAction(line, start + period * static_cast<float>(i), duration, depth, clip);
        } else {
            ReadAction(line, start, duration, depth, clip);
        }
    }

    void ReadAction(ClipWords line, float start, float duration, int depth, Clip& clip) {
        if (line.TakeIf("sound")) {
            clip.Sounds.push_back({start, line.Take()});
        } else if (line.TakeIf("do")) {
            PlayMove(line, start, depth, clip);
        } else {
            ReadChanges(line, start, duration, clip);
        }
        // A misspelt property or curve ends up here, as ReadChanges stops at the first word it
        // does not know.
        if (!line.IsEmpty()) line.Fail("unexpected '" + line.Peek() + "'");
    }

    // Times inside a move count from the call: a step at 0.2 in a move called at 1.5 happens at
    // 1.7. The call's own duration is not passed on.
    void PlayMove(ClipWords& line, float start, int depth, Clip& clip) {
        const std::string name = line.Take();
        const auto move = _moves.find(name);
        if (move == _moves.end()) line.Fail("there is no move " + name);
        if (depth > DeepestMove) line.Fail("moves call each other without end");
        std::map<std::string, std::string> arguments;
        // Too few arguments fail in Take; extra ones stay on the line and fail in ReadAction.
        for (const std::string& parameter : move->second.Parameters) arguments[parameter] = line.Take();
        for (const ClipWords& step : move->second.Body) {
            ClipWords filled = step.With(arguments, line);
            ReadLine(filled, start, depth + 1, clip);
        }
    }

    void ReadChanges(ClipWords& line, float start, float duration, Clip& clip) {
        const std::string parts = line.Take();
        std::vector<ClipWords::Setting> settings;
        for (auto next = line.TakeSettings(_set.Sprites); !next.empty();
             next = line.TakeSettings(_set.Sprites)) {
            settings.insert(settings.end(), next.begin(), next.end());
        }
        const Curve curve = line.TakeCurve().value_or(Curve{});
        for (const std::string_view part : Split(parts, ',')) {
            for (const auto& setting : settings) {
                // These have no values in between, so they change at one moment and take no curve.
                const bool switches =
                    setting.Changed == Channel::Shown || setting.Changed == Channel::Picture;
                // "hide" waits for the end of its line, so that a part can fade out and go in one line.
                const bool hides = setting.Changed == Channel::Shown && setting.Value == 0;
                // "1~0.5 body alpha 0 hide" fades the part from 1 to 1.5 seconds and hides it at
                // 1.5.
                TrackOf(clip, part, setting.Changed)
                    .Add(switches ? Change{hides ? start + duration : start, 0, setting.Value}
                                  : Change{start, duration, setting.Value, setting.Relative, curve});
            }
        }
    }

    // One track for each part and channel, so that changes from different lines and moves are put
    // in order together. The reference holds until the next track is added.
    static Track& TrackOf(Clip& clip, std::string_view part, Channel channel) {
        for (Track& track : clip.Tracks) {
            if (track.Changed == channel && track.Part == part) return track;
        }
        return clip.Tracks.emplace_back(Track{std::string(part), channel});
    }

    const ClipSource& _source;
    ClipSet _set;
    std::set<std::string> _included;
    std::map<std::string, Move> _moves;
    std::vector<Block> _clipBlocks;
};

}  // namespace

ClipSet ReadClips(const std::string& name, const ClipSource& source) {
    return Reader(source).Read(name);
}

}  // namespace vellmora
