// Square-wave tones on the speaker, timed in display frames.
#pragma once
#include <cstdint>

constexpr int32_t TONE_DIVIDEND = 1331000;

// The speaker and its switch.
struct SoundState {
  int16_t soundOn = 1;
  uint16_t currentDivisor = 65535;
  bool speakerGate = false;   // the tone reaches the speaker
  bool keptGate = false;      // the gate state kept by speakerOn
  int16_t noiseDepth = 0;     // the tones of a noise burst are not logged apart

  void reset() { *this = SoundState{}; }
};
extern SoundState sound;

uint16_t toneDivisor(int16_t pitch);
void setTone(int16_t pitch);
void speakerOn();
void speakerOff();
void playTone(int16_t pitch, int16_t frames);
void clickSound();
void sweepSound();
// The noise burst: one short tone per draw, its pitch the draw's low ten bits. The
// caller supplies the random draws, so the sound does not own a generator.
constexpr int NOISE_TONES = 5;
void noiseSound(const int16_t (&draws)[NOISE_TONES]);
