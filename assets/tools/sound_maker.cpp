/*
 * Turns a style into sox, text2wave and lame command lines and runs them one after another.
 * makeSound looks up a recipe by the style's kind, renderVoice writes each of its voices to a WAV
 * file in the work folder, and a last sox run joins them, applies the recipe's finishing effects
 * and sets the level. An MP3 needs one more step through lame. Each step reads what the one before
 * wrote, so the first failure ends the work. The intermediate names are fixed, so two calls
 * running at the same time need separate work folders.
 */
#include "assets/tools/sound_maker.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "assets/tools/run_tool.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// One voice of a sound: sox effect chains (joined by ":" they play one after
// another), or a spoken text. Voices of a recipe are mixed.
struct Voice {
    // Ignored when speech is set. With both empty, renderVoice speaks the label of the sound.
    std::vector<Args> chains;
    std::string speech;
    // Seconds; a spoken voice adds them to its short lead-in.
    double delay = 0;
};

struct Recipe {
    std::vector<Voice> voices;
    Args finish;  // effects on the mix
};

// Splits at blanks, and each word becomes one program argument: "vol 0.5" gives "vol" and "0.5".
// There is no quoting, so an argument built this way cannot contain a blank.
Args words(const std::string& text) {
    Args out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

Voice chain(const std::string& text) { return Voice{{words(text)}, {}, 0}; }

// Each part becomes a chain of its own, played after the one before. An empty list leaves the
// voice without chains, which renderVoice takes as a request to speak the label.
Voice sequence(const std::vector<std::string>& parts) {
    Voice voice;
    for (const auto& part : parts) voice.chains.push_back(words(part));
    return voice;
}

// Silence is a tone at volume 0, because a chain gets its length from synth.
std::string rest(double seconds) { return "synth " + std::to_string(seconds) + " sine 40 vol 0"; }

std::string pluck(const std::string& note, double seconds, double volume = 0.8) {
    return "synth " + std::to_string(seconds) + " pluck " + note + " vol " + std::to_string(volume);
}

// Notes follow each other without overlap, each lasting one step. A "-" takes a full step of
// silence, so later notes keep their place in time.
Voice plucks(const std::vector<std::string>& notes, double step) {
    std::vector<std::string> parts;
    for (const auto& note : notes) parts.push_back(note == "-" ? rest(step) : pluck(note, step));
    return sequence(parts);
}

// The pitch cycles through three values, such as 1500, 1540 and 1580, so the clicks do not sound
// identical. The whole run lasts count * (0.012 + gap) seconds.
Voice clicks(int count, double gap, int pitch) {
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back("synth 0.012 square " + std::to_string(pitch + 40 * (i % 3)) +
                        " fade q 0.001 0.012 0.008 vol 0.6");
        parts.push_back(rest(gap));
    }
    return sequence(parts);
}

// Mixes a tone falling to half its pitch, a short burst of noise and a quiet high ring. Pitch 200
// gives the sweep 200:100, and a ring of 0.25 s fades out over its last 0.225 s.
Recipe knock(int pitch, double ring) {
    return {{chain("synth 0.16 sine " + std::to_string(pitch) + ":" + std::to_string(pitch / 2) +
                   " fade q 0.001 0.16 0.14"),
             chain("synth 0.03 brownnoise fade q 0.001 0.03 0.025 vol 0.8"),
             chain("synth " + std::to_string(ring) + " sine 1900 fade q 0.001 " + std::to_string(ring) + " " +
                   std::to_string(ring * 0.9) + " vol 0.15")},
            {}};
}

// The three voices must stay equally long to keep together: 64 melody steps of 0.25 s, 8 roots
// with 4 beats of 0.5 s, and 64 hats of 0.04 s with 0.21 s of rest each make 16 s. A change of
// tempo has to touch all of them.
Recipe melodyTune() {
    // Eight bars in C major, eighth notes at 120 beats a minute: C G Am F C G F C.
    const std::vector<std::string> melody = {
        "C5", "E5", "G5", "E5", "C5", "E5", "G5", "C6", "B4", "D5", "G5", "D5", "B4", "D5", "G5", "B5",
        "A4", "C5", "E5", "C5", "A4", "C5", "E5", "A5", "F4", "A4", "C5", "A4", "F4", "A4", "C5", "F5",
        "E5", "E5", "G5", "G5", "C6", "C6", "G5", "-",  "D5", "D5", "G5", "G5", "B5", "B5", "G5", "-",
        "A5", "G5", "F5", "A5", "G5", "F5", "E5", "D5", "C5", "E5", "G5", "C6", "G5", "E5", "C5", "-"};
    // One root for each bar, in the order of the chords above.
    const std::vector<std::string> roots = {"C3", "G2", "A2", "F2", "C3", "G2", "F2", "C3"};
    std::vector<std::string> bass, hats;
    for (const auto& root : roots) {
        for (int beat = 0; beat < 4; ++beat) {
            bass.push_back("synth 0.5 triangle " + root + " fade q 0.01 0.5 0.2 vol 0.55");
        }
    }
    for (int i = 0; i < 64; ++i) {
        // Even steps fall on the beat and are louder than the ones between.
        hats.push_back("synth 0.04 whitenoise vol 0.4 highpass 7000 fade q 0.001 0.04 0.03 vol " +
                       std::string(i % 2 == 0 ? "0.25" : "0.12"));
        hats.push_back(rest(0.21));
    }
    return {{plucks(melody, 0.25), sequence(bass), sequence(hats)}, {}};
}

// notes=G5,C6 -> {"G5", "C6"}
std::vector<std::string> noteList(const Style& style, const std::string& fallback) {
    std::vector<std::string> notes;
    std::stringstream in(style.option("notes", fallback));
    // A comma at the end adds no note, but two commas in a row give an empty one. Blanks are not
    // trimmed.
    for (std::string note; std::getline(in, note, ',');) notes.push_back(note);
    return notes;
}

using Maker = std::function<Recipe(const Style&)>;

// The table is built on the first call and shared by later ones. A maker runs no tool; it just
// assembles arguments from the style's options, with the defaults given here. Option text goes
// into the effect string as it is, so it must be something sox accepts at that place.
const std::map<std::string, Maker, std::less<>>& recipes() {
    static const std::map<std::string, Maker, std::less<>> table = {
        {"click",
         [](const Style& s) {
             return Recipe{{chain("synth 0.06 sine " + s.option("pitch", "2200") + " fade q 0.001 0.06 0.05")}, {}};
         }},
        {"tap",
         [](const Style& s) {
             // Kept as text for sox and parsed once to halve it: "900" gives the sweep 900:450.
             // std::stoi throws when the text does not start with a number.
             const auto p = s.option("pitch", "900");
             return Recipe{
                 {chain("synth 0.08 sine " + p + ":" + std::to_string(std::stoi(p) / 2) + " fade q 0.002 0.08 0.07")},
                 {}};
         }},
        {"blip",
         [](const Style& s) {
             return Recipe{{chain("synth 0.12 square " + s.option("from", "600") + ":" + s.option("to", "1000") +
                                  " vol 0.5 lowpass 3000 fade q 0.005 0.12 0.08")},
                           {}};
         }},
        {"chime",
         [](const Style& s) {
             // The silence added at the end comes before the echo in the chain, leaving room for
             // the echo of the last note to die away.
             return Recipe{{plucks(noteList(s, "G5,C6"), s.number("step", 0.12))},
                           words("pad 0 0.35 echo 0.8 0.7 90 0.25")};
         }},
        {"whoosh",
         [](const Style& s) {
             // Any value other than "up" means down; it picks the lower noise band and reverses
             // the sweep of the tone.
             const bool up = s.option("dir", "up") == "up";
             return Recipe{{chain("synth 0.45 pinknoise vol 0.4 band " + std::string(up ? "2500" : "900") +
                                  " 1200 fade h 0.2 0.45 0.22"),
                            chain("synth 0.45 sine " + std::string(up ? "250:900" : "900:250") +
                                  " fade h 0.1 0.45 0.2 vol 0.25")},
                           {}};
         }},
        {"pop",
         [](const Style& s) {
             const bool up = s.option("dir", "up") == "up";
             return Recipe{
                 {chain("synth 0.13 sine " + std::string(up ? "280:950" : "950:280") + " fade q 0.003 0.13 0.06")}, {}};
         }},
        {"plink",
         [](const Style&) {
             return Recipe{
                 {chain("synth 0.2 sine 1300:650 fade q 0.002 0.2 0.18"), chain("synth 0.2 pluck A6 vol 0.4")}, {}};
         }},
        {"swish",
         [](const Style& s) {
             // The length appears twice, as the duration of synth and as the stop position of
             // fade. They must agree for the fade-out to finish exactly where the sound does.
             return Recipe{
                 {chain("synth " + s.option("length", "0.3") + " whitenoise vol 0.4 highpass 2500 fade h 0.08 " +
                        s.option("length", "0.3") + " 0.18")},
                 {}};
         }},
        {"knock", [](const Style& s) { return knock(std::stoi(s.option("pitch", "200")), 0.25); }},
        {"knocks",
         [](const Style&) {
             // Three hammer knocks that loop while the hammer works.
             Recipe one = knock(190, 0.2);
             for (auto& voice : one.voices) {
                 // A knock's voices have one chain each. It is played three times, and the rest
                 // after the third keeps the last knock apart from the first when the sound loops.
                 const Args first = voice.chains.front();
                 voice.chains = {first, words(rest(0.14)), first, words(rest(0.14)), first, words(rest(0.14))};
             }
             return one;
         }},
        {"shimmer",
         [](const Style&) {
             return Recipe{{chain("synth 0.9 sine 1320 tremolo 9 60 fade h 0.15 0.9 0.5 vol 0.6"),
                            chain("synth 0.9 pinknoise vol 0.4 band 3000 1500 fade h 0.3 0.9 0.5 vol 0.4")},
                           words("reverb 40")};
         }},
        {"noise",
         [](const Style& s) {
             // Loops and rubs: filtered noise with a slow wobble.
             return Recipe{{chain("synth " + s.option("length", "2") + " " + s.option("colour", "pinknoise") +
                                  " vol 0.35 " + s.option("filter", "highpass") + " " + s.option("cut", "2000") +
                                  " tremolo " + s.option("wobble", "6") + " " + s.option("depth", "30") +
                                  " fade h 0.03 " + s.option("length", "2") + " 0.03")},
                           {}};
         }},
        {"ratchet",
         [](const Style&) {
             Voice turns = clicks(7, 0.05, 1500);
             // Added to the same voice, so the falling tone starts after the clicks: they take 7 *
             // 0.062 = 0.434 s, and the whole sound 0.554 s.
             turns.chains.push_back(words("synth 0.12 sine 220:110 fade q 0.001 0.12 0.1"));
             return Recipe{{turns}, {}};
         }},
        {"applause",
         [](const Style&) {
             Voice left, right;
             // A fixed table of uneven gaps sounds irregular yet gives the same claps on every
             // run.
             const double gaps[] = {0.07, 0.11, 0.05, 0.09, 0.13, 0.06, 0.1, 0.08};
             for (int i = 0; i < 18; ++i) {
                 left.chains.push_back(words("synth 0.035 whitenoise vol 0.4 band 1800 1200 fade q 0.001 0.035 0.03"));
                 left.chains.push_back(words(rest(gaps[i % 8])));
                 right.chains.push_back(
                     words("synth 0.03 whitenoise vol 0.4 band 2600 1500 fade q 0.001 0.03 0.025 vol 0.8"));
                 // Reads the table three places ahead and adds a little, so the two series drift
                 // apart: after the first clap the left one waits 0.07 s and the right one 0.10 s.
                 right.chains.push_back(words(rest(gaps[(i + 3) % 8] + 0.01)));
             }
             right.delay = 0.04;
             // A stop position of 0 tells fade to end with the audio, so the total length need not
             // be worked out here.
             return Recipe{{left, right}, words("fade h 0 0 0.4")};
         }},
        {"thunk",
         [](const Style&) {
             return Recipe{{chain("synth 0.18 sine 160:60 fade q 0.001 0.18 0.15"),
                            chain("synth 0.02 whitenoise fade q 0.001 0.02 0.015 vol 0.6")},
                           {}};
         }},
        {"jingle",
         [](const Style& s) {
             return Recipe{{plucks(noteList(s, "C5,E5,G5,C6"), s.number("step", 0.14))},
                           words("pad 0 0.6 echo 0.8 0.7 110 0.3")};
         }},
        {"fanfare",
         [](const Style&) {
             return Recipe{{plucks({"C5", "E5", "G5", "C6", "G5", "C6"}, 0.16),
                            sequence({rest(0.64), "synth 1.2 square C5 vol 0.3 lowpass 1600 fade q 0.05 1.2 0.6"}),
                            sequence({rest(0.64), "synth 1.2 square G4 vol 0.25 lowpass 1600 fade q 0.05 1.2 0.6"})},
                           words("pad 0 0.3")};
         }},
        {"cheer",
         [](const Style& s) {
             Voice crowd = chain("synth 1.6 pinknoise vol 0.4 band 1200 900 tremolo 5 40 fade h 0.2 1.6 0.7 vol 0.5");
             // Has speech and no chains, so renderVoice sends it through the speech path and it is
             // mixed with the crowd noise.
             Voice voice;
             voice.speech = s.option("say", "Hooray!");
             return Recipe{{crowd, voice}, {}};
         }},
        {"tune", [](const Style&) { return melodyTune(); }},
    };
    return table;
}

// -R repeats the same random numbers on every run and -D turns dithering off, which keeps the
// output bytes stable. --no-glob stops sox from expanding wildcard characters in file names.
Args soxHead() { return {"sox", "-R", "-D", "--no-glob"}; }
// Placed right before an output name, since sox applies format options to the file that follows.
// All voices share one sample rate, which sox requires of the files it mixes.
Args format() { return {"-r", "44100", "-c", "1", "-b", "16"}; }

void append(Args& to, const Args& more) { to.insert(to.end(), more.begin(), more.end()); }

// The voice: festival's natural female voice (a HTS model), a touch slower
// than its default so that a child follows each word. `speed` is the voice's
// speaking rate (1 its own, below 1 slower), `pitch` a lift in cents.
bool speak(const std::string& text, const Style& style, const fs::path& raw, const fs::path& work, std::string& error) {
    const fs::path setup = work / "voice.scm";
    // This path hides the words() function inside speak.
    const fs::path words = work / "words.txt";
    {
        // The inner block closes both files before text2wave starts, so no text is left in a
        // buffer when it reads them.
        std::ofstream scm(setup, std::ios::binary | std::ios::trunc);
        scm << "(voice_cmu_us_slt_arctic_hts)\n"
            << "(set! hts_engine_params (append hts_engine_params (list '(\"-r\" " << style.option("speed", "0.92")
            << "))))\n";
        std::ofstream txt(words, std::ios::binary | std::ios::trunc);
        txt << text << '\n';
        if (!scm || !txt) {
            error = "cannot write the voice's files in " + work.string();
            return false;
        }
    }
    return runTool({"text2wave", "-eval", setup.string(), words.string(), "-o", raw.string()}, error);
}

// Writes one voice to `wav` by one of two paths: text goes through speak and is then trimmed,
// while effect chains are synthesized by sox directly. Both end in the same sample format, so
// makeSound can mix them freely.
bool renderVoice(const Voice& voice, const Style& style, const std::string& label, const fs::path& wav,
                 const fs::path& work, std::string& error) {
    if (!voice.speech.empty() || voice.chains.empty()) {
        const fs::path raw = work / "speech.wav";
        if (!speak(voice.speech.empty() ? label : voice.speech, style, raw, work, error)) return false;
        // The silence the voice leaves around the words is cut (to a level
        // well under the breath between two words), then a short lead-in
        // keeps the first consonant from clicking.
        Args args = soxHead();
        append(args, {raw.string()});
        append(args, format());
        // This form of silence trims the front only, so the audio is reversed, trimmed again and
        // turned back to cut the tail. The padding must come after the trimming, or it would be
        // cut away too. Without a delay it adds 0.02 s before the words and 0.06 s after them.
        append(args,
               {wav.string(), "silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse",
                "pitch", style.option("pitch", "0"), "gain", "-3", "pad", std::to_string(voice.delay + 0.02), "0.06"});
        return runTool(args, error);
    }
    Args args = soxHead();
    // No input file: the sound comes from the synth effects alone.
    append(args, {"-n"});
    append(args, format());
    args.push_back(wav.string());
    for (std::size_t i = 0; i < voice.chains.size(); ++i) {
        // Starts a new effects chain whose output follows the previous one in the same file.
        if (i > 0) args.push_back(":");
        append(args, voice.chains[i]);
    }
    if (voice.delay > 0) append(args, {"pad", std::to_string(voice.delay)});
    return runTool(args, error);
}

}  // namespace

bool makeSound(const Style& style, const std::string& label, const fs::path& out, const fs::path& work,
               std::string& error) {
    Recipe recipe;
    if (style.kind == "speak") {
        // An empty voice makes renderVoice speak the label.
        recipe.voices.push_back(Voice{});
    } else {
        const auto maker = recipes().find(style.kind);
        if (maker == recipes().end()) {
            error = "unknown sound recipe '" + style.kind + "'";
            return false;
        }
        recipe = maker->second(style);
    }
    std::vector<std::string> voiceFiles;
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const fs::path wav = work / ("voice" + std::to_string(i) + ".wav");
        if (!renderVoice(recipe.voices[i], style, label, wav, work, error)) return false;
        voiceFiles.push_back(wav.string());
    }
    const bool mp3 = out.extension() == ".mp3";
    // lame needs a finished WAV to read, so for an MP3 the mix goes to the work folder; otherwise
    // sox writes the result itself.
    const fs::path mixed = mp3 ? work / "mixed.wav" : out;
    Args mix = soxHead();
    // sox refuses to mix fewer than two inputs, so a single voice is passed through without the
    // switch.
    if (voiceFiles.size() > 1) mix.push_back("-m");
    append(mix, voiceFiles);
    append(mix, format());
    mix.push_back(mixed.string());
    append(mix, recipe.finish);
    // Normalizing comes last, so the peak is measured after echoes and fades and ends at the
    // wanted level, -1 dB by default. It also makes up for the volume sox takes off each input
    // when mixing.
    append(mix, {"gain", "-n", style.option("level", "-1")});
    if (!runTool(mix, error)) return false;
    if (!mp3) return true;
    // Speech needs neither the top octave nor a high bit rate: at 22 kHz and
    // 40 kbps a word stays clear at a third of the size.
    const bool speech = style.kind == "speak";
    Args lame = {"lame", "--silent", "--noreplaygain", "-m", "m", "-b", style.option("kbps", speech ? "40" : "64")};
    // Speech is always resampled; other sounds keep their rate unless the style has a khz option.
    if (speech || style.flag("khz")) append(lame, {"--resample", style.option("khz", "22.05")});
    append(lame, {mixed.string(), out.string()});
    return runTool(lame, error);
}

}  // namespace assets
