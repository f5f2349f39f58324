// The beeper and the music box: short square-wave figures like a piezo speaker
// plays, and a few looping tunes in two voices. All of it from note lists.
#include <cmath>
#include <map>

#include "art.hpp"

namespace nubra::assetgen {

namespace {

// Synthesizes the program's sound effects and looping tunes from note lists and packs samples as
// WAV bytes, at 22050 mono samples per second throughout. An effect name or a tune's text becomes
// a list of notes, voice() turns that list into levels between -1 and 1, and to_pcm() mixes one or
// two such voices into 16-bit samples. Callers pass those samples to wav_bytes() as a separate
// step. The only lasting state is constant tables, so the same request gives the same samples each
// time.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Built by position in many places below, so the field order matters: a new field belongs at the
// end, with a default.
struct Note {
    double freq;  // Hz; 0 is a rest
    double secs;
    double vol = 1.0;
    double to = 0;  // slide to this pitch over the note (0: none)
    double duty = 0.5;
    bool noise = false;
    double vibrato = 0;  // depth in semitones
};

// Pitch of a note name such as "C6" or "F#4".
double pitch(const char* name) {
    // Semitones from the A of the same octave. Octave numbers change at C, which is why C to G are
    // negative.
    static const std::map<char, int> base = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    int semis = base.at(name[0]);
    int i = 1;
    if (name[i] == '#')
        ++semis, ++i;
    else if (name[i] == 'b')
        --semis, ++i;
    // The octave is one digit right after the letter or accidental. "F#4" gives -4 + 1 = -3
    // semitones, about 370 Hz; "C6" gives -9 + 24 = 15, about 1046.5 Hz. A letter outside A to G
    // makes at() throw.
    int octave = name[i] - '0';
    return 440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0);
}

Note n(const char* name, double secs, double vol = 1.0) { return Note{pitch(name), secs, vol}; }
Note rest(double secs) { return Note{0, secs}; }
Note slide(double from, double to, double secs, double vol = 1.0) { return Note{from, secs, vol, to}; }
// Takes the length first, unlike slide(), which takes it last. The start pitch must be above 0, or
// voice() treats the note as a rest.
Note noise(double secs, double from, double to, double vol = 1.0) {
    Note x{from, secs, vol, to};
    x.noise = true;
    return x;
}

// Renders a voice: phase-continuous square wave with short edges against clicks.
std::vector<double> voice(const std::vector<Note>& notes, double level) {
    std::vector<double> out;
    // Phase, in cycles, lives outside the note loop, so a new pitch carries on from where the last
    // wave stopped. Rests leave it alone.
    double phase = 0;
    uint32_t lfsr = 0xACE1u;
    double held = 1;
    for (const Note& nt : notes) {
        int count = int(nt.secs * kRate);
        // Fades last 3 ms (66 samples), or a quarter of the note if that is shorter, so the fade
        // in and fade out never overlap.
        int edge = std::min(count / 4, int(0.003 * kRate));
        for (int i = 0; i < count; ++i) {
            double t = count > 1 ? double(i) / (count - 1) : 0;
            if (nt.freq <= 0) {
                out.push_back(0);
                continue;
            }
            // Slides by equal ratios, so the pitch moves evenly to the ear: 300 to 1500 Hz passes
            // about 671 Hz halfway, not 900.
            double f = nt.to > 0 ? nt.freq * std::pow(nt.to / nt.freq, t) : nt.freq;
            // A 6 Hz wobble that starts afresh with each note. A depth of 0.3 moves the pitch by
            // at most about 1.7 percent either way.
            if (nt.vibrato > 0) f *= std::pow(2.0, nt.vibrato * std::sin(2 * kPi * 6.0 * i / kRate) / 12.0);
            phase += f / kRate;
            double s;
            if (nt.noise) {
                // The noise steps at the note's pitch, like a clocked shift register.
                if (phase >= 1.0) {
                    phase -= std::floor(phase);
                    // The mask is all ones when the low bit is set and zero otherwise, so the taps
                    // apply only then. The register must never be 0, or it would stay there; the
                    // nonzero seed ensures that. From 0xACE1 the first step gives 0xE270, whose
                    // low bit is 0, so the output goes to -1.
                    lfsr = (lfsr >> 1) ^ (uint32_t(-(int32_t(lfsr & 1u))) & 0xB400u);
                    held = (lfsr & 1u) ? 1.0 : -1.0;
                }
                s = held;
            } else {
                phase -= std::floor(phase);
                s = phase < nt.duty ? 1.0 : -1.0;
            }
            double env = 1.0;
            // With fewer than 4 samples edge is 0 and neither test holds, so there is no division
            // by zero.
            if (i < edge) env = double(i) / edge;
            if (count - i < edge) env = double(count - i) / edge;
            out.push_back(s * env * nt.vol * level);
        }
    }
    return out;
}

// Mixes by adding. The shorter voice counts as silence past its end, and the length is that of the
// longer one.
std::vector<int16_t> to_pcm(const std::vector<double>& a, const std::vector<double>& b = {}) {
    size_t len = std::max(a.size(), b.size());
    std::vector<int16_t> pcm(len);
    for (size_t i = 0; i < len; ++i) {
        double v = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        // Clamping comes before scaling, so loud sums flatten instead of wrapping round in 16
        // bits.
        v = std::max(-1.0, std::min(1.0, v));
        pcm[i] = int16_t(std::lround(v * 30000));
    }
    return pcm;
}

// Matches the whole file name, extension included. A name with no branch gets the short A6 blip at
// the end instead of an error, so a misspelling shows up only by ear.
std::vector<Note> effect_notes(const std::string& f) {
    if (f == "accept.wav") return {n("E6", 0.04), n("A6", 0.07)};
    if (f == "cancel.wav") return {n("A5", 0.05), n("D5", 0.08)};
    if (f == "select.wav") return {n("C7", 0.025, 0.7)};
    if (f == "intro.wav")
        return {n("C6", 0.07), n("E6", 0.07), n("G6", 0.07), n("C7", 0.07), rest(0.03), n("G6", 0.05), n("C7", 0.22)};
    if (f == "load.wav")
        return {n("G5", 0.05), n("C6", 0.05), n("E6", 0.05), n("G6", 0.05), n("E6", 0.05), n("G6", 0.16)};
    if (f == "save.wav") return {n("E6", 0.06), rest(0.02), n("E6", 0.04), n("C7", 0.14)};
    if (f == "alert.wav")
        return {n("B6", 0.04), n("E7", 0.04), n("B6", 0.04), n("E7", 0.04), n("B6", 0.04), n("E7", 0.09)};
    if (f == "alarm.wav") {
        Note lo{220, 0.09, 1.0, 0, 0.25};
        return {lo, rest(0.04), lo, rest(0.04), lo, rest(0.04), Note{196, 0.18, 1.0, 0, 0.25}};
    }
    if (f == "blast1.wav") return {noise(0.05, 9000, 5000), noise(0.12, 5000, 900, 0.9)};
    if (f == "win.wav")
        return {n("C6", 0.08),
                n("E6", 0.08),
                n("G6", 0.08),
                rest(0.02),
                n("E6", 0.06),
                n("G6", 0.06),
                Note{pitch("C7"), 0.3, 1.0, 0, 0.5, false, 0.3}};
    if (f == "lose.wav")
        return {n("G5", 0.12), n("E5", 0.12), n("C5", 0.12), Note{pitch("G4"), 0.34, 1.0, pitch("F4"), 0.5}};
    if (f == "level.wav")
        return {n("C6", 0.05), n("E6", 0.05), n("G6", 0.05),
                n("C7", 0.05), n("E7", 0.05), n("G7", 0.05),
                rest(0.04),    n("E7", 0.06), Note{pitch("C8"), 0.26, 0.9, 0, 0.5, false, 0.25}};
    if (f == "find.wav") return {n("B6", 0.06), rest(0.015), n("E7", 0.16)};
    if (f == "evolve.wav")
        return {Note{400, 0.6, 1.0, 2000, 0.5, false, 0.4},
                rest(0.03),
                n("C7", 0.06),
                n("E7", 0.06),
                n("G7", 0.06),
                n("C8", 0.24)};
    if (f == "liftoff.wav") return {slide(300, 1500, 0.28), rest(0.02), n("G6", 0.05), n("C7", 0.1)};
    if (f == "gleam.wav")
        return {n("E7", 0.03), rest(0.01),    n("D7", 0.03), rest(0.01),        n("B6", 0.03),
                rest(0.01),    n("G6", 0.03), rest(0.01),    n("E7", 0.12, 0.7)};
    if (f == "battle.wav")
        return {n("A4", 0.06), rest(0.02),    n("A4", 0.06), rest(0.02),
                n("A5", 0.06), n("E5", 0.06), n("A5", 0.06), n("C6", 0.16)};
    if (f == "death.wav")
        return {n("A5", 0.26), n("G5", 0.26), n("F5", 0.26), Note{pitch("E5"), 0.6, 1.0, pitch("D5"), 0.5, false, 0.2}};
    // Hits by strength: the stronger, the lower, longer and louder.
    if (f == "hitless.wav") return {Note{1800, 0.025, 0.45, 1500}};
    if (f == "hitweak.wav") return {Note{1400, 0.04, 0.65, 900}, noise(0.02, 6000, 4000, 0.4)};
    if (f == "hit.wav") return {noise(0.03, 7000, 3000, 0.9), Note{700, 0.07, 0.85, 300}};
    if (f == "hitstrong.wav")
        return {noise(0.05, 6000, 1500), Note{420, 0.12, 1.0, 110, 0.4}, noise(0.06, 1500, 400, 0.7)};
    if (f == "fire.wav") return {slide(1800, 520, 0.15)};
    if (f == "pickup.wav") return {n("B5", 0.05), n("E6", 0.12)};
    if (f == "devolve.wav") return {Note{1500, 0.5, 1.0, 300, 0.5, false, 0.5}, rest(0.02), n("C5", 0.12, 0.8)};
    return {n("A6", 0.05)};
}

// ---------------------------------------------------------------- music

// A tune as note names with lengths in eighths, "-" a rest.
struct Tune {
    double bpm;
    const char* melody;
    const char* bass;
    double duty;
};

// Reads tokens such as "G#5:2". A name runs up to its colon, not to a space, so only the last
// token may leave out its length, which then counts as 1.
std::vector<Note> parse(const char* text, double eighth, double vol, double duty) {
    std::vector<Note> notes;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char name[8] = {};
        int i = 0;
        while (*p && *p != ':' && i < 7) name[i++] = *p++;
        int len = 1;
        if (*p == ':') {
            ++p;
            len = 0;
            while (*p >= '0' && *p <= '9') len = len * 10 + (*p++ - '0');
        }
        double secs = len * eighth;
        if (name[0] == '-') {
            notes.push_back(rest(secs));
        } else {
            // Detached notes, as a beeper plays them.
            notes.push_back(Note{pitch(name), secs * 0.86, vol, 0, duty});
            // Sound and gap add up to the written length, so the beat holds: two eighths at 132
            // bpm are 0.455 s, 0.391 sounding and 0.064 silent.
            notes.push_back(rest(secs * 0.14));
        }
    }
    return notes;
}

// In each tune melody and bass both add up to 64 eighths. Keep the sums equal when editing, or one
// voice falls silent before the other ends.
const Tune kTunes[] = {
    // 1: home, bright and bouncy.
    {132,
     "E5:2 G5:2 C6:2 G5:2 A5:2 C6:2 E6:4 D6:2 C6:2 A5:2 G5:2 E5:2 G5:2 C6:4 "
     "F5:2 A5:2 C6:2 A5:2 G5:2 B5:2 D6:4 E6:2 D6:2 C6:2 B5:2 C6:8",
     "C4:4 G3:4 F3:4 G3:4 C4:4 G3:4 A3:4 G3:4 F3:4 A3:4 G3:4 B3:4 C4:4 G3:4 C4:8", 0.25},
    // 2: adventure, a marching minor.
    {144,
     "A5:2 A5:1 B5:1 C6:2 A5:2 E6:3 D6:1 C6:2 B5:2 A5:2 C6:2 B5:2 G5:2 A5:6 -:2 "
     "C6:2 C6:1 D6:1 E6:2 C6:2 G6:3 F6:1 E6:2 D6:2 C6:2 B5:2 G#5:2 B5:2 A5:6 -:2",
     "A3:2 E3:2 A3:2 E3:2 F3:2 C4:2 F3:2 C4:2 G3:2 D4:2 G3:2 D4:2 A3:2 E3:2 A3:4 "
     "C4:2 G3:2 C4:2 G3:2 F3:2 C4:2 F3:2 C4:2 E3:2 B3:2 E3:2 B3:2 A3:2 E3:2 A3:4",
     0.5},
    // 3: night, a slow lullaby.
    {84,
     "G5:3 E5:1 D5:2 C5:2 E5:4 G5:4 A5:3 G5:1 E5:2 D5:2 C5:8 "
     "E5:3 F5:1 G5:2 A5:2 G5:4 E5:4 D5:3 E5:1 D5:2 B4:2 C5:8",
     "C4:8 A3:8 F3:8 G3:8 C4:8 F3:8 G3:8 C4:8", 0.25},
};

}  // namespace

// Keep in step with the branches of effect_notes(): a name listed here without a branch still
// renders, as the fallback blip.
std::vector<std::string> effect_files() {
    return {"accept.wav",  "cancel.wav", "select.wav", "intro.wav",  "load.wav",  "save.wav",      "alert.wav",
            "alarm.wav",   "blast1.wav", "win.wav",    "lose.wav",   "level.wav", "find.wav",      "evolve.wav",
            "liftoff.wav", "gleam.wav",  "battle.wav", "death.wav",  "hit.wav",   "hitstrong.wav", "hitweak.wav",
            "hitless.wav", "fire.wav",   "pickup.wav", "devolve.wav"};
}

std::vector<int16_t> effect(const std::string& file) { return to_pcm(voice(effect_notes(file), 0.42)); }

int music_track_count() { return int(sizeof kTunes / sizeof kTunes[0]); }

std::vector<int16_t> music_track(int number) {
    // Numbers count from 1 and are clamped, so 0 plays the first tune and 9 the last.
    const Tune& t = kTunes[std::max(0, std::min(music_track_count() - 1, number - 1))];
    // A beat is a quarter note of 60 / bpm seconds, and an eighth is half of that: 0.25 s at 120
    // bpm.
    double eighth = 30.0 / t.bpm;
    // Peaks are 0.3 for the melody and 0.8 * 0.22 = 0.176 for the bass. Their sum, 0.476, stays
    // well below the clamp in to_pcm().
    return to_pcm(voice(parse(t.melody, eighth, 1.0, t.duty), 0.3), voice(parse(t.bass, eighth, 0.8, 0.5), 0.22));
}

std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    // Writes the low byte first by shifting, so the result doesn't depend on the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    // Copies exactly four characters without the terminator, hence the trailing space in "fmt ".
    auto tag = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    uint32_t data = uint32_t(samples.size() * 2);
    tag("RIFF");
    // Counts all that follows this field: 36 more header bytes plus the samples. For 1102 samples
    // data is 2204, this field 2240 and the whole output 2248 bytes.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);  // bytes per second
    u16(2);          // bytes per frame
    u16(16);         // bits per sample
    tag("data");
    u32(data);
    for (int16_t s : samples) u16(uint16_t(s));
    return out;
}

}  // namespace nubra::assetgen
