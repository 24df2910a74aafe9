/*
 * Turns one tokenized story statement, a verb and the words after it, into an Action holding a
 * kind, JSON fields, the source location of those fields and the effects on the world. ReadAction
 * finds the verb's function in a table, runs it on a StatementReader and returns the Action only
 * if no fault was reported. Verb functions read their positional words first and then call
 * Modifiers, because the reader is a single forward cursor over the tokens. A fault clears the
 * shared ok flag instead of throwing, so verb functions test it before using what they read.
 */
#include "tools/story/Actions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

#include "Scripts/GameControl/ActionController.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/tween/Ease.h"

namespace Brindlo::Story {
namespace {

using Kestrun::ActionType;

constexpr const char* WorldPath = "World";
constexpr const char* CameraPath = "LevelCamera";

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Looks at ASCII capitals alone and is false for an empty word. Objects uses it to tell a misspelt
// object name from the keyword that ends the list.
bool StartsUpper(const std::string& word) { return !word.empty() && word[0] >= 'A' && word[0] <= 'Z'; }

// The whole text must be one finite number: "1.5" and "-2" pass, while "1.5s" stops before the end
// and is refused. from_chars can read "inf" and "nan", hence the isfinite test. An empty text
// gives no value.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads comma-separated components from the left, and z stays 0 when only two are given: "4,2"
// gives (4, 2, 0). A lone number is refused, which lets callers give it a meaning of their own,
// such as a uniform scale. A component that is empty or not a number refuses the whole text.
std::optional<Vec3> ParseVector(const std::string& text) {
    Vec3 v{0, 0, 0};
    std::size_t start = 0;
    int count = 0;
    while (count < 3) {
        std::size_t comma = text.find(',', start);
        auto n = ParseNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!n) return std::nullopt;
        v[static_cast<std::size_t>(count++)] = *n;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (count < 2 || text.find(',', start) != std::string::npos) return std::nullopt;
    return v;
}

OrderedJson Json3(const Vec3& v) { return OrderedJson::array({v[0], v[1], v[2]}); }

// A statement's optional words: "in 0.5", "after 0.3", "ease OutSine", "once".
struct Modifier {
    // Tokens are held by value, so a modifier keeps its text and location whether it came from the
    // statement or from the verb's defaults. The value stays empty for a flag such as "once".
    Token word;
    std::optional<Token> value;
};

struct ModifierRule {
    const char* name;
    // When true, the next token is consumed as the value whatever it says. The Mod readers
    // dereference that value unchecked, so they may be used only for modifiers declared with true
    // here.
    bool hasValue;
};

// Reads one statement: the words in order, then the modifiers in any order.
class StatementReader {
public:
    // The token list must not be empty, since the verb is its first token. Reading starts at index
    // 1, just after the verb. The reader keeps references to all three arguments, so they must
    // outlive it.
    StatementReader(const std::vector<Token>& tokens, const ActionScope& scope, Diagnostics& diagnostics)
        : tokens_(tokens), scope_(scope), diagnostics_(diagnostics), i_(1) {
        action.at = tokens.front().at;
    }

    // Verb functions fill this in place, sometimes partly before a fault is found. It is
    // meaningful only while ok is true, and ReadAction drops it otherwise.
    Action action;
    // Starts true and is never set back to true after a fault. Since Fail returns normally, a verb
    // must check this before relying on a result.
    bool ok = true;

    const std::string& Verb() const { return tokens_.front().text; }
    const ActionScope& Scope() const { return scope_; }

    // Only the first fault of a statement is reported: the rest often follows from it.
    void Fail(const Loc& at, const std::string& message) {
        if (ok) diagnostics_.Error(at, message);
        ok = false;
    }

    bool AtEnd() const { return i_ >= tokens_.size(); }
    // The pointer leads into the caller's token vector, so it stays valid after the cursor moves
    // on.
    const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[i_]; }
    bool PeekIs(const char* word) const { return Peek() && Peek()->text == word; }
    // Where a missing word would have been.
    Loc Here() const {
        if (!AtEnd()) return tokens_[i_].at;
        // One space past the last word: if "to" is last and sits at column 11, the missing word is
        // reported at 11 + 2 + 1 = 14.
        Loc at = tokens_.back().at;
        at.column += static_cast<int>(tokens_.back().text.size()) + 1;
        return at;
    }
    std::string Found() const { return AtEnd() ? "the end of the line" : Quote(tokens_[i_].text); }

    const Token* Take() {
        if (AtEnd()) return nullptr;
        return &tokens_[i_++];
    }

    // The cursor moves only on a match, so on a mismatch Found still names the offending word.
    bool Expect(const char* word, const std::string& after) {
        if (PeekIs(word)) {
            ++i_;
            return true;
        }
        Fail(Here(), "expected " + Quote(word) + " " + after + ", found " + Found());
        return false;
    }

    const WorldObject* FindObject(const std::string& name) const {
        auto it = scope_.objects.find(name);
        return it == scope_.objects.end() ? nullptr : it->second;
    }

    // Used in error messages, so that an author who misspells a name sees the ones that exist.
    std::string ObjectList() const {
        std::string names;
        for (auto& [name, object] : scope_.objects) names += (names.empty() ? "" : ", ") + name;
        return names.empty() ? "none are declared" : names;
    }

    // One or more objects of the world, up to the first word that is not one.
    std::vector<const WorldObject*> Objects(const std::string& what) {
        std::vector<const WorldObject*> found;
        while (const Token* next = Peek()) {
            const WorldObject* object = FindObject(next->text);
            if (!object) {
                // A lower-case word quietly ends the list, as "to" does in "move Hero Boat to
                // 3,1". A capitalised word that is no object is reported at once; otherwise the
                // verb would complain about a missing keyword and hide the real mistake.
                if (StartsUpper(next->text))
                    Fail(next->at, "no object " + Quote(next->text) + " in the world (objects: " + ObjectList() + ")");
                break;
            }
            // Kept in step with the returned list: SetTargets later pairs object k with location
            // k.
            targetAt_.push_back(next->at);
            found.push_back(object);
            ++i_;
        }
        // If a misspelt name was already reported above, this second call to Fail changes nothing.
        if (found.empty()) Fail(Here(), "expected " + what + ", found " + Found());
        return found;
    }

    // `one`: the character is the next word alone, for statements whose next word
    // is a name that may also be an object's ("skin Crow Egg" beside a prop Egg).
    const WorldObject* Character(const std::string& what, bool one = false) {
        const Token* next = Peek();
        std::vector<const WorldObject*> objects;
        // In "skin Crow Egg" only Crow is taken here, leaving Egg to be read as the skin's name
        // even if a prop Egg exists. If the next word is no object, the general path below
        // produces the error.
        if (one && next && FindObject(next->text)) {
            targetAt_.push_back(next->at);
            objects.push_back(FindObject(next->text));
            ++i_;
        } else {
            objects = Objects(what);
        }
        // Must come before the checks below. With ok still true at least one object was read, so
        // next cannot be null when its location is used.
        if (!ok) return nullptr;
        if (objects.size() != 1) {
            Fail(next->at, Verb() + " takes one character, not " + std::to_string(objects.size()) + " objects");
            return nullptr;
        }
        if (!objects[0]->character) {
            Fail(next->at, Quote(objects[0]->name) + " is a prop, not a character (characters are in the cast)");
            return nullptr;
        }
        return objects[0];
    }

    // The cursor advances only on success, so a failed read leaves the wrong word in place for the
    // message. The optional out parameter receives the token, which callers need to attach a
    // location to the field they set.
    std::optional<double> Number(const std::string& what, const Token** from = nullptr) {
        const Token* token = Peek();
        std::optional<double> n = token ? ParseNumber(token->text) : std::nullopt;
        if (!n) {
            Fail(Here(), "expected " + what + ", found " + Found());
            return std::nullopt;
        }
        if (from) *from = token;
        ++i_;
        return n;
    }

    // A place name or "x,y" / "x,y,z".
    std::optional<Vec3> Position(const std::string& what) {
        const Token* token = Peek();
        if (!token) {
            Fail(Here(), "expected " + what + " (a place or x,y), found the end of the line");
            return std::nullopt;
        }
        ++i_;
        // Coordinates are tried before place names, so a place whose name reads as a vector could
        // not be reached by name.
        if (auto v = ParseVector(token->text)) return v;
        if (auto it = scope_.places.find(token->text); it != scope_.places.end()) return it->second;
        std::string places;
        for (auto& [name, at] : scope_.places) places += (places.empty() ? "" : ", ") + name;
        Fail(token->at, "expected " + what + " (x,y or a place), found " + Quote(token->text) +
                            (places.empty() ? ": no places are declared" : " (places: " + places + ")"));
        return std::nullopt;
    }

    // "s" for (s, s, 1), or "x,y" / "x,y,z".
    std::optional<Vec3> ScaleValue(const Token& token) {
        if (auto n = ParseNumber(token.text)) return Vec3{*n, *n, 1};
        if (auto v = ParseVector(token.text)) {
            // Exactly one comma means z was not given. ParseVector leaves it at 0, which would
            // flatten the object, so it becomes 1: "2,3" gives (2, 3, 1), while "2,3,0.5" is kept
            // as written.
            if (token.text.find(',') == token.text.rfind(',')) (*v)[2] = 1;
            return v;
        }
        Fail(token.at, "expected a scale (s or x,y), found " + Quote(token.text));
        return std::nullopt;
    }
    // "a" for a turn of a degrees about z, or "x,y,z" angles.
    std::optional<Vec3> AngleValue(const Token& token) {
        if (auto n = ParseNumber(token.text)) return Vec3{0, 0, *n};
        if (auto v = ParseVector(token.text)) return v;
        Fail(token.at, "expected an angle in degrees (or x,y,z), found " + Quote(token.text));
        return std::nullopt;
    }
    // "v" for (v, v, 0), or "x,y" / "x,y,z".
    std::optional<Vec3> StrengthValue(const Token& token) {
        if (auto n = ParseNumber(token.text)) return Vec3{*n, *n, 0};
        if (auto v = ParseVector(token.text)) return v;
        Fail(token.at, "expected a strength (v or x,y), found " + Quote(token.text));
        return std::nullopt;
    }

    // Accepts the next word without judging it. Checking that it is a number, a known sound or the
    // like is left to the caller.
    const Token* Word(const std::string& what) {
        const Token* token = Peek();
        if (!token) {
            Fail(Here(), "expected " + what + ", found the end of the line");
            return nullptr;
        }
        ++i_;
        return token;
    }

    // The rest of the statement: the verb's defaults first, then its own words,
    // which win. A word given twice in the statement itself is a fault.
    void Modifiers(std::initializer_list<ModifierRule> accepted) {
        // After a fault in the positional words the cursor may stand anywhere, so reading on would
        // be pointless. The modifiers then stay unread, and callers must test ok before they use
        // them.
        if (!ok) return;
        if (auto it = scope_.defaults.find(Verb()); it != scope_.defaults.end()) {
            // The defaults have their own cursor, starting at 0 because that list has no verb in
            // front. They are checked against the same accepted words as the statement, so a
            // default the verb does not know is a fault too.
            std::size_t at = 0;
            ReadModifiers(it->second, at, accepted, false);
        }
        ReadModifiers(tokens_, i_, accepted, true);
    }

    bool Has(const char* name) const { return modifiers_.count(name) != 0; }
    const Modifier* Get(const char* name) const {
        auto it = modifiers_.find(name);
        return it == modifiers_.end() ? nullptr : &it->second;
    }
    // No value can mean that the modifier is absent or that it is wrong; the second case also
    // clears ok. Callers may therefore apply value_or freely, since the default put in after a
    // fault is never returned to anyone.
    std::optional<double> ModNumber(const char* name, bool nonNegative = true) {
        const Modifier* m = Get(name);
        if (!m) return std::nullopt;
        auto n = ParseNumber(m->value->text);
        if (!n || (nonNegative && *n < 0)) {
            Fail(m->value->at, "expected " + std::string(nonNegative ? "a number of 0 or more" : "a number") +
                                   " after " + Quote(name) + ", found " + Quote(m->value->text));
            return std::nullopt;
        }
        return n;
    }
    std::optional<int> ModInt(const char* name) {
        const Modifier* m = Get(name);
        if (!m) return std::nullopt;
        int value = 0;
        const std::string& text = m->value->text;
        // The whole text must be an integer that fits in an int: "2.0" stops at the point and is
        // refused. A minus sign is accepted, so a negative count passes here.
        auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || stop != text.data() + text.size()) {
            Fail(m->value->at, "expected a whole number after " + Quote(name) + ", found " + Quote(text));
            return std::nullopt;
        }
        return value;
    }

    // Fields, each remembered with the token it came from.
    void Set(const std::string& field, OrderedJson value, const Loc& at) {
        // Setting a field again replaces both its value and its location. Verbs rely on this when
        // they write a default first and then let a modifier override it.
        action.fields[field] = std::move(value);
        action.fieldAt[field] = at;
    }
    void SetFromMod(const std::string& field, OrderedJson value, const char* modifier) {
        const Modifier* m = Get(modifier);
        // When the modifier is absent or is a flag without a value, the field points at the verb,
        // so a fault found later in a default value still has a place to be shown.
        Set(field, std::move(value), m && m->value ? m->value->at : action.at);
    }

    void SetTargets(const char* field, const std::vector<const WorldObject*>& objects) {
        OrderedJson list = OrderedJson::array();
        for (std::size_t k = 0; k < objects.size(); ++k) {
            list.push_back(objects[k]->path);
            // Each list entry has a key of its own, such as "goTarget/1" for the second object, so
            // a fault in one entry can point at that object's word. The plain field name points at
            // the first object.
            action.fieldAt[std::string(field) + "/" + std::to_string(k)] = targetAt_[k];
        }
        action.fields[field] = list;
        action.fieldAt[field] = targetAt_.empty() ? action.at : targetAt_.front();
    }
    void SetTarget(const char* field, const WorldObject& object) {
        Set(field, object.path, targetAt_.empty() ? action.at : targetAt_.front());
    }

    // "in": timeAction; "after": timeDelay (left out when 0).
    void SetTimes(double defaultTime = 0, bool withTime = true) {
        // Verbs that take no "in", or that set the duration themselves, pass false. This keeps
        // their timeAction from being overwritten with the default.
        if (withTime) {
            double time = ModNumber("in").value_or(defaultTime);
            SetFromMod("timeAction", Round(time), "in");
        }
        if (double delay = ModNumber("after").value_or(0); delay > 0) SetFromMod("timeDelay", Round(delay), "after");
    }
    void SetEase() {
        // Without the modifier nothing is written, so a verb that wants a default must set
        // easeType before calling this. The name has to match an Ease entry exactly, including
        // case.
        const Modifier* m = Get("ease");
        if (!m) return;
        const std::string& name = m->value->text;
        for (auto& entry : Engine::EnumTraits<Engine::Ease>::entries)
            if (entry.name == name) return Set("easeType", name, m->value->at);
        Fail(m->value->at, "no ease " + Quote(name) + " (eases: Linear, InSine, OutSine, InOutSine, InQuad, "
                                                      "... OutBounce, InOutFlash; see docs/actions.md)");
    }

    void Effect(const std::string& path, Property property, Vec3 v = {0, 0, 0}, double n = 0, std::string w = "",
                bool relative = false) {
        // Describes what the action leaves changed in the world, separately from the JSON fields.
        // The property decides which of v, n and w carries the value: Position uses v, Alpha uses
        // n and Skin uses w. With relative set, v is an offset.
        action.effects.push_back({path, property, v, n, std::move(w), relative});
    }

    // Keeps six decimals, so that floating-point residue such as 0.30000000000000004 is written as
    // 0.3.
    static double Round(double v) { return std::round(v * 1e6) / 1e6; }

private:
    // Shared by the defaults and the statement itself; own is true for the latter. The cursor is
    // passed by reference, so reading the statement moves the reader's own position to the end
    // when all goes well.
    void ReadModifiers(const std::vector<Token>& tokens, std::size_t& i, std::initializer_list<ModifierRule> accepted,
                       bool own) {
        std::set<std::string> seen;
        while (i < tokens.size() && ok) {
            const Token& word = tokens[i++];
            const ModifierRule* rule = nullptr;
            for (const ModifierRule& s : accepted)
                if (word.text == s.name) rule = &s;
            if (!rule) {
                std::string names;
                for (const ModifierRule& s : accepted) names += (names.empty() ? "" : ", ") + std::string(s.name);
                Fail(word.at, Quote(word.text) + " is not a word of " + Quote(Verb()) +
                                  (names.empty() ? ": it takes nothing more" : "; expected one of: " + names));
                return;
            }
            // Repeats are refused only inside the statement. A word also present in the defaults
            // is no repeat, because seen is new for each call; the statement's entry simply
            // replaces the default's.
            if (own && !seen.insert(word.text).second) {
                Fail(word.at, Quote(word.text) + " is given twice");
                return;
            }
            Modifier m{word, std::nullopt};
            if (rule->hasValue) {
                if (i >= tokens.size()) {
                    Loc at = word.at;
                    at.column += static_cast<int>(word.text.size()) + 1;
                    Fail(at, "expected a value after " + Quote(word.text) + ", found the end of the line");
                    return;
                }
                // The value is not compared with the accepted words. In "after in 0.5" the word
                // "in" becomes the value of "after", and the reader then stops at "0.5" as an
                // unknown word.
                m.value = tokens[i++];
            }
            modifiers_[word.text] = m;
        }
    }

    const std::vector<Token>& tokens_;
    const ActionScope& scope_;
    Diagnostics& diagnostics_;
    std::size_t i_;
    // Locations of the objects read so far, in reading order. SetTargets and SetTarget expect
    // their objects to be the ones recorded here, from the first onward.
    std::vector<Loc> targetAt_;
    // Defaults and the statement's own words end up merged here, so nothing after Modifiers can
    // tell which of the two a value came from.
    std::map<std::string, Modifier> modifiers_;
};

using Verb = std::function<void(StatementReader&)>;

constexpr ModifierRule In{"in", true}, After{"after", true}, Ease{"ease", true}, As{"as", true};

// ---- the scene: show, hide, place, wait ------------------------------------------

void Wait(StatementReader& r) {
    // A pause is an Active action without any target: only its duration matters, so no effect is
    // recorded.
    r.action.kind = "Active";
    auto time = r.Number("a pause in seconds");
    r.Modifiers({After, As});
    if (!time) return;
    if (*time < 0) r.Fail(r.action.at, "a pause cannot be negative");
    r.Set("timeAction", StatementReader::Round(*time), r.action.at);
    r.SetTimes(0, false);
}

// One function serves both verbs; show becomes valueBoolTo and the 1 or 0 of the Active effect.
// Without "in" the duration is 0.
void ShowOrHide(StatementReader& r, bool show) {
    r.action.kind = "Active";
    auto objects = r.Objects("the objects to " + r.Verb());
    r.Modifiers({In, After, As});
    if (!r.ok) return;
    r.SetTargets("goTarget", objects);
    r.Set("valueBoolTo", show, r.action.at);
    r.SetTimes();
    for (auto* o : objects) r.Effect(o->path, Property::Active, {}, show ? 1 : 0);
}

// Init: position, scale and turn at once; what is not given is the object's own
// as the world declares it.
void Place(StatementReader& r) {
    r.action.kind = "Init";
    // Remembered before Objects moves the cursor, so that the error about several objects can
    // point at the first one. It is null only if no word follows, and then Objects has already
    // failed.
    const Token* first = r.Peek();
    auto objects = r.Objects("the object to place");
    if (r.ok && objects.size() != 1)
        r.Fail(first->at, "place takes one object (it calls back once per object)");
    r.Modifiers({{"at", true}, {"scale", true}, {"turn", true}, In, After, As});
    if (!r.ok) return;
    const WorldObject& o = *objects[0];
    // Starting from the declared values means all three fields are always written. "place Boat at
    // 3,1" therefore also puts scale and turn back to what the world declares, even if earlier
    // actions changed them.
    Vec3 position = o.position, scale = o.scale, rotation = o.rotation;
    if (auto* at = r.Get("at")) {
        // The same order as Position, coordinates before place names. Position itself cannot be
        // used because the value was already consumed as a modifier and is no longer at the
        // cursor.
        if (auto v = ParseVector(at->value->text)) position = *v;
        else if (auto it = r.Scope().places.find(at->value->text); it != r.Scope().places.end()) position = it->second;
        else return r.Fail(at->value->at, "expected a place or x,y after \"at\", found " + Quote(at->value->text));
    }
    if (auto* s = r.Get("scale"))
        if (auto v = r.ScaleValue(*s->value)) scale = *v;
    if (auto* t = r.Get("turn"))
        if (auto v = r.AngleValue(*t->value)) rotation = *v;
    // A bad scale or turn reports its fault inside the Value readers without leaving the function,
    // so this test stops before any field is written.
    if (!r.ok) return;
    r.SetTargets("goTarget", objects);
    r.SetFromMod("valueVectorTo", Json3(position), "at");
    r.SetFromMod("valueVectorTo2", Json3(scale), "scale");
    r.SetFromMod("valueVectorTo3", Json3(rotation), "turn");
    r.SetTimes();
    r.Effect(o.path, Property::Position, position);
    r.Effect(o.path, Property::Scale, scale);
    r.Effect(o.path, Property::Rotation, rotation);
}

// ---- movement: move, jump, rotate, scale, fade -----------------------------------

// MoveCombo: one character moves while an animation plays.
void MoveWhilePlaying(StatementReader& r, const std::vector<const WorldObject*>& objects, const Vec3& to,
                      const Loc& toAt) {
    r.action.kind = "MoveCombo";
    const Modifier* playing = r.Get("playing");
    // The animation belongs to a single character, so a group or a prop is refused here rather
    // than moved without its animation.
    if (objects.size() != 1 || !objects[0]->character)
        return r.Fail(playing->word.at, "\"playing\" moves one character; " +
                                            (objects.size() != 1 ? std::string("this moves several objects")
                                                                 : Quote(objects[0]->name) + " is a prop"));
    // "once" leaves timeAction out so that the animation's own length decides the duration; an
    // explicit time would contradict that.
    if (r.Has("once") && r.Has("in"))
        return r.Fail(r.Get("in")->word.at, "\"once\" lasts the animation: it takes no \"in\"");
    r.SetTarget("animationGO", *objects[0]);
    r.Set("nameAnim", playing->value->text, playing->value->at);
    // "End" plays the animation a single time, "Loop" repeats it for the length of the move. The
    // location follows the word that made the choice.
    r.Set("animType", r.Has("once") ? "End" : "Loop", r.Has("once") ? r.Get("once")->word.at : playing->word.at);
    r.Set("valueVectorTo", Json3(to), toAt);
    Vec3 scale{0, 0, 0};
    if (auto* s = r.Get("scale"))
        if (auto v = r.ScaleValue(*s->value)) {
            scale = *v;
            r.Set("valueVectorTo2", Json3(scale), s->value->at);
        }
    if (!r.Has("once")) r.SetTimes();
    else r.SetTimes(0, false);
    r.Set("easeType", "Linear", r.action.at);
    r.SetEase();
    r.SetFromMod("timeScaleAnim", r.ModNumber("speed").value_or(1), "speed");
    // The mix flag and its value are written together or not at all, so an absent "mix" leaves
    // both fields out. The track1 pair below works the same way.
    if (auto mix = r.ModNumber("mix")) {
        r.SetFromMod("isSetMixForAnim", true, "mix");
        r.SetFromMod("valueAnimMix", *mix, "mix");
    }
    if (auto* track = r.Get("track1")) {
        r.Set("HaveAnimTrack1", true, track->value->at);
        r.Set("nameAnimTrack1", track->value->text, track->value->at);
    }
    r.Effect(objects[0]->path, Property::Position, to);
    // Recorded only when a scale was given. The zero vector above is just a starting value and
    // must not be taken for the character's new scale.
    if (r.Has("scale")) r.Effect(objects[0]->path, Property::Scale, scale);
    r.Effect(objects[0]->path, Property::Anim, {}, 0, playing->value->text);
}

void Move(StatementReader& r) {
    auto objects = r.Objects("the objects to move");
    // Looked up before the cursor moves: the word decides between a target and an offset, and so
    // the action kind, the wording of errors and whether the effect is relative.
    bool by = r.PeekIs("by");
    if (r.ok && !by && !r.PeekIs("to"))
        return r.Fail(r.Here(), "expected \"to\" (a place or x,y) or \"by\" (an offset x,y), found " + r.Found());
    if (!r.ok) return;
    r.Take();
    // Taken before Position consumes the word, because afterwards the cursor would point at the
    // next one.
    Loc toAt = r.Here();
    auto v = r.Position(by ? "an offset" : "where to");
    r.Modifiers({In, After, Ease, As, {"playing", true}, {"once", false}, {"speed", true}, {"mix", true},
                 {"track1", true}, {"scale", true}});
    if (!r.ok || !v) return;
    if (r.Has("playing")) {
        if (by) return r.Fail(r.Get("playing")->word.at, "\"playing\" needs \"to\": a move by an offset plays nothing");
        return MoveWhilePlaying(r, objects, *v, toAt);
    }
    // These words have to be in the accepted list above because modifiers come in any order and
    // "playing" may follow them. Only once all are read can a stray one be refused.
    for (const char* combo : {"once", "speed", "mix", "track1", "scale"})
        if (r.Has(combo))
            return r.Fail(r.Get(combo)->word.at, Quote(combo) + " belongs to a move \"playing\" an animation");
    r.action.kind = by ? "MoveBy" : "Move";
    r.SetTargets("goTarget", objects);
    r.Set("valueVectorTo", Json3(*v), toAt);
    r.SetTimes();
    r.Set("easeType", "Linear", r.action.at);
    r.SetEase();
    // With "by 2,0" the effect is marked relative, so (2, 0, 0) is an offset for each object and
    // not a common destination.
    for (auto* o : objects) r.Effect(o->path, Property::Position, *v, 0, "", by);
}

void Jump(StatementReader& r) {
    r.action.kind = "Jump";
    auto objects = r.Objects("the objects that jump");
    // The chain of ok tests keeps the cursor still after a fault. "jump Hero 3,1" fails on the
    // missing "to" and does not go on to read a position.
    if (r.ok) r.Expect("to", "(where they land)");
    Loc toAt = r.Here();
    auto to = r.ok ? r.Position("where they land") : std::nullopt;
    r.Modifiers({{"height", true}, {"hops", true}, In, After, Ease, As});
    if (!r.ok || !to) return;
    r.SetTargets("goTarget", objects);
    r.Set("valueVectorTo", Json3(*to), toAt);
    r.SetFromMod("jumpPower", r.ModNumber("height").value_or(1), "height");
    r.SetFromMod("numJump", r.ModInt("hops").value_or(1), "hops");
    r.SetTimes();
    r.Set("easeType", "Linear", r.action.at);
    r.SetEase();
    // Only the landing point is recorded. Height and hops shape the way there and leave nothing
    // behind.
    for (auto* o : objects) r.Effect(o->path, Property::Position, *to);
}

// rotate / scale X... to V: the same shape, a different value.
void ToValue(StatementReader& r, const char* kind, Property property) {
    r.action.kind = kind;
    auto objects = r.Objects(std::string("the objects to ") + r.Verb());
    if (r.ok) r.Expect("to", property == Property::Rotation ? "(an angle in degrees)" : "(a scale)");
    // Held as a raw token because its meaning depends on the property: "30" is 30 degrees about z
    // for a rotation, but (30, 30, 1) for a scale.
    const Token* value = r.ok ? r.Word("the value") : nullptr;
    r.Modifiers({In, After, Ease, As});
    if (!r.ok) return;
    auto v = property == Property::Rotation ? r.AngleValue(*value) : r.ScaleValue(*value);
    if (!v) return;
    r.SetTargets("goTarget", objects);
    r.Set("valueVectorTo", Json3(*v), value->at);
    r.SetTimes();
    r.Set("easeType", "Linear", r.action.at);
    r.SetEase();
    for (auto* o : objects) r.Effect(o->path, property, *v);
}

// Props fade their pictures together; a character fades its whole skeleton.
void Fade(StatementReader& r) {
    const Token* first = r.Peek();
    auto objects = r.Objects("the objects to fade");
    if (r.ok) r.Expect("to", "(an alpha from 0 to 1)");
    const Token* valueToken = nullptr;
    auto alpha = r.ok ? r.Number("an alpha from 0 to 1", &valueToken) : std::nullopt;
    r.Modifiers({In, After, Ease, As});
    if (!r.ok || !alpha) return;
    // One character in the list is enough to choose the skeleton path, which takes exactly one
    // object. A mix of props and characters is thus refused rather than split into two actions.
    bool characters = std::any_of(objects.begin(), objects.end(), [](auto* o) { return o->character; });
    if (characters) {
        if (objects.size() != 1)
            return r.Fail(first->at, "a character fades on its own: give one character, or props only");
        r.action.kind = "FadeSkeleton";
        r.SetTarget("animationGO", *objects[0]);
    } else {
        // A group has no sprite of its own, so it is refused here; its name is in the message
        // because the location is that of the first object.
        for (auto* o : objects)
            if (o->sprite.empty()) return r.Fail(first->at, Quote(o->name) + " is a group: it has no picture to fade");
        r.action.kind = "Fade";
        r.SetTargets("LstSprite", objects);
    }
    r.Set("valueFloatTo", *alpha, valueToken->at);
    r.SetTimes();
    r.Set("easeType", "Linear", r.action.at);
    r.SetEase();
    for (auto* o : objects) r.Effect(o->path, Property::Alpha, {}, *alpha);
}

// ---- characters: anim, skin, speed -----------------------------------------------

// "anim Hero wave" plays once and lasts the animation; "anim Hero fail for 1.6" loops
// and the step lasts 1.6 s (the loop goes on after it).
void Anim(StatementReader& r) {
    r.action.kind = "Anim";
    const WorldObject* who = r.Character("the character to animate");
    const Token* name = r.ok ? r.Word("the animation's name") : nullptr;
    r.Modifiers({{"for", true}, {"speed", true}, {"mix", true}, {"track1", true}, After, As});
    if (!r.ok) return;
    r.SetTarget("animationGO", *who);
    r.Set("nameAnim", name->text, name->at);
    // "for" alone decides between looping and a single play. With "for 1.6" timeAction is 1.6;
    // without it timeAction is left out and the animation's length counts.
    bool loop = r.Has("for");
    r.Set("animType", loop ? "Loop" : "End", loop ? r.Get("for")->word.at : name->at);
    if (loop) r.SetFromMod("timeAction", StatementReader::Round(r.ModNumber("for").value_or(0)), "for");
    r.SetFromMod("timeScaleAnim", r.ModNumber("speed").value_or(1), "speed");
    if (auto mix = r.ModNumber("mix")) {
        r.SetFromMod("isSetMixForAnim", true, "mix");
        r.SetFromMod("valueAnimMix", *mix, "mix");
    }
    if (auto* track = r.Get("track1")) {
        r.Set("HaveAnimTrack1", true, track->value->at);
        r.Set("nameAnimTrack1", track->value->text, track->value->at);
    }
    // Writes only the delay. Passing true would look for "in", which this verb does not accept,
    // and replace the time set from "for" with 0.
    r.SetTimes(0, false);
    r.Effect(who->path, Property::Anim, {}, 0, name->text);
}

void Skin(StatementReader& r) {
    r.action.kind = "ChangeSkinAnim";
    // Passing true limits the character to one word, since a skin's name may equal an object's
    // name.
    const WorldObject* who = r.Character("the character to dress", true);
    const Token* name = r.ok ? r.Word("the skin's name") : nullptr;
    r.Modifiers({In, After, As});
    if (!r.ok) return;
    r.SetTarget("animationGO", *who);
    r.Set("nameSkin", name->text, name->at);
    r.SetTimes();
    r.Effect(who->path, Property::Skin, {}, 0, name->text);
}

// The speed is a field of the action only: no effect is recorded, so the effects list does not
// show that a character was slowed or frozen.
void Speed(StatementReader& r) {
    r.action.kind = "TimeScaleAnim";
    const WorldObject* who = r.Character("the character");
    const Token* valueToken = nullptr;
    auto speed = r.ok ? r.Number("the animation speed (1 is normal, 0 freezes)", &valueToken) : std::nullopt;
    r.Modifiers({In, After, As});
    if (!r.ok || !speed) return;
    r.SetTarget("animationGO", *who);
    r.Set("timeScaleAnim", *speed, valueToken->at);
    r.SetTimes();
}

// ---- sound -----------------------------------------------------------------------

std::string SoundPath(const std::string& word) { return word.find('/') == std::string::npos ? "Sound/" + word : word; }

// The sound's resource path, set as audioClip; its length when known.
std::optional<double> SetSound(StatementReader& r, const Token& name) {
    // A name without a slash is looked up under "Sound/", so "Step" becomes "Sound/Step"; a name
    // with a slash is taken as the full resource path.
    std::string path = SoundPath(name.text);
    auto length = SoundLength(r.Scope().resources, path);
    // A sound that cannot be found or measured is an error at this point, which is why callers
    // leave as soon as no length comes back.
    if (!length) {
        r.Fail(name.at, "no sound " + Quote(path) + " in the content (looked for " + path + ".wav)");
        return std::nullopt;
    }
    r.Set("audioClip", path, name.at);
    return std::round(*length * 100) / 100;  // to the hundredth: a few ms are not heard, and 0.7 reads better
}

// A sound effect, cut when the action ends: by default it lasts the whole sound.
void Sound(StatementReader& r) {
    r.action.kind = "SoundIfExist";
    const Token* name = r.Word("the sound's name");
    r.Modifiers({In, {"vol", true}, After, As});
    if (!r.ok) return;
    auto length = SetSound(r, *name);
    if (!length) return;
    r.SetFromMod("valueFloatTo", r.ModNumber("vol").value_or(1), "vol");
    // The measured length is only the default: a file of 0.6968 s gives 0.7, while an "in" in the
    // statement or the defaults takes its place and can cut the sound short.
    r.SetTimes(StatementReader::Round(*length));
}

// "repeat Step 6 in 2": six plays spread over 2 s; "repeat Snore forever" loops
// until a stop.
void Repeat(StatementReader& r) {
    r.action.kind = "SoundRepeat";
    const Token* name = r.Word("the sound's name");
    const Token* count = r.ok ? r.Word("how many times (a number or \"forever\")") : nullptr;
    r.Modifiers({In, {"vol", true}, After, As});
    if (!r.ok) return;
    auto length = SetSound(r, *name);
    if (!length) return;
    // -1 stands for endless play and is what countLoop receives for "forever".
    int plays = -1;
    if (count->text != "forever") {
        auto n = ParseNumber(count->text);
        // Refuses 0, negative counts and fractions such as 2.5, so a typed count can never be
        // mistaken for the endless -1.
        if (!n || *n < 1 || *n != std::floor(*n))
            return r.Fail(count->at, "expected how many times (a whole number from 1, or \"forever\"), found " +
                                         Quote(count->text));
        plays = static_cast<int>(*n);
    }
    r.SetFromMod("valueFloatTo", r.ModNumber("vol").value_or(1), "vol");
    r.Set("countLoop", plays, count->at);
    // By default the plays follow one another: six plays of a 0.7 s sound last 4.2 s. An endless
    // repeat has no total length, so its default time is 0.
    r.SetTimes(plays > 0 ? StatementReader::Round(*length * plays) : 0);
}

// "music Adventure vol 0.7" changes the background music; "music back" returns to
// the main theme.
void Music(StatementReader& r) {
    const Token* name = r.Word("the music's name, or \"back\"");
    // Has to be known before the modifiers are read, because "back" takes no "vol" and would
    // otherwise accept it without effect.
    bool back = r.ok && name->text == "back";
    if (back) r.Modifiers({In, After, As});
    else r.Modifiers({{"vol", true}, In, After, As});
    if (!r.ok) return;
    r.action.kind = back ? "ReturnSoundBg" : "PlaySoundBg";
    if (!back) {
        if (!SetSound(r, *name)) return;
        r.SetFromMod("valueFloatTo", r.ModNumber("vol").value_or(1), "vol");
    }
    r.SetTimes();
}

// ---- the camera and the screen ----------------------------------------------------

// "shake 0.3 in 0.5" shakes the world; "shake Boat 0.1 in 0.5" one object.
void Shake(StatementReader& r) {
    r.action.kind = "Shake";
    std::string target = WorldPath;
    Loc targetAt = r.action.at;
    // The object is optional, so the next word is tested before anything is consumed. A misspelt
    // name is not caught here; it is read as the strength and reported as a bad one.
    if (const Token* next = r.Peek(); next && r.FindObject(next->text)) {
        target = r.FindObject(next->text)->path;
        targetAt = next->at;
        r.Take();
    }
    const Token* strength = r.Word("the strength (v or x,y)");
    r.Modifiers({In, {"vibrato", true}, {"randomness", true}, {"loops", true}, Ease, After, As});
    if (!r.ok) return;
    auto v = r.StrengthValue(*strength);
    if (!v) return;
    r.Set("goCamera", target, targetAt);
    r.Set("valueVectorTo", Json3(*v), strength->at);
    r.SetFromMod("vibrato", r.ModInt("vibrato").value_or(50), "vibrato");
    r.SetFromMod("randomness", r.ModInt("randomness").value_or(0), "randomness");
    r.SetFromMod("countLoop", r.ModInt("loops").value_or(1), "loops");
    r.SetTimes();
    // No "Linear" is set beforehand, unlike in the movement verbs, so easeType is missing from the
    // fields unless an ease was given.
    r.SetEase();
}

// The level camera's size: the screen-fitted size plus the value (0 is the
// fitted view again; below 0 is closer).
void Zoom(StatementReader& r) {
    // The value is an offset and may be negative, which is why it is read with Number and not
    // through a check for 0 or more. The effect is recorded on the camera's path, as no world
    // object is named.
    r.action.kind = "ZoomCamera";
    const Token* valueToken = nullptr;
    auto value = r.Number("the zoom (added to the fitted camera size; 0 is the fitted view)", &valueToken);
    r.Modifiers({In, After, As});
    if (!r.ok || !value) return;
    r.Set("currentCamera", CameraPath, r.action.at);
    r.Set("valueFloatTo", *value, valueToken->at);
    r.SetTimes();
    r.Effect(CameraPath, Property::Zoom, {}, *value);
}

void Order(StatementReader& r) {
    r.action.kind = "ChangeOrderLayer";
    auto objects = r.Objects("the objects to reorder");
    const Token* valueToken = nullptr;
    auto order = r.ok ? r.Number("the sorting order", &valueToken) : std::nullopt;
    // "in" is not accepted, and SetTimes is told to leave the duration out: a change of order has
    // no length.
    r.Modifiers({After, As});
    if (!r.ok || !order) return;
    r.SetTargets("goTarget", objects);
    r.Set("valueIntTo", static_cast<int>(*order), valueToken->at);
    r.SetTimes(0, false);
    for (auto* o : objects) r.Effect(o->path, Property::Order, {}, *order);
}

// Takes no target and records no effect; only the times are written. The same holds for KillTweens
// below.
void FadeScreen(StatementReader& r) {
    r.action.kind = "FadeScene";
    r.Modifiers({In, After, As});
    if (r.ok) r.SetTimes();
}

void KillTweens(StatementReader& r) {
    r.action.kind = "KillAll";
    r.Modifiers({In, After, As});
    if (r.ok) r.SetTimes();
}

// "scroll Clouds by 10.8 in 8 forever": an endless background of tiles 10.8 apart.
void Scroll(StatementReader& r) {
    const Token* first = r.Peek();
    auto objects = r.Objects("the group of tiles to scroll");
    if (r.ok && objects.size() != 1) r.Fail(first->at, "scroll takes one group");
    if (r.ok) r.Expect("by", "(the spacing of the tiles)");
    const Token* spacingToken = nullptr;
    auto spacing = r.ok ? r.Number("the spacing of the tiles", &spacingToken) : std::nullopt;
    r.Modifiers({In, {"cycles", true}, {"forever", false}, {"vertical", false}, After, As});
    if (!r.ok || !spacing) return;
    // The kind depends on a modifier, so it can be set only after Modifiers has run.
    r.action.kind = r.Has("vertical") ? "BgLoopY" : "BgLoop";
    r.SetTarget("goCamera", *objects[0]);
    r.Set("valueFloatTo", *spacing, spacingToken->at);
    // "forever" wins over "cycles" and is stored as -1, the value WhyNotLead looks for; with
    // neither word the tiles scroll for one cycle.
    int cycles = r.Has("forever") ? -1 : r.ModInt("cycles").value_or(1);
    r.SetFromMod("valueIntTo", cycles, r.Has("forever") ? "forever" : "cycles");
    r.SetTimes();
}

// stop / rearm another action, named by its "as" label.
void Control(StatementReader& r, const char* kind) {
    r.action.kind = kind;
    const Token* label = r.Word("the label of an action (given with \"as\")");
    r.Modifiers({In, After, As});
    if (!r.ok) return;
    // The label is stored with its location and not checked here, because a single statement
    // cannot know the labels of the others.
    r.action.targetLabel = label->text;
    r.action.targetAt = label->at;
    r.SetTimes();
}

// ---- the escape: any action kind, any field ---------------------------------------

// "key=value": a JSON value, or a bare word taken as a string.
std::optional<OrderedJson> FieldValue(const std::string& text) {
    // "key=" with nothing after it is refused; an empty string has to be written as a pair of JSON
    // quotes.
    if (text.empty()) return std::nullopt;
    // Text that looks like JSON must also parse as JSON. "[1,2" is refused instead of turning into
    // a string, and so is ".5", which counts as a number here but is not valid JSON. A word such
    // as OutSine matches none of these cases and becomes a string.
    if (ParseNumber(text) || text == "true" || text == "false" || text == "null" || text[0] == '[' ||
        text[0] == '{' || text[0] == '"') {
        OrderedJson value = OrderedJson::parse(text, nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    }
    return OrderedJson(text);
}

// Field names are not checked and no effects are recorded, so the author is responsible for both.
// Only the kind must be a known ActionType name.
void Raw(StatementReader& r) {
    const Token* kind = r.Word("an action kind (an ActionType name)");
    if (!r.ok) return;
    bool known = false;
    for (auto& entry : Engine::EnumTraits<ActionType>::entries) known = known || entry.name == kind->text;
    if (!known) return r.Fail(kind->at, "no action kind " + Quote(kind->text) + " (see docs/actions.md)");
    r.action.kind = kind->text;
    while (const Token* next = r.Peek()) {
        std::size_t eq = next->text.find('=');
        // The first word without a key and "=" ends the fields, so they have to come before the
        // modifiers. The word is left for Modifiers, which accepts or reports it.
        if (eq == std::string::npos || eq == 0) break;
        r.Take();
        std::string field = next->text.substr(0, eq);
        // Refused because a value typed here would compete with the one the tool sets itself.
        if (field == "actionType" || field == "CallBackEvent")
            return r.Fail(next->at, Quote(field) + " is the compiler's to set");
        auto value = FieldValue(next->text.substr(eq + 1));
        if (!value) return r.Fail(next->at, "expected field=value with a JSON value or a word, found " +
                                                Quote(next->text));
        Loc valueAt = next->at;
        r.Set(field, *value, valueAt);
    }
    r.Modifiers({In, After, As});
    if (!r.ok) return;
    // The duration is touched only when "in" was given. Otherwise the default 0 would overwrite a
    // timeAction typed as a field; when both are given, "in" wins because it is written last.
    if (r.Has("in")) r.SetTimes();
    else r.SetTimes(0, false);
}

// Built once, on first use, and shared by the lookup, IsVerb and VerbList, so a verb added here is
// known to all three. The key is also the name under which the scope holds the verb's defaults.
// The functions for show, hide, rotate, scale, stop and rearm are small wrappers that fix one
// argument.
const std::map<std::string, Verb>& Verbs() {
    static const std::map<std::string, Verb> verbs{
        {"wait", Wait},
        {"show", [](StatementReader& r) { ShowOrHide(r, true); }},
        {"hide", [](StatementReader& r) { ShowOrHide(r, false); }},
        {"place", Place},
        {"move", Move},
        {"jump", Jump},
        {"rotate", [](StatementReader& r) { ToValue(r, "Rotation", Property::Rotation); }},
        {"scale", [](StatementReader& r) { ToValue(r, "Scale", Property::Scale); }},
        {"fade", Fade},
        {"anim", Anim},
        {"skin", Skin},
        {"speed", Speed},
        {"sound", Sound},
        {"repeat", Repeat},
        {"music", Music},
        {"shake", Shake},
        {"zoom", Zoom},
        {"order", Order},
        {"fadescreen", FadeScreen},
        {"killtweens", KillTweens},
        {"scroll", Scroll},
        {"stop", [](StatementReader& r) { Control(r, "StopAction"); }},
        {"rearm", [](StatementReader& r) { Control(r, "ResetAction"); }},
        {"action", Raw},
    };
    return verbs;
}

}  // namespace

bool IsVerb(const std::string& word) { return Verbs().count(word) != 0; }

// The names come out in alphabetical order because the table is a sorted map, not in the order
// they are written above.
std::string VerbList() {
    std::string list;
    for (auto& [name, verb] : Verbs()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The statement must hold at least the verb. An empty result means that an error has already been
// reported, so the caller need not add one.
std::optional<Action> ReadAction(const std::vector<Token>& statement, const ActionScope& scope,
                                 Diagnostics& diagnostics) {
    auto it = Verbs().find(statement.front().text);
    if (it == Verbs().end()) {
        diagnostics.Error(statement.front().at,
                          "no action or snippet " + Quote(statement.front().text) + "; actions: " + VerbList());
        return std::nullopt;
    }
    StatementReader reader(statement, scope, diagnostics);
    it->second(reader);
    if (!reader.ok) return std::nullopt;
    // Handled here once for all verbs, but the word still has to be in each verb's accepted list
    // to get this far. Without it the label keeps its initial value.
    if (auto* as = reader.Get("as")) reader.action.label = as->value->text;
    return reader.action;
}

// An empty result means the action may lead. The test uses the kind and not the verb, so an action
// written through "action" is held to the same rules.
std::string WhyNotLead(const Action& action) {
    static const std::set<std::string> sounds{"SoundIfExist", "SoundRepeat", "PlaySoundBg", "ReturnSoundBg"};
    if (sounds.count(action.kind))
        return "a sound cannot lead a step: it is cut when its action ends; lead with the action the sound "
               "goes with (or \"wait\") and put the sound beside it with \"+\"";
    if (action.kind == "ChangeOrderLayer") return "\"order\" cannot lead a step: it calls back without waiting";
    // None of the named verbs sets these two kinds, so in this reader they can come only from the
    // word given to "action".
    if (action.kind == "None" || action.kind == "Virbrate")
        return action.kind + " cannot lead a step: it never calls back";
    // A scroll with "forever" stores -1 and is refused; "cycles 3" stores 3 and may lead. A
    // missing field counts as 1, a finite scroll.
    if ((action.kind == "BgLoop" || action.kind == "BgLoopY") && action.fields.value("valueIntTo", 1) < 0)
        return "an endless scroll cannot lead a step: run it beside the step with \"+\"";
    return "";
}

std::optional<double> SoundLength(const std::filesystem::path& resources, const std::string& resourcePath) {
    std::error_code ec;
    std::filesystem::path base = resources / resourcePath;
    // The bare path comes first, so a name written with its extension works; then ".wav" is
    // preferred over ".ogg".
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::filesystem::path file = base;
        // Appends to the file name instead of replacing an extension, so a name such as "Step.1"
        // becomes "Step.1.wav" and keeps its own dot.
        file += extension;
        // The error_code form does not throw for a path that cannot be examined; such a path
        // counts as no file and the next extension is tried.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        Engine::AudioHeader header = Engine::ReadAudioHeader(file);
        // A file whose header cannot be read does not end the search. No value comes back only
        // when none of the three candidates gives a length.
        if (header.Ok()) return header.seconds;
    }
    return std::nullopt;
}

}  // namespace Brindlo::Story
