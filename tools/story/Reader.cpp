/*
 * Reads a level script and the files it uses into a Level, or reports faults and returns nothing.
 * Top-level sections are read in file order, filling the world, the stages and the tables of
 * places, defaults and snippets; a clip's lines are put aside with a way to reach its slot. Once
 * the objects are indexed, those lines are expanded from snippets and read as actions against the
 * tables. Completeness checks follow, then the scene pass if no fault was found. The waiting clips
 * and the object index point into the reader's own storage, which must stay put until reading
 * ends.
 */
#include "tools/story/Reader.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "tools/story/Actions.h"
#include "tools/story/Scene.h"

namespace Brindlo::Story {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// `upper` picks the case of the first letter: objects and options start with a capital, places,
// snippets and stage labels with a small letter. "Tile_1" passes with `upper` and "tile1" without.
// The empty word is refused before word[0] is looked at.
bool IsName(const std::string& word, bool upper) {
    if (word.empty()) return false;
    if (upper ? !(word[0] >= 'A' && word[0] <= 'Z') : !(word[0] >= 'a' && word[0] <= 'z')) return false;
    // isalnum is undefined for negative values, and a char outside ASCII may be negative, hence
    // the cast to unsigned char.
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The whole text has to be the number: "3" gives 3, while "3px" stops at the "p" and gives
// nothing, as does the empty text. Callers lean on this to try a single number first and fall back
// to another form.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

// Two or three numbers between commas; a missing third stays 0, so "-6.5,-3" gives {-6.5, -3, 0}.
// "5" has too few parts, and "1,2,3,4" fails at the fourth, before it could be written past the
// array.
std::optional<Vec3> Vector(const std::string& text) {
    Vec3 v{0, 0, 0};
    std::stringstream parts(text);
    std::string part;
    std::size_t n = 0;
    while (std::getline(parts, part, ',')) {
        auto value = Number(part);
        if (!value || n == 3) return std::nullopt;
        v[n++] = *value;
    }
    // getline yields no empty part after a trailing comma, so "1,2," would count as two good
    // numbers without the look at the last character. The count is tested first, which keeps
    // back() away from an empty text.
    if (n < 2 || text.back() == ',') return std::nullopt;
    return v;
}

// A snippet: a name, a pattern of words and $parameters, and the lines it stands for.
struct Snippet {
    std::string name;
    // The words after the snippet's name. One that starts with "$" takes whatever word the call
    // has there; another must stand in the call as it is.
    std::vector<Token> pattern;
    std::vector<Line> body;
    Loc at;
};

// One line after snippets are expanded.
struct Statement {
    bool joins = false;
    std::vector<Token> tokens;
    Loc at;  // the line's start: its "+" when it joins
};

// Stops a snippet that calls itself, directly or through others, from recursing without end. Calls
// at depths 0 to 15 are expanded; one at depth 16 is an error.
constexpr int MaxSnippetDepth = 16;

// Meant for one Read: the tables fill up as it goes and the result is moved out at the end, so a
// second script needs a new reader.
class LevelReader {
public:
    LevelReader(const fs::path& resources, Diagnostics& diagnostics)
        : resources_(resources), diagnostics_(diagnostics) {}

    std::optional<ReadLevel> Read(const fs::path& script, const std::string& shownPath) {
        const SourceFile* file = Load(script, shownPath, Loc{});
        if (!file) return std::nullopt;
        // "Level1.story" gives the name "Level1" and the art folder "Art/Level1"; an "art" line
        // replaces the folder later.
        result_.level.name = script.stem().string();
        result_.level.art = "Art/" + result_.level.name;
        // Errors about a section that is absent have no line of their own, so Finish points them
        // at the first character of the file.
        result_.level.at = {file, 1, 1};
        dir_ = script.parent_path();
        shownDir_ = fs::path(shownPath).parent_path();
        // A "use" line adds to lines_ while this loop runs. The loop is not disturbed, because
        // each file's vector sits behind its own pointer and stays where it is.
        for (const Line& line : Keep(ReadLines(*file, diagnostics_))) TopLevel(line, true);
        // The index keeps pointers to elements of cast and props, so it is built after the last
        // object is in: a vector that grows moves its elements.
        IndexObjects();
        // Clips last: they name objects, places and snippets wherever those stand.
        for (auto& [line, clip] : pendingClips_) ReadClipBody(*line, clip());
        Finish();
        // The scene pass gets a level whose clips were read without error and whose stages have
        // their intro and right option. It can report faults too, so the diagnostics are asked
        // again before the level is handed out.
        if (!diagnostics_.Any()) FollowScene(result_.level, Scope(), diagnostics_);
        if (diagnostics_.Any()) return std::nullopt;
        // A member is not moved by a plain return, and the files are held by unique_ptr, which
        // cannot be copied. The move leaves each SourceFile at its address, so the Locs that point
        // to them stay good.
        return std::move(result_);
    }

private:
    // ---- files -------------------------------------------------------------------

    const SourceFile* Load(const fs::path& path, const std::string& shownPath, const Loc& from) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        // Stored even when the file could not be read, since the error for the script itself needs
        // a SourceFile to point to. Each one is allocated apart, so Locs survive the growth of the
        // list.
        result_.files.push_back(std::make_unique<SourceFile>(SourceFile{shownPath, text.str()}));
        if (in) return result_.files.back().get();
        if (from.file) diagnostics_.Error(from, "cannot read " + Quote(shownPath));
        else diagnostics_.Error(Loc{result_.files.back().get(), 0, 0}, "cannot read the script");
        return nullptr;
    }

    // Lines live as long as the reader: clips are read from them at the end.
    const std::vector<Line>& Keep(std::vector<Line> lines) {
        lines_.push_back(std::make_unique<std::vector<Line>>(std::move(lines)));
        return *lines_.back();
    }

    void Use(const Line& line) {
        if (line.tokens.size() != 2) return Error(line.at, "expected: use NAME (a .story file beside this one)");
        const std::string& name = line.tokens[1].text;
        if (!used_.insert(name).second) return;  // each file once, so two files may use each other
        fs::path path = dir_ / (name + ".story");
        // generic_string writes forward slashes on Windows too, so the messages show the same path
        // everywhere.
        std::string shown = (shownDir_ / (name + ".story")).generic_string();
        const SourceFile* file = Load(path, shown, line.tokens[1].at);
        if (!file) return;
        // The used file's sections are read at once, as if they stood in place of the "use" line.
        // Its default words therefore come before those the using file gives further down.
        for (const Line& l : Keep(ReadLines(*file, diagnostics_))) TopLevel(l, false);
    }

    // ---- top level ---------------------------------------------------------------

    void TopLevel(const Line& line, bool levelFile) {
        const std::string& word = line.tokens[0].text;
        if (line.joins) return Error(line.at, "a \"+\" line belongs in a clip, under a step");
        if (word == "use") return Use(line);
        if (word == "defaults") return Defaults(line);
        if (word == "snippet") return ReadSnippet(line);
        // The sections above this check may stand in any file; those below it need the level's own
        // script, so a used file cannot add objects, places or stages.
        if (!levelFile)
            return Error(line.at, Quote(word) + " belongs in a level's script; a used file holds only use, "
                                                "defaults and snippet");
        if (word == "art") return Art(line);
        if (word == "save") return Save(line, result_.level.saveHim);
        if (word == "marks") return Marks(line);
        if (word == "cast") return ReadObjects(line, true);
        if (word == "props") return ReadObjects(line, false);
        if (word == "places") return Places(line);
        if (word == "story" || word == "level") return StoryClip(line);
        if (word == "stage") return ReadStage(line);
        Error(line.at, "expected a section (use, art, save, marks, defaults, snippet, cast, props, places, "
                       "story intro, story action, level intro, stage), found " + Quote(word));
    }

    void NoBlock(const Line& line) {
        // One error at the block's first line, however many lines it has. Callers carry on, since
        // the line itself may still be good.
        if (!line.block.empty()) Error(line.block.front().at, "this line takes no indented block");
    }

    void Art(const Line& line) {
        NoBlock(line);
        if (line.tokens.size() != 2) return Error(line.at, "expected: art FOLDER (for example Art/Level1)");
        result_.level.art = line.tokens[1].text;
    }

    // "save her" / "save him": who the story saves (the fail popup's button says so).
    void Save(const Line& line, bool& saveHim) {
        NoBlock(line);
        if (line.tokens.size() != 2 || (line.tokens[1].text != "her" && line.tokens[1].text != "him"))
            return Error(line.tokens.size() > 1 ? line.tokens[1].at : line.at, "expected: save her, or save him");
        saveHim = line.tokens[1].text == "him";
    }

    void Marks(const Line& line) {
        NoBlock(line);
        // "3" passes; "2.5" does not, because the cast to int gives 2; "0" is too small. More or
        // fewer than two words count as no number.
        auto n = line.tokens.size() == 2 ? Number(line.tokens[1].text) : std::nullopt;
        if (!n || *n < 1 || *n != static_cast<int>(*n))
            return Error(line.at, "expected: marks N (how many stage marks the progress bar shows)");
        result_.level.marks = static_cast<int>(*n);
    }

    void Defaults(const Line& line) {
        if (line.tokens.size() != 1) return Error(line.tokens[1].at, "\"defaults\" takes a block of lines: VERB words");
        for (const Line& entry : line.block) {
            NoBlock(entry);
            const std::string& verb = entry.tokens[0].text;
            if (!IsVerb(verb)) {
                Error(entry.at, "no action " + Quote(verb) + " to give defaults to; actions: " + VerbList());
                continue;
            }
            // Several lines for one verb add up in reading order instead of replacing each other.
            // The list holds the words after the verb, not the verb.
            auto& list = defaults_[verb];
            list.insert(list.end(), entry.tokens.begin() + 1, entry.tokens.end());
        }
    }

    void ReadSnippet(const Line& line) {
        if (line.tokens.size() < 2 || !IsName(line.tokens[1].text, false))
            return Error(line.tokens.size() > 1 ? line.tokens[1].at : line.at,
                         "expected: snippet NAME words... ($parameters), with the snippet's lines below");
        const std::string& name = line.tokens[1].text;
        // Expand looks for a snippet before a line is read as an action, so a snippet with an
        // action's name would hide that action in every clip.
        if (IsVerb(name)) return Error(line.tokens[1].at, Quote(name) + " is an action; a snippet needs its own name");
        if (line.block.empty()) return Error(line.at, "the snippet " + Quote(name) + " has no lines");
        if (snippets_.count(name)) return Error(line.tokens[1].at, "a second snippet " + Quote(name));
        // The pattern leaves out the word "snippet" and the name. The body is stored as it stands
        // and not checked here: a wrong action in it shows when a clip calls the snippet.
        Snippet snippet{name, {line.tokens.begin() + 2, line.tokens.end()}, line.block, line.at};
        // Arguments are kept in a map by parameter name, so a pattern such as "$who to $who" could
        // hold one of its two words and is refused.
        std::set<std::string> params;
        for (const Token& t : snippet.pattern)
            if (t.text.starts_with("$") && !params.insert(t.text).second)
                return Error(t.at, "the parameter " + t.text + " is named twice");
        snippets_[name] = std::move(snippet);
    }

    // ---- the world ---------------------------------------------------------------

    void ReadObjects(const Line& line, bool characters) {
        if (line.tokens.size() != 1) return Error(line.tokens[1].at, "\"" + line.tokens[0].text + "\" takes a block");
        auto& list = characters ? result_.level.cast : result_.level.props;
        for (const Line& entry : line.block) {
            // An object with a fault is left out, already reported, and the next line is still
            // read.
            if (auto object = ReadObject(entry, characters, "World")) list.push_back(std::move(*object));
        }
    }

    // Name [rig] [words...]: "Hero hero skin Zeraz at -6.5,-3 order 20".
    std::optional<WorldObject> ReadObject(const Line& line, bool character, const std::string& parent) {
        const auto& t = line.tokens;
        if (!IsName(t[0].text, true)) {
            Error(t[0].at, "expected an object's name (a capital letter, then letters and digits), found " +
                               Quote(t[0].text));
            return std::nullopt;
        }
        WorldObject o;
        o.name = t[0].text;
        o.path = parent + "/" + o.name;
        o.at = t[0].at;
        o.character = character;
        // Without an "order" word characters get 20 and props 10.
        o.order = character ? 20 : 10;
        std::size_t i = 1;
        if (character) {
            if (t.size() < 2) {
                Error(line.at, "expected: Name RIG [skin S] [anim A] [at x,y] ... (RIG: a file of Skeletons/)");
                return std::nullopt;
            }
            // "hero" becomes "Skeletons/hero"; a rig with a slash in it is taken as a full path
            // and left alone.
            o.rig = t[1].text.find('/') == std::string::npos ? "Skeletons/" + t[1].text : t[1].text;
            i = 2;
        } else {
            // A prop without a "sprite" word shows the picture with its own name in small letters,
            // "Cloud" giving "cloud". The word "sprite" replaces this, and "group" empties it.
            o.sprite = o.name;
            for (char& c : o.sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Holds the words, not their values: a value is taken together with its word, so a skin
        // called "hidden" is not mistaken for the flag.
        std::set<std::string> seen;
        while (i < t.size()) {
            const Token& word = t[i++];
            if (!seen.insert(word.text).second) {
                Error(word.at, Quote(word.text) + " is given twice");
                return std::nullopt;
            }
            if (word.text == "hidden") {
                o.hidden = true;
                continue;
            }
            if (!character && word.text == "group") {
                o.sprite.clear();
                continue;
            }
            if (!character && word.text == "flip") {
                o.flip = true;
                continue;
            }
            static const std::set<std::string> characterWords{"skin", "anim", "at", "scale", "turn", "order"};
            static const std::set<std::string> propWords{"sprite", "at", "scale", "turn", "order", "tag", "layer"};
            const auto& words = character ? characterWords : propWords;
            if (!words.count(word.text)) {
                Error(word.at, Quote(word.text) + " is not a word of " + (character ? "a character" : "a prop") +
                                   "; expected one of: " +
                                   (character ? "skin, anim, at, scale, turn, order, hidden"
                                              : "sprite, group, at, scale, turn, order, hidden, flip, tag, layer"));
                return std::nullopt;
            }
            if (i >= t.size()) {
                Error(word.at, "expected a value after " + Quote(word.text));
                return std::nullopt;
            }
            const Token& value = t[i++];
            if (!ObjectWord(o, word.text, value)) return std::nullopt;
        }
        // Components may hang on characters and props alike, but nested objects belong to props
        // and are read as props, with this object's path as their parent. A bad child is dropped
        // without losing the object.
        for (const Line& child : line.block) {
            if (child.tokens[0].text == "component") {
                if (auto c = ReadComponent(child)) o.components.push_back(std::move(*c));
            } else if (character) {
                Error(child.at, "a character holds only components (component TYPE field=value ...)");
            } else if (auto inner = ReadObject(child, false, o.path)) {
                o.children.push_back(std::move(*inner));
            }
        }
        return o;
    }

    // Returns false once the fault is reported, and the caller then gives up the object. The
    // has... flags tell a value that was written from a default that happens to equal it.
    bool ObjectWord(WorldObject& o, const std::string& word, const Token& value) {
        if (word == "skin") o.skin = value.text;
        else if (word == "anim") o.anim = value.text;
        else if (word == "tag") o.tag = value.text;
        else if (word == "layer") o.layer = value.text;
        else if (word == "sprite") o.sprite = value.text;
        else if (word == "order") {
            auto n = Number(value.text);
            if (!n || *n != static_cast<int>(*n)) return Fail(value.at, "expected a whole number, found " + Quote(value.text));
            o.order = static_cast<int>(*n);
        } else if (word == "at") {
            auto v = Vector(value.text);
            if (!v) return Fail(value.at, "expected x,y, found " + Quote(value.text));
            o.position = *v;
            o.hasPosition = true;
        } else if (word == "scale") {
            auto n = Number(value.text);
            // A single number scales x and y alike and leaves z at 1: "2" gives {2, 2, 1}.
            auto v = n ? Vec3{*n, *n, 1} : Vector(value.text);
            if (!v) return Fail(value.at, "expected a scale (s or x,y), found " + Quote(value.text));
            // Vector leaves a missing z at 0, which would flatten the object. With a single comma
            // the first and the last one are the same, so "2,3" becomes {2, 3, 1}, while "2,3,4"
            // keeps its 4.
            if (!n && value.text.find(',') == value.text.rfind(',')) (*v)[2] = 1;
            o.scale = *v;
            o.hasScale = true;
        } else if (word == "turn") {
            auto n = Number(value.text);
            // A single angle turns about z, as a flat picture needs: "90" gives {0, 0, 90}. Two or
            // three numbers are taken as x, y and z.
            auto v = n ? Vec3{0, 0, *n} : Vector(value.text);
            if (!v) return Fail(value.at, "expected an angle in degrees, found " + Quote(value.text));
            o.rotation = *v;
            o.hasRotation = true;
        }
        return true;
    }

    // "component TYPE field=value ...": any component, written as it stands.
    std::optional<RawComponent> ReadComponent(const Line& line) {
        NoBlock(line);
        if (line.tokens.size() < 2) {
            Error(line.at, "expected: component TYPE field=value ...");
            return std::nullopt;
        }
        RawComponent c;
        c.type = line.tokens[1].text;
        c.at = line.tokens[1].at;
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& t = line.tokens[i];
            // The first "=" splits the word, so "text=a=b" gives the field "text" the value "a=b".
            // A word that starts with "=" has no field name and is refused.
            std::size_t eq = t.text.find('=');
            if (eq == std::string::npos || eq == 0) {
                Error(t.at, "expected field=value, found " + Quote(t.text));
                return std::nullopt;
            }
            std::string field = t.text.substr(0, eq), text = t.text.substr(eq + 1);
            OrderedJson value;
            // What looks like JSON has to parse as JSON; anything else becomes a string. "5" is a
            // number and "idle" a string, but "007" reads as a number here, is not valid JSON and
            // ends in the error below.
            if (Number(text) || text == "true" || text == "false" || text == "null" ||
                (!text.empty() && (text[0] == '[' || text[0] == '{' || text[0] == '"')))
                value = OrderedJson::parse(text, nullptr, false);
            else value = text;
            // With exceptions switched off, parse marks bad JSON as discarded instead of throwing.
            // An empty value, as in "field=", is refused as well.
            if (value.is_discarded() || text.empty()) {
                Error(t.at, "the value of " + Quote(field) + " is not JSON nor a word: " + Quote(text));
                return std::nullopt;
            }
            c.fields[field] = value;
            c.fieldAt[field] = t.at;
        }
        return c;
    }

    void Places(const Line& line) {
        if (line.tokens.size() != 1) return Error(line.tokens[1].at, "\"places\" takes a block of lines: name x,y");
        for (const Line& entry : line.block) {
            NoBlock(entry);
            if (entry.tokens.size() != 2 || !IsName(entry.tokens[0].text, false)) {
                Error(entry.at, "expected: name x,y (a place's name starts with a small letter)");
                continue;
            }
            auto v = Vector(entry.tokens[1].text);
            if (!v) {
                Error(entry.tokens[1].at, "expected x,y, found " + Quote(entry.tokens[1].text));
                continue;
            }
            // emplace keeps the first place of that name and tells by its second result that the
            // name was taken.
            if (!places_.emplace(entry.tokens[0].text, *v).second)
                Error(entry.at, "a second place " + Quote(entry.tokens[0].text));
        }
    }

    // Every object by its path below World, for statements to name.
    void IndexObjects() {
        std::set<std::string> names;
        // A lambda cannot name itself, so it is handed to itself as `self` to go down into the
        // children.
        auto add = [&](auto&& self, const WorldObject& o, const std::string& prefix) -> void {
            // The key is the object's path without "World/": Tile1 in the group Clouds is
            // "Clouds/Tile1". Two groups may thus each hold a Tile1, but a character and a prop at
            // the top cannot share a name.
            std::string key = prefix.empty() ? o.name : prefix + "/" + o.name;
            if (!objects_.emplace(key, &o).second) Error(o.at, "a second object " + Quote(key));
            for (const WorldObject& child : o.children) self(self, child, key);
        };
        for (const WorldObject& o : result_.level.cast) add(add, o, "");
        for (const WorldObject& o : result_.level.props) add(add, o, "");
        if (objects_.count("World")) Error(objects_["World"]->at, "\"World\" is the name of the whole world");
    }

    // ---- clips -------------------------------------------------------------------

    bool NewClip(std::optional<Clip>& slot, ClipKind kind, const std::string& name, const Line& line) {
        // The first clip keeps the slot; the second is reported and its steps are not read.
        if (slot) {
            Error(line.at, "a second " + line.tokens[0].text + (line.tokens.size() > 1 ? " " + line.tokens[1].text : ""));
            return false;
        }
        slot = Clip{};
        slot->kind = kind;
        slot->name = name;
        slot->at = line.at;
        return true;
    }

    void StoryClip(const Line& line) {
        // Anything but two words leaves this empty, which matches none of the three names and ends
        // in the error below.
        const std::string which = line.tokens.size() == 2 ? line.tokens[0].text + " " + line.tokens[1].text : "";
        Level& level = result_.level;
        std::optional<Clip>* slot = nullptr;
        // When NewClip refuses a second clip, the chain falls through: the other names do not
        // match, the last test is false as the name is known, and slot stays null, so no clip is
        // queued.
        if (which == "story intro" && NewClip(level.storyIntro, ClipKind::StoryIntro, "StoryIntro", line))
            slot = &level.storyIntro;
        else if (which == "story action" && NewClip(level.storyAction, ClipKind::StoryAction, "StoryAction", line))
            slot = &level.storyAction;
        else if (which == "level intro" && NewClip(level.levelIntro, ClipKind::LevelIntro, "LevelIntro", line))
            slot = &level.levelIntro;
        else if (which != "story intro" && which != "story action" && which != "level intro")
            return Error(line.at, "expected: story intro, story action or level intro");
        // The slot is a member of the level inside this reader, so its address holds until the
        // clip is read.
        if (slot) pendingClips_.push_back({&line, [slot]() -> Clip& { return **slot; }});
    }

    void ReadStage(const Line& line) {
        Stage stage;
        stage.at = line.at;
        if (line.tokens.size() > 2) return Error(line.tokens[2].at, "expected: stage [label]");
        if (line.tokens.size() == 2) {
            stage.label = line.tokens[1].text;
            if (!IsName(stage.label, false))
                return Error(line.tokens[1].at, "a stage's label starts with a small letter: " + Quote(stage.label));
        }
        // Added before its parts are read, because the waiting clips find their stage by index.
        result_.level.stages.push_back(std::move(stage));
        const std::size_t k = result_.level.stages.size() - 1;
        // Good until the next stage is added, which may move the stages. It serves this loop,
        // while the queued functions keep the index k instead.
        Stage& s = result_.level.stages.back();
        for (const Line& part : line.block) {
            const std::string& word = part.tokens[0].text;
            if (word == "intro") {
                if (part.tokens.size() != 1) Error(part.tokens[1].at, "\"intro\" takes only its block");
                if (NewClip(s.intro, ClipKind::StageIntro, "Intro", part))
                    pendingClips_.push_back({&part, [this, k]() -> Clip& { return *result_.level.stages[k].intro; }});
            } else if (word == "pass" || word == "fail") {
                ReadOption(part, s, k, word == "pass");
            } else {
                Error(part.at, "expected intro, pass NAME or fail NAME in a stage, found " + Quote(word));
            }
        }
    }

    // pass Plank [picture opt_plank] [next 3] [fade] [save him|her]
    void ReadOption(const Line& line, Stage& stage, std::size_t k, bool pass) {
        const auto& t = line.tokens;
        // "Intro" is the object name of the stage's intro clip, so an option may not take it.
        if (t.size() < 2 || !IsName(t[1].text, true) || t[1].text == "Intro")
            return Error(t.size() > 1 ? t[1].at : line.at,
                         "expected the option's name (a capital letter, then letters and digits; not Intro)");
        // Names have to differ within one stage; another stage may use the same one.
        for (const Clip& other : stage.options)
            if (other.name == t[1].text) return Error(t[1].at, "a second option " + Quote(t[1].text) + " in this stage");
        Clip clip;
        clip.kind = pass ? ClipKind::Pass : ClipKind::Fail;
        clip.name = t[1].text;
        clip.at = t[1].at;
        std::string lower = clip.name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Plank gets the picture "opt_plank" unless a "picture" word names another. Until then, a
        // complaint about the picture points at the option's name.
        clip.picture = "opt_" + lower;
        clip.pictureAt = t[1].at;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string& word = t[i].text;
            // "next" and "fade" belong to a right option. In a fail they match nothing and are
            // reported as unknown words.
            bool valued = word == "picture" || word == "save" || (pass && word == "next");
            if (pass && word == "fade") {
                clip.fadeNext = true;
                continue;
            }
            if (!valued)
                return Error(t[i].at, Quote(word) + " is not a word of an option; expected one of: picture, save" +
                                          std::string(pass ? ", next, fade" : ""));
            if (i + 1 >= t.size()) return Error(t[i].at, "expected a value after " + Quote(word));
            const Token& value = t[++i];
            if (word == "picture") {
                clip.picture = value.text;
                clip.pictureAt = value.at;
            } else if (word == "next") {
                clip.next = value.text;
                clip.nextAt = value.at;
            } else if (value.text == "her" || value.text == "him") {
                clip.saveHim = value.text == "him";
            } else {
                return Error(value.at, "expected: save her, or save him");
            }
        }
        stage.options.push_back(std::move(clip));
        // Kept as an index for the same reason as the stage: both vectors may still grow before
        // the clip is read.
        const std::size_t option = stage.options.size() - 1;
        pendingClips_.push_back(
            {&line, [this, k, option]() -> Clip& { return result_.level.stages[k].options[option]; }});
    }

    // Steps: a line starts a step and leads it; "+" lines run beside that lead.
    void ReadClipBody(const Line& line, Clip& clip) {
        if (line.block.empty()) return Error(line.at, "the clip has no steps");
        // Snippets are expanded for the whole clip first, so the loop below sees plain statements
        // and a step may begin inside a snippet and go on with "+" lines after the call.
        std::vector<Statement> statements;
        for (const Line& l : line.block) Expand(l, statements, 0);
        bool leadFailed = false;  // its "+" lines then have nothing to say
        for (const Statement& s : statements) {
            if (s.joins && leadFailed) continue;
            const Token& verb = s.tokens.front();
            if (verb.text == "reset") {
                if (clip.kind != ClipKind::StageIntro)
                    Error(verb.at, "\"reset\" puts the scene back at the start of a stage intro; this is not one");
                else if (s.joins || !clip.steps.empty())
                    Error(verb.at, "\"reset\" leads the first step of the intro");
                else if (s.tokens.size() > 1)
                    Error(s.tokens[1].at, "\"reset\" takes no words: it puts back what the level's clips change");
                // Marked even after one of the errors above, so the check at the end does not also
                // complain that the intro lacks a "reset".
                clip.reset = true;
                clip.resetAt = verb.at;
                // The step starts without actions of its own; the scene pass fills in what puts
                // the scene back. It has to exist already, so that "+" lines after "reset" join
                // it.
                clip.steps.emplace_back();
                leadFailed = false;
                continue;
            }
            auto action = ReadAction(s.tokens, Scope(), diagnostics_);
            // A "+" line that fails leaves this alone: its neighbours still have a lead to run
            // beside.
            if (!s.joins) leadFailed = !action;
            if (!action) continue;
            if (s.joins) {
                if (clip.steps.empty()) {
                    Error(s.at, "a \"+\" line runs beside a step: there is no step above it");
                    continue;
                }
                clip.steps.back().actions.push_back(std::move(*action));
                continue;
            }
            // An action may be well written and still unfit to lead a step. It then counts as a
            // failed lead, and its "+" lines are skipped instead of joining the step before.
            if (std::string why = WhyNotLead(*action); !why.empty()) {
                Error(verb.at, why);
                leadFailed = true;
                continue;
            }
            clip.steps.push_back(Step{{std::move(*action)}});
        }
        // A continue after a fail and a restart both replay the intro: the scene they
        // find is whatever the fail or the last play left.
        if (clip.kind == ClipKind::StageIntro && !clip.reset && !statements.empty())
            Error(statements.front().at, "a stage intro starts with \"reset\", which puts back what the level's "
                                         "clips change (a continue or a restart replays the intro)");
    }

    // Called after IndexObjects, when the objects, places and defaults are complete, so a clip may
    // name things that stand further down in the script.
    ActionScope Scope() const { return ActionScope{objects_, places_, defaults_, resources_}; }

    // A snippet call becomes the snippet's lines with the parameters replaced by the
    // call's words; words after the pattern go to the snippet's first line.
    void Expand(const Line& line, std::vector<Statement>& out, int depth) {
        NoBlock(line);
        const Token& first = line.tokens.front();
        auto it = snippets_.find(first.text);
        if (it == snippets_.end()) {
            out.push_back({line.joins, line.tokens, line.at});
            return;
        }
        const Snippet& snippet = it->second;
        // Tested before the arguments are matched and before PushCall, so returning here leaves
        // the call stack of the diagnostics as it was.
        if (depth >= MaxSnippetDepth)
            return Error(first.at, "snippets call each other too deep (does " + Quote(snippet.name) + " call itself?)");
        std::map<std::string, Token> args;
        std::size_t i = 1;
        for (const Token& p : snippet.pattern) {
            if (i >= line.tokens.size()) {
                // Points to where the absent word would go, one blank after the last one: a last
                // word of 4 letters at column 5 gives 5 + 4 + 1 = 10.
                Loc end = line.tokens.back().at;
                end.column += static_cast<int>(line.tokens.back().text.size()) + 1;
                return Error(end, "expected " + (p.text.starts_with("$") ? p.text.substr(1) : Quote(p.text)) +
                                      " here: the snippet reads " + Pattern(snippet) + " (" + Where(snippet.at) + ")");
            }
            const Token& arg = line.tokens[i++];
            if (p.text.starts_with("$")) args[p.text] = arg;
            else if (arg.text != p.text)
                return Error(arg.at, "expected " + Quote(p.text) + ", found " + Quote(arg.text) +
                                         ": the snippet reads " + Pattern(snippet) + " (" + Where(snippet.at) + ")");
        }
        // With the pattern "$who" and the call "wave Hero slow", "Hero" fills the parameter and
        // "slow" is left over for the first line.
        std::vector<Token> extra(line.tokens.begin() + static_cast<std::ptrdiff_t>(i), line.tokens.end());
        // Errors up to PopCall are reported as coming from this call. There is no return between
        // the two, and one added there would leave the call on the stack.
        diagnostics_.PushCall(first.at, snippet.name);
        std::vector<Statement> body;
        for (std::size_t k = 0; k < snippet.body.size(); ++k) {
            // A copy, since the snippet may be called again with other words.
            Line copy = snippet.body[k];
            for (Token& t : copy.tokens) {
                if (!t.text.starts_with("$")) continue;
                auto arg = args.find(t.text);
                if (arg == args.end()) {
                    Error(t.at, "the snippet has no parameter " + t.text + " (" + Pattern(snippet) + ")");
                    continue;
                }
                // The whole token is replaced, place included, so a fault in the argument is shown
                // at the call, where it was written.
                t = arg->second;
            }
            // Added after the parameters are replaced, so the call's own words are not searched
            // for "$". If the first line calls another snippet, they travel on to that one.
            if (k == 0) copy.tokens.insert(copy.tokens.end(), extra.begin(), extra.end());
            Expand(copy, body, depth + 1);
        }
        diagnostics_.PopCall();
        if (body.empty()) return;
        // The call's own "+" decides how its first line runs.
        body.front().joins = line.joins;
        // With the call's place, an error about a "+" without a step points at the call and not
        // into the snippet.
        body.front().at = line.at;
        // A later line without "+" would begin a new step, which cannot run beside the step above
        // the call. The body is fully expanded by now, so steps from inner snippets count too.
        if (line.joins)
            for (std::size_t k = 1; k < body.size(); ++k)
                if (!body[k].joins)
                    return Error(line.at, "the snippet " + Quote(snippet.name) +
                                               " has several steps: it cannot run beside a step with \"+\"");
        out.insert(out.end(), body.begin(), body.end());
    }

    // The call's form for messages, in quotes: a snippet "wave" with the pattern "$who" gives
    // "wave $who".
    static std::string Pattern(const Snippet& s) {
        std::string text = "\"" + s.name;
        for (const Token& t : s.pattern) text += " " + t.text;
        return text + "\"";
    }

    // ---- after reading -------------------------------------------------------------

    void Finish() {
        // Each check reports and goes on, so a half-written level gets the list of what it lacks
        // in one run.
        Level& level = result_.level;
        if (!level.storyIntro) Error(level.at, "the level has no \"story intro\"");
        if (!level.storyAction) Error(level.at, "the level has no \"story action\"");
        if (!level.levelIntro) Error(level.at, "the level has no \"level intro\"");
        if (level.stages.empty()) Error(level.at, "the level has no stage");
        if (level.cast.empty()) Error(level.at, "the level has no cast");
        for (std::size_t k = 0; k < level.stages.size(); ++k) {
            const Stage& stage = level.stages[k];
            std::string which = "stage " + std::to_string(k + 1);
            if (!stage.intro) Error(stage.at, which + " has no intro: its options would never appear");
            int passes = 0;
            // Counting to exactly 2 reports the second right option and stays silent on a third. A
            // fail option does not reach the count.
            for (const Clip& option : stage.options)
                if (option.kind == ClipKind::Pass && ++passes == 2)
                    Error(option.at, which + " has a second right option (pass): a stage has exactly one");
            if (stage.options.empty()) Error(stage.at, which + " has no options");
            else if (passes == 0) Error(stage.at, which + " has no right option (pass)");
        }
    }

    void Error(const Loc& at, const std::string& message) { diagnostics_.Error(at, message); }
    // Lets a caller report and give up in one return statement.
    bool Fail(const Loc& at, const std::string& message) {
        Error(at, message);
        return false;
    }

    fs::path resources_;
    Diagnostics& diagnostics_;
    ReadLevel result_;
    fs::path dir_, shownDir_;
    // Names as written in "use" lines, without folder or extension.
    std::set<std::string> used_;
    std::map<std::string, std::vector<Token>> defaults_;
    std::map<std::string, Snippet> snippets_;
    std::map<std::string, Vec3> places_;
    // Points into the level's cast and props, by path below World; good as long as those lists do
    // not change.
    std::map<std::string, const WorldObject*> objects_;
    std::vector<std::unique_ptr<std::vector<Line>>> lines_;
    // The line to read and a function that finds its clip at that moment, as a stored Clip
    // reference could be left dangling when stages or options are added.
    std::vector<std::pair<const Line*, std::function<Clip&()>>> pendingClips_;
};

}  // namespace

std::optional<ReadLevel> ReadLevelScript(const fs::path& script, const std::string& shownPath,
                                         const fs::path& resources, Diagnostics& diagnostics) {
    return LevelReader(resources, diagnostics).Read(script, shownPath);
}

// Tells a level's script from a file meant for "use", which may hold no stage. The word has to
// start the line and end there or at a blank, so "stages" or an indented "stage" does not count;
// "\r" covers Windows line ends. A file that cannot be opened gives no lines, hence false.
bool IsLevelScript(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("stage") && (line.size() == 5 || line[5] == ' ' || line[5] == '\r')) return true;
    return false;
}

}  // namespace Brindlo::Story
