// Speaker sounds: a square wave of the timer clock divided by a divisor, timed in frames.
#include "platform/sound.h"
#include <cstdio>
#include "platform/clock.h"
#include "platform/host.h"

SoundState sound;


uint16_t toneDivisor(int16_t pitch) {
  // The 16-bit division overflows for small pitches; only the low 16 bits are kept, and
  // a zero pitch gives all ones.
  if (pitch == 0) return 0xFFFF;
  uint32_t p = uint16_t(pitch);
  return uint16_t(uint32_t(TONE_DIVIDEND) / p);
}

void setTone(int16_t pitch) {
  sound.currentDivisor = toneDivisor(pitch);
  if (sound.speakerGate) hostToneOn(sound.currentDivisor);
}

void speakerOn() {
  sound.keptGate = sound.speakerGate;
  if (sound.soundOn == 1) {
    sound.speakerGate = true;
    hostToneOn(sound.currentDivisor);
  }
}

void speakerOff() {
  sound.speakerGate = sound.keptGate;
  if (!sound.speakerGate) hostToneOff();
}

static void logSound(const char* text) {
  if (sound.soundOn == 1 && sound.noiseDepth == 0) hostSoundEvent(text);
}

void playTone(int16_t pitch, int16_t frames) {
  char line[40];
  std::snprintf(line, sizeof line, "tone %d %d", pitch, frames);
  logSound(line);
  setTone(pitch);
  speakerOn();
  waitFrames(frames);
  speakerOff();
}

void clickSound() { playTone(2000, 1); }

void sweepSound() {
  logSound("sweep");
  speakerOn();
  for (int16_t p = 100; p <= 1150; p += 50) {
    setTone(p);
    waitRetrace();
  }
  speakerOff();
}

void noiseSound(const int16_t (&draws)[NOISE_TONES]) {
  logSound("noise");
  ++sound.noiseDepth;
  for (int16_t draw : draws) playTone(int16_t(draw & 1023), 1);
  --sound.noiseDepth;
}
