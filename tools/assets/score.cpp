/*
 * Parses the text of a sound into voices, their settings and their notes. The first word of a line
 * decides its kind: "voice" declares one, a word ending in a colon adds steps to one, and other
 * lines set values of the whole score. Each voice counts its own steps, and the start of a
 * paragraph brings these counts level. A voice must be declared above the lines that play it.
 */
#include "tools/assets/score.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <sstream>

#include "tools/assets/source_file.h"

namespace tools {
namespace {

// A number that the text may set, with its inclusive range. The member pointer lets ApplySettings
// serve both Score and Voice.
template <class Owner>
struct Setting {
  double Owner::*field;
  double min;
  double max;
};

const std::map<std::string, Setting<Score>> kScoreSettings = {{"step", {&Score::step, 0.001, 10}},
                                                              {"loudness", {&Score::loudness, -60, 0}}};

// Attack and release cannot be 0: that would click.
const std::map<std::string, Setting<Voice>> kVoiceSettings = {
    {"gain", {&Voice::gain, 0.001, 10}},     {"duty", {&Voice::duty, 0.05, 0.95}},
    {"attack", {&Voice::attack, 0.001, 10}}, {"decay", {&Voice::decay, 0.001, 10}},
    {"sustain", {&Voice::sustain, 0, 1}},    {"release", {&Voice::release, 0.001, 10}},
    {"slide", {&Voice::slide, -2000, 2000}}, {"vibrato", {&Voice::vibrato, 0, 24}},
    {"echo", {&Voice::echo, 0, 0.9}},        {"lowpass", {&Voice::lowpass, 20, 20000}},
    {"delay", {&Voice::delay, 0.001, 2}}};

const std::map<std::string, Wave> kWaves = {{"pulse", Wave::Pulse},
                                            {"saw", Wave::Saw},
                                            {"triangle", Wave::Triangle},
                                            {"sine", Wave::Sine},
                                            {"noise", Wave::Noise}};

// A letter's index is its distance from C in semitones, with dots for the black keys: C is 0, E 4,
// F 5, A 9.
constexpr std::string_view kOctave = "C.D.EF.G.A.B";

template <class Table>
auto& Find(Table& table, const std::string& name, const std::string& kind, const SourceLine& line) {
  const auto found = table.find(name);
  if (found == table.end()) throw AssetError(line.place, "unknown " + kind + " '" + name + "'");
  return found->second;
}

// Applies the line's `name=value` words from `firstWord` on.
template <class Owner>
void ApplySettings(Owner& owner, const std::map<std::string, Setting<Owner>>& settings,
                   const SourceLine& line, std::size_t firstWord) {
  for (std::size_t i = firstWord; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const std::string name = word.substr(0, word.find('='));
    const Setting<Owner>& setting = Find(settings, name, "setting", line);
    const char* end = word.data() + word.size();
    double value = 0;
    // In a word without '=' the name is the whole word, and one more would step past its end;
    // min() leaves an empty range instead, which fails as a number.
    const auto read = std::from_chars(std::min(word.data() + name.size() + 1, end), end, value);
    // A rest such as the "x" of "3x" is refused through `ptr`. The range test is written as a
    // negation so that NaN, which from_chars accepts, fails too.
    if (read.ec != std::errc() || read.ptr != end || !(value >= setting.min && value <= setting.max)) {
      std::ostringstream problem;
      problem << name << " takes a number from " << setting.min << " to " << setting.max;
      throw AssetError(line.place, problem.str());
    }
    owner.*setting.field = value;
  }
}

void AddVoice(Score& score, const SourceLine& line) {
  if (line.words.size() < 3) throw AssetError(line.place, "expected: voice NAME WAVE");
  Voice voice;
  voice.wave = Find(kWaves, line.words[2], "wave", line);
  ApplySettings(voice, kVoiceSettings, line, 3);
  if (!score.voices.emplace(line.words[1], voice).second)
    throw AssetError(line.place, "a second voice of this name");
}

int ParseKey(const std::string& name, const SourceLine& line) {
  static const std::regex form("[A-G][#b]?[0-9]");
  if (!std::regex_match(name, form)) throw AssetError(line.place, "'" + name + "' is not a note");
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // A4 gives 12 * (4 + 1) + 9 = 69, and Bb3 gives 12 * (3 + 1) + 11 - 1 = 58.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name[0])) + accidental;
}

void AddStep(Voice& voice, const std::string& word, const SourceLine& line) {
  if (word == "-") {
    // Adds 1 to the notes that end exactly at this step, so a whole chord is held on. A note at 0
    // of length 1 grows to 2 at step 1; after a "." nothing reaches the present step and "-" is
    // one more rest.
    for (Note& note : voice.notes) note.length += note.start + note.length == voice.steps;
  } else if (word != ".") {
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
      voice.notes.push_back({ParseKey(name, line), voice.steps, 1});
    }
  }
  ++voice.steps;
}

// The voices of a paragraph start together, where the longest voice so far has ended.
void StartParagraph(Score& score) {
  // With voices at 16 and 12 steps both go on from 16; the shorter one is silent in between.
  int steps = 0;
  for (const auto& [name, voice] : score.voices) steps = std::max(steps, voice.steps);
  for (auto& [name, voice] : score.voices) voice.steps = steps;
}

void AddSteps(Score& score, const SourceLine& line) {
  const std::string& label = line.words.front();
  Voice& voice = Find(score.voices, label.substr(0, label.size() - 1), "voice", line);
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    // A bar line is for the reader's eye and takes no time.
    if (line.words[i] != "|") AddStep(voice, line.words[i], line);
  }
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
  Score score;
  for (const SourceLine& line : ReadSourceFile(file)) {
    // Must come before the line's own steps are added, or they would count towards the common
    // start.
    if (line.startsParagraph) StartParagraph(score);
    if (line.words.front() == "voice") {
      AddVoice(score, line);
    } else if (line.words.front().ends_with(':')) {
      AddSteps(score, line);
    } else {
      ApplySettings(score, kScoreSettings, line, 0);
    }
  }
  // Also true of a score with no voices at all. RenderLoop relies on the refusal: one note means
  // at least one step, so its loop has a length.
  const auto silent = [](const auto& entry) { return entry.second.notes.empty(); };
  if (std::all_of(score.voices.begin(), score.voices.end(), silent))
    throw AssetError(file.string(), "no notes");
  return score;
}

}  // namespace tools
