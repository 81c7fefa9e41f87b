/*
 * Renders a score to samples. Each note is an oscillator shaped by an envelope and then filtered;
 * the notes and their echoes are summed into one mix, which is scaled to the wanted loudness at
 * the end. Effects are trimmed and padded with silence, while loops are folded so that their end
 * runs into their beginning. The same score gives the same samples each time, which the stored
 * fingerprints depend on.
 */
#include "tools/assets/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tools {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHz = 5.5;
constexpr double kVibratoOnset = 0.25;  // seconds until full depth
constexpr double kMaxCyclesPerSample = 0.45;
constexpr double kNoiseValuesPerCycle = 8;
constexpr double kRumbleHz = 20;
constexpr double kLastEchoLevel = 0.005;
constexpr double kInaudible = 0.0005;
constexpr double kLoudnessWindow = 0.05;  // seconds
constexpr double kFilterTail = 0.05;      // seconds
constexpr double kSilentTail = 0.1;       // seconds

std::size_t ToSamples(double seconds) {
  return std::lround(seconds * kSampleRate);
}

class Oscillator {
 public:
  explicit Oscillator(const Voice& voice) : voice_(voice) {}

  double Next(double hertz) {
    // The cap stays under half a cycle per sample, the highest pitch that samples can carry, and
    // keeps the two zones of Edge() from overlapping.
    const double advance = std::min(hertz / kSampleRate, kMaxCyclesPerSample);
    const double value = Value(advance);
    phase_ = std::fmod(phase_ + advance, 1);
    return value;
  }

 private:
  // Rounds off a jump of the wave at phase 0, which would otherwise alias (a polynomial band-limited step).
  static double Edge(double phase, double advance) {
    if (phase < advance) return -std::pow(1 - phase / advance, 2);
    if (phase > 1 - advance) return std::pow(1 - (1 - phase) / advance, 2);
    return 0;
  }

  double Value(double advance) {
    switch (voice_.wave) {
      case Wave::Pulse:
        // Subtracting the duty centres the wave: 0.5 gives 1 and -1, 0.25 gives 1.5 for a quarter
        // of the cycle and -0.5 for the rest.
        return 2 * ((phase_ < voice_.duty) - voice_.duty) + Edge(phase_, advance) -
               Edge(std::fmod(phase_ + 1 - voice_.duty, 1), advance);
      case Wave::Saw:
        return 2 * phase_ - 1 - Edge(phase_, advance);
      case Wave::Triangle:
        return 1 - 4 * std::abs(std::fmod(phase_ + 0.25, 1) - 0.5);
      case Wave::Sine:
        return std::sin(kTurn * phase_);
      case Wave::Noise:
        // True just after the phase passes a multiple of 1/8, so a random value is held for an
        // eighth of a cycle and the pitch sets how coarse the noise is.
        if (std::fmod(phase_, 1 / kNoiseValuesPerCycle) < advance)
          noise_ = 2.0 * random_() / random_.max() - 1;
        return noise_;
    }
    return 0;
  }

  const Voice& voice_;
  double phase_ = 0;
  double noise_ = 0;
  // Default seed, so every note draws the same noise and a new rendering matches the last.
  std::minstd_rand random_;
};

double Envelope(const Voice& voice, double time, double held) {
  const double rise = std::min(time / voice.attack, 1.0);
  const double fall = std::exp(-std::max(time - voice.attack, 0.0) / voice.decay);
  // Stays at 1 until `held` has passed, then falls to 0 within the release time; squaring it
  // softens the end.
  const double release = std::clamp(1 - (time - held) / voice.release, 0.0, 1.0);
  return rise * std::lerp(voice.sustain, 1.0, fall) * release * release;
}

double Frequency(const Voice& voice, int key, double time) {
  const double wobble =
      voice.vibrato * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHz * time);
  // Twelve semitones double the frequency: key 81 gives 880 Hz, and a slide of 12 adds an octave
  // per second, counted from the note's own start.
  return 440 * std::exp2((key - 69 + voice.slide * time + wobble) / 12);
}

// Keeps the band from kRumbleHz to `lowpass`; a narrow pulse or slow noise would otherwise sit off centre.
void Filter(Samples& samples, double lowpass) {
  const double highRate = 1 - std::exp(-kTurn * lowpass / kSampleRate);
  const double lowRate = 1 - std::exp(-kTurn * kRumbleHz / kSampleRate);
  double once = 0, twice = 0, rumble = 0;
  for (double& sample : samples) {
    once += highRate * (sample - once);
    twice += highRate * (once - twice);
    // Follows the slow drift of the signal, which the next line takes away.
    rumble += lowRate * (twice - rumble);
    sample = twice - rumble;
  }
}

Samples RenderNote(const Voice& voice, int key, double held) {
  Oscillator oscillator(voice);
  // The envelope is 0 after the release; the extra tail lets the filter die away.
  Samples samples(ToSamples(held + voice.release + kFilterTail));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    samples[i] = oscillator.Next(Frequency(voice, key, time)) * Envelope(voice, time, held);
  }
  Filter(samples, voice.lowpass);
  return samples;
}

void MixIn(Samples& mix, const Samples& samples, std::size_t start, double gain) {
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += gain * samples[i];
}

Samples Mix(const Score& score) {
  Samples mix;
  for (const auto& [name, voice] : score.voices) {
    for (const Note& note : voice.notes) {
      const Samples samples = RenderNote(voice, note.key, note.length * score.step);
      double time = note.start * score.step;
      // An echo of 0 ends this after the note itself; 0.5 gives eight rounds, as 0.5^7 is about
      // 0.008 and 0.5^8 about 0.004. The level must shrink, so the setting's limit of 0.9 is what
      // ends the loop.
      for (double level = 1; level > kLastEchoLevel; level *= voice.echo, time += voice.delay) {
        MixIn(mix, samples, ToSamples(time), voice.gain * level);
      }
    }
  }
  return mix;
}

void SetLoudness(Samples& samples, double decibels) {
  const std::size_t window = ToSamples(kLoudnessWindow);
  double energy = 0, loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window, so `energy` is the sum of squares over the latest
    // window.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
  }
  // Silence has no level to scale and would divide by zero.
  if (loudest == 0) return;
  const double gain = std::pow(10, decibels / 20) / std::sqrt(loudest / window);
  for (double& sample : samples) sample *= gain;
}

}  // namespace

Samples RenderEffect(const Score& score) {
  Samples samples = Mix(score);
  // Comes before the trimming below, whose threshold is meant for the final level.
  SetLoudness(samples, score.loudness);
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  samples.resize(samples.size() + ToSamples(kSilentTail));
  return samples;
}

Samples RenderLoop(const Score& score) {
  int steps = 0;
  for (const auto& [name, voice] : score.voices) steps = std::max(steps, voice.steps);
  const Samples once = Mix(score);
  Samples loop(ToSamples(steps * score.step));
  // What rings on past the end is added to the start: in a loop of 1000 samples, sample 1200 lands
  // on 200. Trimming or padding would break this seam.
  for (std::size_t i = 0; i < once.size(); ++i) loop[i % loop.size()] += once[i];
  SetLoudness(loop, score.loudness);
  return loop;
}

}  // namespace tools
