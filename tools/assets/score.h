#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tools {

enum class Wave { Pulse, Saw, Triangle, Sine, Noise };

struct Note {
  int key = 0;    // semitones; 69 is A4, 440 Hz
  int start = 0;  // steps
  int length = 1;
};

// One instrument and what it plays. Times are in seconds, pitches in semitones.
struct Voice {
  Wave wave = Wave::Pulse;
  double gain = 1;  // against the other voices
  double duty = 0.5;
  double attack = 0.003;
  double decay = 0.1;  // time constant of the fall from full level to `sustain`
  double sustain = 1;
  double release = 0.02;
  double slide = 0;  // per second
  double vibrato = 0;
  double lowpass = 8000;  // Hz
  double echo = 0;        // level of each repeat against the one before
  double delay = 0.1;     // between repeats

  std::vector<Note> notes;
  int steps = 0;
};

// A sound effect or a piece of music. Assets/README.md describes the text form.
struct Score {
  double step = 0.1;      // seconds
  double loudness = -18;  // dBFS RMS of the loudest stretch
  std::map<std::string, Voice> voices;
};

Score ReadScore(const std::filesystem::path& file);

}  // namespace tools
