// The music: each song as its phrases, grooves, sections and form. Steps are
// eighths (drums: sixteenths); see Score.h for the notation.
#include "Catalogue.h"

namespace Sound {
namespace {

using I = Instrument;
using D = Drum;

// A drum break into the next section, shared by the songs in four.
Groove Fill() {
    // Each line is 16 sixteenths, one bar of four beats, so a bar of three has no room for this
    // groove. The hats stop after step 7, the high tom takes steps 9 and 11 and the low tom 13 and
    // 15, while the snare thickens over the last four steps to an accent on 16, just before the
    // next downbeat.
    return {{{D::Kick, "X.......x......."}, {D::Snare, "....x.....o.xoxX"}, {D::TomHigh, "........x.x....."},
             {D::TomLow, "............x.x."}, {D::HatClosed, "x.o.x.o........."}}};
}

// The form runs 8 + 8 + 8 + 4 + 8 = 36 bars. At 4 * 60 / 124, about 1.94 s a bar, one pass takes
// roughly 69.7 s. Changing the tempo, a section's length or the form changes the loop length with
// it.
Song Adventure() {
    Song s;
    s.name = "Adventure";
    s.about = "A minor, 124 bpm: on the way, brave and a little mysterious (kalimba, guitar, strings, horn)";
    s.bpm = 124;
    // Every song here has its own seed; the room, wet level and low-pass are left at the defaults
    // of Song.
    s.seed = 23;
    // Each phrase holds four bars of eight steps, so two of them cover an eight-bar section. The
    // a-phrases pair up by position: a1 and a3 follow the first four chords of the verse, a2 and
    // a4 the last four. That is why A3 can join a1 to a4. The G#5 in the last bar of a2, a4 and b2
    // is the third of the E7 sounding there and would clash with a G chord.
    s.phrases = {
        {"a1", "A4 - C5 E5 A5 - G5 E5 | F5 - - E5 D5 - C5 - | E5 - G5 - C6 - B5 G5 | D5 - - - - - . ."},
        {"a2", "A4 - C5 E5 A5 - B5 C6 | A5 - - G5 F5 - A5 - | G5 - F5 E5 D5 - E5 F5 | E5 - - - G#5 - - -"},
        {"a3", "E5 A5 C6 - B5 A5 G5 E5 | F5 - A5 - C6 - A5 F5 | G5 - C6 - E6 - D6 C6 | B5 - - - G5 - - -"},
        {"a4", "C6 - B5 A5 E5 - A5 B5 | C6 - A5 - F5 - A5 C6 | B5 - A5 G5 D5 - G5 B5 | G#5 - - - E5 - - -"},
        {"b1", "A4 - C5 - F5 - E5 D5 | D5 - - C5 B4 - G4 - | G4 - B4 - E5 - D5 C5 | C5 - - B4 A4 - - -"},
        {"b2", "F4 - A4 - D5 - C5 A4 | B4 - D5 - G5 - F5 D5 | E5 - - D5 C5 - E5 G5 | G#5 - - - B5 - - -"},
    };
    // These names are what the groove and fill fields of the sections below refer to, so a renamed
    // entry has to be renamed there too. The lines of a groove sound together, and each is 16
    // steps long to fill one bar of four beats.
    s.grooves = {
        {"ride", {{{D::Kick, "X.....x...x....."}, {D::Rim, "....x.......x..o"}, {D::Shaker, "x.o.x.o.x.o.x.o."}}}},
        {"drive", {{{D::Kick, "X.....x.X.....x."}, {D::Snare, "....X.......X..."}, {D::HatClosed, "x.x.x.x.x.x.x.x."},
                    {D::TomLow, "..............o."}}}},
        {"toms", {{{D::Kick, "X.......X......."}, {D::TomLow, "..o...o...o...o."}, {D::Shaker, "o.o.o.o.o.o.o.o."}}}},
        {"still", {{{D::Kick, "x..............."}, {D::Shaker, "....o.......o..."}}}},
        {"fill", Fill()},
    };
    // The sections that repeat the tune share this string, so a changed chord reaches A, A2 and A3
    // at once and the a-phrases must still fit it. The closing E7 pulls back to Am, which opens
    // both A2 and, when the loop comes round, A.
    const std::string verse = "Am | F | C | G | Am | F | G | E7";
    // Each entry gives name, chords, layers, groove, fill and, optionally, the crash flag, by
    // position. In A2 the bass pattern "1 - . 1 5, - 1 >" over Am gives A held for two steps, a
    // rest, A, the E below held for two, A again, then a step towards the F of the next bar. The
    // Bridge has an empty fill, so "still" carries on through its last bar.
    s.sections = {
        {"A", verse,
         {Melody(I::Kalimba, "@a1 @a2"), Chords(I::Pluck, "1 2 3 2 1 2 3 2", 0.3), Bass(I::StringBass, "1 - . 1 5, - 1 -")},
         "ride", "fill"},
        {"A2", verse,
         {Melody(I::Marimba, "@a3 @a4"), Chords(I::Strings, "x - - - - - - -", 0.2), Chords(I::Pluck, "1 2 3 2 1 2 3 2", 0.25),
          Bass(I::WarmBass, "1 - . 1 5, - 1 >")},
         "drive", "fill", true},
        {"B", "F | G | Em | Am | Dm | G | C | E7",
         {Melody(I::Brass, "@b1 @b2", 0.7), Chords(I::Harp, "1 . 3 . 2 . 3 .", 0.3), Chords(I::Pad, "x - - - - - - -", 0.15),
          Bass(I::WarmBass, "1 - - 5 8 - 5 -")},
         "toms", "fill"},
        {"Bridge", "Dm | Am | Bb | E7",
         {Melody(I::Flute, "F5 - - - - - E5 D5 | E5 - - - - - C5 - | D5 - - - F5 - - - | E5 - - - - - - -", 0.7),
          Chords(I::Harp, "1 2 3 4 5 4 3 2", 0.3), Bass(I::StringBass, "1 - - - 5, - - -", 0.6)},
         "still", ""},
        {"A3", verse,
         {Melody(I::Marimba, "@a1 @a4"), Melody(I::Celesta, "@a1 @a4", 0.22, 12), Chords(I::Strings, "x - - - - - - -", 0.22),
          Chords(I::Pluck, "1 2 3 2 1 2 3 2", 0.22), Bass(I::WarmBass, "1 - 8 1 5, - 1 >")},
         "drive", "fill", true},
    };
    // Playing order comes from these names and not from the order of the list above; a name may be
    // repeated here to play its section again without copying it.
    s.form = {"A", "A2", "B", "Bridge", "A3"};
    return s;
}

// Four sections of eight bars make 32 bars of 4 * 60 / 104, about 2.31 s, so one pass lasts
// roughly 73.8 s.
Song Seaside() {
    Song s;
    s.name = "Seaside";
    s.about = "F major, 104 bpm: sunny calypso by the sea (steel drum, ukulele, congas)";
    s.bpm = 104;
    s.seed = 31;
    // A phrase ending such as "A5 - - - - - . ." sounds for six eighths and rests for two, which
    // leaves a gap before the next phrase enters. In bar 3 of b2, D5 and Bb4 belong to Gm and E5
    // and G5 to C7, matching the two chords that share that bar in section B.
    s.phrases = {
        {"a1", "A5 - C6 A5 - F5 G5 A5 | Bb5 - D6 - C6 - Bb5 - | G5 - Bb5 G5 - E5 F5 G5 | A5 - - - F5 - - -"},
        {"a2", "A5 - C6 A5 - F5 G5 A5 | Bb5 - D6 - F6 - D6 - | C6 - Bb5 G5 - E5 G5 Bb5 | A5 - - - - - . ."},
        {"a3", "C6 - - A5 C6 - D6 C6 | D6 - - Bb5 D6 - F6 D6 | C6 - - G5 E5 - G5 C6 | A5 - - F5 A5 - C6 -"},
        {"a4", "F6 - - D6 C6 - A5 F5 | D6 - - Bb5 G5 - F5 D5 | E5 - G5 - Bb5 - C6 E6 | F6 - - - - - . ."},
        {"b1", "D5 - F5 - A5 - - G5 | E5 - - C5 E5 - A5 - | F5 - - D5 F5 - Bb5 - | G5 - - - E5 - C5 -"},
        {"b2", "D5 - F5 - A5 - D6 - | C6 - A5 - E5 - C5 - | D5 - Bb4 - E5 - G5 - | F5 - - - - - . ."},
    };
    // This "fill" is the song's own, built on congas and bongos in place of the shared snare and
    // tom break. Groove names are looked up per song, so the same name can stand for different
    // drums elsewhere.
    s.grooves = {
        {"calypso", {{{D::Kick, "X...x...X...x..."}, {D::Conga, "..x..x..o.x..x.."}, {D::Bongo, "o...o.o.o...o.o."},
                      {D::Shaker, "xoxoxoxoxoxoxoxo"}}}},
        {"light", {{{D::Kick, "X.......X......."}, {D::Conga, "......x.......x."}, {D::Shaker, "x.o.x.o.x.o.x.o."}}}},
        {"full", {{{D::Kick, "X...x...X...x..."}, {D::Clap, "....x.......x..."}, {D::Conga, "..x..x..o.x..x.."},
                   {D::Tambourine, "..x...x...x...x."}, {D::Shaker, "xoxoxoxoxoxoxoxo"}}}},
        {"fill", {{{D::Kick, "X.......x......."}, {D::Conga, "....x.x.x.xxx.xX"}, {D::Bongo, "........o.o.oooo"}}}},
    };
    // The verse begins and ends on F, so the return from A3 to A at the loop point stays on the
    // home chord.
    const std::string verse = "F | Bb | C7 | F | F | Bb | C7 | F";
    // The marimba in A2 doubles the steel drum an octave lower at a gain of 0.25 against 0.9, so
    // it thickens the tune without becoming a second voice. Both layers must name the same
    // phrases, or the doubling falls apart. The ukulele-like pluck leaves the first beat empty and
    // lets the bass mark it.
    s.sections = {
        {"A", verse,
         {Melody(I::SteelDrum, "@a1 @a2", 0.9), Chords(I::Pluck, ". x . x . x x .", 0.22), Bass(I::WarmBass, "1 - . 5 1 - 5 .")},
         "light", "fill"},
        {"A2", verse,
         {Melody(I::SteelDrum, "@a3 @a4", 0.9), Melody(I::Marimba, "@a3 @a4", 0.25, -12),
          Chords(I::Pluck, ". x . x . x x .", 0.22), Bass(I::WarmBass, "1 - . 5 1 - 5 >")},
         "calypso", "fill", true},
        {"B", "Dm | Am | Bb | C7 | Dm | Am | Gm C7 | F",
         {Melody(I::Marimba, "@b1 @b2"), Chords(I::Pad, "x - - - - - - -", 0.18), Chords(I::Pluck, ". 1 . 2 . 3 . 2", 0.2),
          Bass(I::StringBass, "1 - 5 - 8 - 5 -")},
         "light", "fill"},
        {"A3", verse,
         {Melody(I::SteelDrum, "@a1 @a4", 0.9), Melody(I::Glock, "@a1 @a4", 0.15), Chords(I::Pluck, ". x . x . x x .", 0.22),
          Chords(I::Organ, "x - - - x - - -", 0.08), Bass(I::WarmBass, "1 - . 5 8 - 5 >")},
         "full", "fill", true},
    };
    s.form = {"A", "A2", "B", "A3"};
    return s;
}

// Six sections of eight bars make 48 bars. With three beats a bar lasts 3 * 60 / 120 = 1.5 s, so
// one pass takes 72 s.
Song Snow() {
    Song s;
    s.name = "Snow";
    s.about = "D major waltz, 120 bpm in three: a snowy day (celesta, harp, strings, sleigh bells)";
    s.bpm = 120;
    // Three beats make six eighth steps for every pitched pattern and twelve sixteenths for a bar
    // of drums. Parts copied from a song in four do not fit until they are cut to those lengths.
    s.beatsPerBar = 3;
    s.seed = 37;
    s.room = 1.3;
    s.wet = 0.4;
    // Bars have six steps here. The a-phrases are paired four ways in the sections below (a1 a2,
    // a3 a4, a1 a4, a3 a2), which works because a1 and a3 are written to the first half of the
    // verse and a2 and a4 to the second. The C#6 and E6 closing c2 are tones of A7 and lead into
    // the D that opens A4.
    s.phrases = {
        {"a1", "A5 - - - F#5 - | B5 - - - G5 - | C#6 - - - E5 - | D5 - - - - -"},
        {"a2", "F#5 - A5 - D6 - | D6 - B5 - G5 - | A5 - G5 - E5 - | D5 - - - . ."},
        {"a3", "A5 - B5 A5 F#5 A5 | B5 - D6 B5 G5 B5 | C#6 - E6 C#6 A5 G5 | F#5 - - - A5 -"},
        {"a4", "D6 - C#6 B5 F#5 - | G5 - B5 - D6 - | E6 - D6 C#6 G5 - | D6 - - - - -"},
        {"b1", "G5 - - - B5 - | A5 - - - C#6 - | A5 - - - F#5 - | F#5 - - - - -"},
        {"b2", "G5 - B5 - D6 - | F#5 - A5 - D6 - | E5 - G5 - C#6 - | D6 - - - - -"},
        {"c1", "B5 - - - D6 - | A5 - - - F#5 - | G5 - - - B5 - | A5 - - - - -"},
        {"c2", "B5 - D6 - G6 - | A5 - F#5 - D5 - | E5 - G5 - B5 - | C#6 - - - E6 -"},
    };
    // A line may span several bars. The triangle in "waltz" has 12 + 36 = 48 steps, four bars of
    // twelve, so its single stroke falls once in four bars while the kick and bells beside it are
    // written as one bar. In "hush" 12 + 12 = 24 steps spread the stroke over two bars. The
    // appended dots set that spacing, so their number has to stay a multiple of 12.
    s.grooves = {
        {"waltz", {{{D::Kick, "x..........."}, {D::SleighBells, "....o...o..."}, {D::Triangle, "x..........." + std::string(36, '.')}}}},
        {"bells", {{{D::Kick, "x..........."}, {D::SleighBells, "o.o.x.o.x.o."}}}},
        {"hush", {{{D::Triangle, "x..........." + std::string(12, '.')}}}},
    };
    const std::string verse = "D | G | A | D | Bm | G | A7 | D";
    // The fill is empty throughout this song, so every section keeps its groove to the end; naming
    // one would first need an entry in the grooves above, in lines of twelve steps. Crashes mark
    // only B and A4.
    s.sections = {
        {"A", verse,
         {Melody(I::Celesta, "@a1 @a2"), Chords(I::Harp, "1 - 2 - 3 -", 0.3), Bass(I::StringBass, "1 - - - - -", 0.7)},
         "hush", ""},
        {"A2", verse,
         {Melody(I::Celesta, "@a3 @a4"), Chords(I::Strings, "x - - - - -", 0.18), Chords(I::Pluck, ". . x - x -", 0.2),
          Bass(I::StringBass, "1 - - - 5, -")},
         "waltz", ""},
        {"B", "Em | A | F#m | Bm | G | D | Em A | D",
         {Melody(I::Flute, "@b1 @b2", 0.7), Chords(I::Harp, "1 2 3 4 3 2", 0.28), Chords(I::Pad, "x - - - - -", 0.15),
          Bass(I::StringBass, "1 - - - 5 -")},
         "waltz", "", true},
        {"A3", verse,
         {Melody(I::Glock, "@a1 @a4", 0.7), Melody(I::Celesta, "@a1 @a4", 0.5, -12), Chords(I::Strings, "x - - - - -", 0.2),
          Chords(I::Pluck, ". . x - x -", 0.2), Bass(I::StringBass, "1 - - - 5, -")},
         "bells", ""},
        {"C", "G | D | Em | A | G | D | Em | A7",
         {Melody(I::Bell, "@c1 @c2", 0.45), Chords(I::Pad, "x - - - - -", 0.25), Bass(I::StringBass, "1 - - - - -", 0.6)},
         "hush", ""},
        {"A4", verse,
         {Melody(I::Celesta, "@a3 @a2"), Melody(I::Harp, "@a3 @a2", 0.35, -12), Chords(I::Strings, "x - - - - -", 0.2),
          Bass(I::StringBass, "1 - - - 5, -")},
         "bells", "", true},
    };
    s.form = {"A", "A2", "B", "A3", "C", "A4"};
    return s;
}

// The form has 8 + 8 + 8 + 4 = 28 bars of 4 * 60 / 92, about 2.61 s, or roughly 73 s a pass.
Song Night() {
    Song s;
    s.name = "Night";
    s.about = "E minor, 92 bpm, lightly swung: a playful spooky night or a dark cave (vibes, pizzicato bass, celesta)";
    s.bpm = 92;
    // An eighth lasts 60 / 92 / 2, about 0.326 s, so off-beat eighths come 0.16 * 0.326, about
    // 0.052 s, late. The other songs leave swing at 0 and play straight.
    s.swing = 0.16;
    s.seed = 41;
    s.room = 1.4;
    s.wet = 0.42;
    // The lowest master cut-off of the set, below the default of 8500 Hz, goes with the largest
    // room and the highest reverb level; together they make the sound dark and distant.
    s.brightness = 6000;
    // Bar 3 of a2 turns halfway: C5, E5 and D5 run over Am, then D#5, F#5 and A5 are the third,
    // fifth and seventh of B7. It has to line up with the "Am B7" bar of the verse, the seventh,
    // so the phrase belongs in the second half of a section.
    s.phrases = {
        {"a1", "E5 - G5 - B5 - A5 G5 | E5 - - - C5 - - - | A4 - C5 - E5 - D#5 E5 | F#5 - - - B4 - - -"},
        {"a2", "E5 - G5 - B5 - C6 B5 | G5 - - - E5 - - - | C5 - E5 D5 D#5 - F#5 A5 | G5 - - - E5 - - -"},
        {"a3", "B5 - - A5 G5 - F#5 E5 | C6 - - B5 A5 - G5 E5 | A5 - - G5 F#5 - E5 D#5 | F#5 - - - B5 - - -"},
        {"a4", "E6 - - D6 B5 - G5 E5 | C6 - - B5 G5 - E5 C5 | A5 - G5 F#5 B5 - A5 F#5 | E5 - - - - - . ."},
        {"b1", "A4 - - C5 E5 - - A5 | G5 - - E5 B4 - - E5 | F5 - - A5 C6 - - A5 | F#5 - - D#5 B4 - - -"},
        {"b2", "A5 - - G5 E5 - C5 - | B4 - - E5 G5 - B5 - | C6 - - B5 A5 - F#5 - | E5 - - - - - . ."},
    };
    s.grooves = {
        {"tiptoe", {{{D::Kick, "x.......x......."}, {D::Woodblock, "....o.......o..."}, {D::HatClosed, "..o...o...o...o."}}}},
        {"creep", {{{D::Kick, "x.....x.x......."}, {D::Rim, "....x.......x..."}, {D::HatClosed, "o.o.o.o.o.o.o.o."},
                    {D::Shaker, "..o...o...o...oo"}}}},
        {"clock", {{{D::Woodblock, "x.......o......."}, {D::Rim, "....o.......o..."}}}},
        {"fill", {{{D::Kick, "x.......x......."}, {D::TomLow, "....o...o.o.x.x."}, {D::TomHigh, "..........o.o..."}}}},
    };
    const std::string verse = "Em | C | Am | B7 | Em | C | Am B7 | Em";
    // Most bass notes are followed by a rest instead of a hold, which gives the short, tiptoeing
    // line; only the Bridge holds its root for the whole bar. The Bridge tune is written out in
    // place because no other section uses it.
    s.sections = {
        {"A", verse,
         {Melody(I::Vibes, "@a1 @a2", 0.85), Chords(I::Pad, "x - - - - - - -", 0.18), Bass(I::StringBass, "1 . 5, . 1 . 5, .")},
         "clock", "fill"},
        {"A2", verse,
         {Melody(I::Celesta, "@a3 @a4"), Melody(I::Vibes, "@a3 @a4", 0.35, -12), Chords(I::Pluck, ". 1 . 3 . 2 . 3", 0.2),
          Bass(I::StringBass, "1 . 5 . 8 . 5 >")},
         "tiptoe", "fill"},
        {"B", "Am | Em | F | B7 | Am | Em | C B7 | Em",
         {Melody(I::Flute, "@b1 @b2", 0.6), Chords(I::Vibes, "1 - 3 - 2 - 3 -", 0.25), Chords(I::Pad, "x - - - - - - -", 0.15),
          Bass(I::StringBass, "1 . 5 . 1 . 5 .")},
         "creep", "fill", true},
        {"Bridge", "C | Am | F | B7",
         {Melody(I::Vibes, "G5 - - - E5 - - - | C5 - - - E5 - - - | A5 - - - F5 - - - | D#5 - - - F#5 - - -", 0.8),
          Chords(I::Celesta, "1 2 3 2 1 2 3 2", 0.2), Bass(I::StringBass, "1 - - - - - - -", 0.6)},
         "clock", ""},
    };
    // The form stops on the Bridge, whose last chord is B7 with D#5 and F#5 in the tune. That
    // resolves to the Em and E5 that open A, so the loop point falls on a cadence. Adding a
    // section after the Bridge moves the cadence away from the seam.
    s.form = {"A", "A2", "B", "Bridge"};
    return s;
}

// The form has 28 bars of 4 * 60 / 100 = 2.4 s, so one pass lasts 67.2 s.
Song Desert() {
    Song s;
    s.name = "Desert";
    s.about = "D with a Phrygian colour, 100 bpm: sand dunes, a market, a long road (plucked oud-like strings, flute, hand drums)";
    s.bpm = 100;
    s.seed = 43;
    s.brightness = 6500;
    // The tune sets Eb, a semitone above the home note D, beside F#, the major third of D; the
    // opening "D5 - Eb5 F#5" shows both. Flattening the F# or raising the Eb would remove the
    // colour the song is built on.
    s.phrases = {
        {"a1", "D5 - Eb5 F#5 G5 - F#5 Eb5 | D5 - - - A4 - - - | Eb5 - G5 - Bb5 - A5 G5 | F#5 - - - D5 - - -"},
        {"a2", "G5 - A5 Bb5 A5 - G5 F#5 | G5 - Eb5 - C5 - Eb5 - | G5 - F#5 Eb5 F#5 - G5 A5 | D5 - - - - - . ."},
        {"a3", "D6 - C6 Bb5 A5 - G5 F#5 | A5 - - - F#5 - D5 - | Eb5 - F#5 - G5 - Bb5 - | A5 - - - - - . ."},
        {"a4", "Bb5 - A5 G5 D5 - G5 Bb5 | C6 - Bb5 G5 Eb5 - G5 - | Bb5 - A5 G5 F#5 - Eb5 - | D5 - - - - - . ."},
        {"b1", "G4 - Bb4 - D5 - - C5 | C5 - Eb5 - G5 - - F#5 | F#5 - - - A5 - - - | D5 - - - - - . ."},
        {"b2", "Bb4 - D5 - G5 - - F#5 | G5 - - Eb5 Bb4 - - - | C5 - Eb5 - G5 - F#5 Eb5 | D5 - - - - - . ."},
    };
    // "dunes" has just two strokes a bar, the conga on the first beat and a soft tambourine on the
    // third, which leaves the Bridge almost without a pulse until its fill.
    s.grooves = {
        {"caravan", {{{D::Kick, "X.........x....."}, {D::Conga, "X..x..x.X..x.x.."}, {D::Bongo, "..o...o...o.o.oo"},
                      {D::Tambourine, "....x.......x..."}}}},
        {"steps", {{{D::Kick, "X.......X......."}, {D::Conga, "....x.......x..x"}, {D::Shaker, "x.o.x.o.x.o.x.o."}}}},
        {"dunes", {{{D::Conga, "x..............."}, {D::Tambourine, "........o......."}}}},
        {"fill", {{{D::Kick, "X.......x......."}, {D::Conga, "x.x.x.x.x.xxx.xX"}, {D::Tambourine, "............x.x."}}}},
    };
    const std::string verse = "D | D | Eb | D | Gm | Cm | Eb | D";
    // The pad pattern starts with '1' and not 'x', so it holds a single chord tone, moved an
    // octave down by the -12, as a drone. With 'x' the full chord would sound there and crowd the
    // plucked tune.
    s.sections = {
        {"A", verse,
         {Melody(I::Pluck, "@a1 @a2"), Chords(I::Pad, "1 - - - - - - -", 0.2, -12), Bass(I::StringBass, "1 - . 1 5, - . 1")},
         "steps", "fill"},
        {"A2", verse,
         {Melody(I::Flute, "@a3 @a4", 0.75), Melody(I::Pluck, "@a3 @a4", 0.3, -12), Chords(I::Pluck, "1 . 1 2 . 1 3 .", 0.18),
          Bass(I::StringBass, "1 - . 1 5, - . 1")},
         "caravan", "fill", true},
        {"B", "Gm | Cm | D | D | Gm | Eb | Cm | D",
         {Melody(I::Harp, "@b1 @b2", 0.9), Chords(I::Strings, "x - - - - - - -", 0.18), Bass(I::StringBass, "1 - 5 - 1 - 5 -")},
         "steps", "fill"},
        {"Bridge", "D | Eb | D | D",
         {Melody(I::Flute, "A5 - - Bb5 A5 G5 F#5 - | G5 - - A5 G5 F#5 Eb5 - | F#5 - - G5 F#5 Eb5 D5 - | D5 - - - - - - -", 0.7),
          Chords(I::Pad, "1 - - - - - - -", 0.25, -12), Bass(I::StringBass, "1 - - - - - - -", 0.5)},
         "dunes", "fill"},
    };
    s.form = {"A", "A2", "B", "Bridge"};
    return s;
}

// The form has 32 bars of 4 * 60 / 116, about 2.07 s, so one pass lasts roughly 66.2 s.
Song Jungle() {
    Song s;
    s.name = "Jungle";
    s.about = "G mixolydian, 116 bpm: deep in the jungle or a busy forest (marimba, kalimba, log drums)";
    s.bpm = 116;
    s.seed = 47;
    // F natural is the usual seventh degree here, as in the F chord of the verse. F# appears only
    // in bar 3 of a2, a4 and b2, in the second half of the bar, where the harmony has moved to D
    // and F# is its third. A new phrase should keep to that, or the two notes collide with the
    // chords.
    s.phrases = {
        {"a1", "G5 - B5 D6 - B5 C6 D6 | C6 - A5 F5 - A5 C6 - | G5 - E5 C5 - E5 G5 - | D5 - G5 - B5 - - -"},
        {"a2", "G5 - B5 D6 - E6 D6 B5 | C6 - A5 F5 - A5 G5 F5 | E5 - G5 C6 - B5 A5 F#5 | G5 - - - - - . ."},
        {"a3", "D6 - D6 B5 G5 - B5 D6 | C6 - C6 A5 F5 - A5 C6 | G5 - G5 E5 C5 - E5 G5 | B5 - A5 - G5 - D5 -"},
        {"a4", "G6 - F6 D6 B5 - D6 F6 | F6 - E6 C6 A5 - C6 F6 | E6 - C6 G5 F#6 - D6 A5 | G6 - - - - - . ."},
        {"b1", "E5 . G5 . B5 - A5 G5 | E5 . G5 . C6 - B5 A5 | A5 . C6 . E6 - D6 C6 | B5 - - - A5 - - -"},
        {"b2", "G5 . B5 . E6 - D6 B5 | C6 . E6 . G6 - E6 C6 | A5 - C6 - D6 - F#6 - | G6 - - - - - . ."},
    };
    s.grooves = {
        {"logs", {{{D::Kick, "X.....x...x....."}, {D::LogDrum, "..x..x....x..x.x"}, {D::Shaker, "xoxoxoxoxoxoxoxo"}}}},
        {"tribe", {{{D::Kick, "X.....x.X.....x."}, {D::LogDrum, "..x..x....x..x.x"}, {D::Conga, "....x..x....x.xx"},
                    {D::Clap, "....x.......x..."}, {D::Shaker, "xoxoxoxoxoxoxoxo"}}}},
        {"canopy", {{{D::Kick, "X..............."}, {D::Bongo, "......o.......o."}, {D::Shaker, "x...x...x...x..."}}}},
        {"fill", {{{D::Kick, "X.......x......."}, {D::LogDrum, "x.x.x.x.x.x.xxxx"}, {D::Conga, "........o.o.ooXX"}}}},
    };
    // Bar 7 holds two chords, C and D, so the harmony moves twice as fast just before the final G.
    // The phrases for bars 5 to 8 change with it in the middle of their third bar.
    const std::string verse = "G | F | C | G | G | F | C D | G";
    // In B the kalimba takes the tune, and the marimba drops an octave to a gain of 0.22 as
    // accompaniment, the reverse of their roles in the A sections. A gain left unset falls back to
    // the helper's default: 1.0 for a melody, 0.5 for chords, 0.6 for bass.
    s.sections = {
        {"A", verse,
         {Melody(I::Marimba, "@a1 @a2"), Chords(I::Kalimba, "1 . 2 3 . 2 3 .", 0.3), Bass(I::WarmBass, "1 - . 1 5, - 1 .")},
         "logs", "fill"},
        {"A2", verse,
         {Melody(I::Marimba, "@a3 @a4"), Melody(I::Flute, "@a3 @a4", 0.25, -12), Chords(I::Kalimba, "1 . 2 3 . 2 3 .", 0.3),
          Chords(I::Pad, "x - - - - - - -", 0.12), Bass(I::WarmBass, "1 - . 1 5, - 1 >")},
         "tribe", "fill", true},
        {"B", "Em | C | Am | D | Em | C | Am D | G",
         {Melody(I::Kalimba, "@b1 @b2", 0.9), Chords(I::Marimba, "1 2 3 2 1 2 3 2", 0.22, -12),
          Bass(I::StringBass, "1 - 5 - 8 - 5 -")},
         "canopy", "fill"},
        {"A3", verse,
         {Melody(I::Marimba, "@a1 @a4"), Melody(I::Glock, "@a1 @a4", 0.16), Chords(I::Kalimba, "1 2 3 2 1 2 3 2", 0.28),
          Chords(I::Strings, "x - - - - - - -", 0.14), Bass(I::WarmBass, "1 - 8 1 5, - 1 >")},
         "tribe", "fill", true},
    };
    s.form = {"A", "A2", "B", "A3"};
    return s;
}

// The form has 36 bars of 4 * 60 / 126, about 1.90 s, so one pass lasts roughly 68.6 s.
Song Festive() {
    Song s;
    s.name = "Festive";
    s.about = "B flat major, 126 bpm: a party, a parade or the grand finale (horns, glockenspiel, strings, tambourine)";
    s.bpm = 126;
    s.seed = 53;
    // Bar 3 of a4 starts on E5, the major third of C7, although the song otherwise uses Eb; bar 3
    // of b2 has Eb5 because B plays Cm7 at that point. Swapping phrases between the verse and B
    // would put the wrong third over the chord.
    s.phrases = {
        {"a1", "F5 - Bb5 - D6 - C6 Bb5 | G5 - Bb5 - Eb6 - D6 C6 | C6 - A5 - F5 - A5 C6 | Bb5 - - - F5 - - -"},
        {"a2", "D6 - C6 Bb5 G5 - Bb5 D6 | Eb6 - D6 C6 G5 - Bb5 - | C6 - Bb5 A5 C6 - Eb6 - | D6 - - - Bb5 - - -"},
        {"a3", "F5 Bb5 D6 - D6 - C6 D6 | Eb6 - Bb5 - G5 - Bb5 Eb6 | F6 - Eb6 D6 C6 - A5 F5 | Bb5 - D6 - F6 - - -"},
        {"a4", "G6 - F6 Eb6 D6 - Bb5 G5 | Eb6 - D6 C6 Bb5 - G5 Eb5 | E5 - G5 Bb5 A5 - C6 Eb6 | D6 - - - Bb5 - - -"},
        {"b1", "G5 - - F5 Eb5 - G5 Bb5 | A5 - - G5 F5 - A5 C6 | D6 - - C6 A5 - F5 - | D5 - - - G5 - - -"},
        {"b2", "Bb5 - - A5 G5 - Eb6 - | C6 - - Bb5 A5 - F5 - | Eb5 - G5 - A5 - C6 - | Bb5 - - - - - . ."},
    };
    s.grooves = {
        {"march", {{{D::Kick, "X.......X......."}, {D::Snare, "....x.......x..o"}, {D::HatClosed, "x.o.x.o.x.o.x.o."}}}},
        {"party", {{{D::Kick, "X.....x.X.....x."}, {D::Clap, "....X.......X..."}, {D::HatClosed, "x.x.x.x.x.x.x.x."},
                    {D::Tambourine, "..x...x...x...x."}}}},
        {"sway", {{{D::Kick, "X.......x......."}, {D::Tambourine, "....x.......x..."}, {D::Shaker, "x.o.x.o.x.o.x.o."}}}},
        {"fill", Fill()},
    };
    const std::string verse = "Bb | Eb | F | Bb | Gm | Eb | C7 F | Bb";
    // The struck chords in A fall on the beats ("x . x ."), while those in A2, B and A3 move to
    // the off-beats (". x . x") and lift the rhythm. A3 stacks the same two phrases on three
    // instruments, with the glockenspiel an octave up at 0.15, so a change to its tune has to be
    // made in all three layers.
    s.sections = {
        {"A", verse,
         {Melody(I::Brass, "@a1 @a2", 0.65), Melody(I::Glock, "@a1 @a2", 0.15), Chords(I::Pluck, "x . x . x . x .", 0.2),
          Bass(I::WarmBass, "1 - 5, - 1 - 5, -")},
         "march", "fill"},
        {"A2", verse,
         {Melody(I::Marimba, "@a3 @a4"), Melody(I::Brass, "@a3 @a4", 0.3, -12), Chords(I::Strings, "x - - - - - - -", 0.18),
          Chords(I::Pluck, ". x . x . x . x", 0.2), Bass(I::WarmBass, "1 - 8 - 5 - 8 >")},
         "party", "fill", true},
        {"B", "Eb | F | Dm | Gm | Eb | F | Cm7 F | Bb",
         {Melody(I::Flute, "@b1 @b2", 0.7), Chords(I::EPiano, ". x . x . x . x", 0.18), Bass(I::StringBass, "1 - 5 - 8 - 5 -")},
         "sway", "fill"},
        {"Bridge", "Gm | Eb | Cm | F7",
         {Melody(I::Bell, "D6 - - - Bb5 - - - | G5 - - - Bb5 - - - | Eb6 - - - C6 - - - | A5 - - - C6 - F6 -", 0.45),
          Chords(I::Strings, "x - - - - - - -", 0.25), Bass(I::WarmBass, "1 - - - - - - -", 0.6)},
         "sway", "fill"},
        {"A3", verse,
         {Melody(I::Brass, "@a1 @a4", 0.65), Melody(I::Marimba, "@a1 @a4", 0.5), Melody(I::Glock, "@a1 @a4", 0.15, 12),
          Chords(I::Strings, "x - - - - - - -", 0.18), Chords(I::Pluck, ". x . x . x . x", 0.2), Bass(I::WarmBass, "1 - 8 - 5 - 8 >")},
         "party", "fill", true},
    };
    s.form = {"A", "A2", "B", "Bridge", "A3"};
    return s;
}

// The form has 36 bars of 4 * 60 / 112, about 2.14 s, so one pass lasts roughly 77.1 s.
Song MainTheme() {
    Song s;
    s.name = "MainTheme";
    s.about = "C major, 112 bpm: the cheerful main theme (marimba, flute, glockenspiel)";
    s.bpm = 112;
    s.seed = 11;
    // A split such as "E5/G5" counts as one step: at this tempo an eighth is about 0.268 s, so
    // each of its two notes gets about 0.134 s and the bar still has eight tokens. a2, a2b and a2c
    // are alternative endings over the same last four bars of the verse.
    s.phrases = {
        {"a1", "C5 - E5 - G5 - E5 G5 | A5 - - - G5 - E5 - | F5 - A5 - C6 - A5 F5 | G5 - - - - - . ."},
        {"a2", "E5 - G5 - C6 - D6 C6 | B5 - A5 - E5 - A5 - | F5 - E5 D5 G5 - F5 D5 | C5 - - - - - . ."},
        {"a1b", "C5 - E5 G5 C6 - G5 E5/G5 | A5 - C6 A5 G5 - E5 - | F5 - A5 C6 D6 - C6 A5 | B5 - - - D6 - B5 G5"},
        {"a2b", "E6 - D6 C6 D6 - G5 - | C6 - B5 A5 B5 - E5 - | A5 - G5 F5 D5 - G5/A5 B5 | C6 - - - . . . ."},
        {"a2c", "G5 - C6 - E6 - D6 C6 | C6 - A5 - E5 - A5 B5 | C6 - D6 - B5 - G5 - | C6 - - - - - . ."},
        {"b1", "A5 - - G5 F5 - G5 A5 | B5 - - A5 G5 - - - | G5 - - F5 E5 - F5 G5 | A5 - - - E5 - - -"},
        {"b2", "F5 - A5 - C6 - B5 A5 | B5 - D6 - G5 - - - | C6 - B5 A5 F5 - A5 - | G5 - - - D5 - G5 -"},
    };
    // "lift" is a second fill, used to end B: the kick strikes all four beats while the snare
    // grows from 'o' through 'x' to 'X' over the last half of the bar.
    s.grooves = {
        {"light", {{{D::Kick, "X.......x......."}, {D::Rim, "....x.......x..."}, {D::Shaker, "x.o.x.o.x.o.x.o."}}}},
        {"full", {{{D::Kick, "X.....x.X......."}, {D::Clap, "....X.......X..."}, {D::HatClosed, "x.o.x.o.x.o.x.oo"},
                   {D::Shaker, "..o...o...o...o."}}}},
        {"half", {{{D::Kick, "X.........x....."}, {D::Snare, "........x......."}, {D::Tambourine, "..x...x...x...x."}}}},
        {"soft", {{{D::Kick, "x.......x......."}, {D::Shaker, "....o.......o..."}}}},
        {"fill", Fill()},
        {"lift", {{{D::Kick, "X...X...X...X..."}, {D::Snare, "........o.o.xxXX"}, {D::HatClosed, "x.x.x.x.x.x.x.x."}}}},
    };
    const std::string verse = "C | Am | F | G | C | Am | Dm G | C";
    // B ends on G with the tune still open, so "lift" builds tension that the quiet Bridge
    // releases. The Bridge in turn closes on G7, which leads home to the C of A3.
    s.sections = {
        {"A", verse,
         {Melody(I::Marimba, "@a1 @a2"), Chords(I::Pluck, "1 . 2 3 . 2 1 .", 0.32),
          Bass(I::WarmBass, "1 - . 1 5 - . 5")},
         "light", "fill"},
        {"A2", verse,
         {Melody(I::Marimba, "@a1b @a2b"), Melody(I::Glock, "@a1b @a2b", 0.18, 12), Chords(I::Pad, "x - - - - - - -", 0.22),
          Chords(I::Pluck, ". 1 . 2 . 3 . 2", 0.25), Bass(I::WarmBass, "1 - . 1 5 - 8 5")},
         "full", "fill"},
        {"B", "F | G | Em | Am | F | G | Am Dm | G",
         {Melody(I::Flute, "@b1 @b2", 0.8), Chords(I::EPiano, ". x . x . x . x", 0.2),
          Bass(I::StringBass, "1 - 5 - 8 - 5 >")},
         "half", "lift", true},
        {"Bridge", "Am | F | Dm | G7",
         {Melody(I::Glock, "E6 - - - C6 - - - | A5 - - - C6 - - - | F6 - - - D6 - - - | B5 - - - G5 - D6 -", 0.5),
          Chords(I::Pad, "x - - - - - - -", 0.35), Bass(I::WarmBass, "1 - - - - - - -", 0.6)},
         "soft", "fill"},
        {"A3", verse,
         {Melody(I::Marimba, "@a1 @a2c"), Melody(I::Celesta, "@a1 @a2c", 0.25, 12), Chords(I::Strings, "x - - - - - - -", 0.2),
          Chords(I::Pluck, "1 2 3 2 1 2 3 2", 0.22), Bass(I::WarmBass, "1 - 8 1 5 - 8 5")},
         "full", "fill", true},
    };
    s.form = {"A", "A2", "B", "Bridge", "A3"};
    return s;
}

}  // namespace

// The reference stays valid until static objects are destroyed at program exit, so callers may
// keep pointers to the songs.
const std::vector<Song>& Songs() {
    // The list is built once, on the first call, and later calls return the same one. Building a
    // song only stores its strings; a mistake in the notation compiles and shows up as a
    // ScoreError when the song is read. A new song has to be added here to be part of the list.
    static const std::vector<Song> songs = {MainTheme(), Adventure(), Seaside(), Snow(), Night(), Desert(), Jungle(), Festive()};
    return songs;
}

}  // namespace Sound
