// The speaker: a square wave generated in the audio callback from the current divisor.
// The buffer is small so that a tone of one display frame is heard as one.
#include <SDL.h>
#include <atomic>
#include "platform/host.h"

namespace {

constexpr double TIMER_CLOCK = 1193182.0;
constexpr float AMPLITUDE = 0.12f;

std::atomic<uint32_t> toneDivisor{0};   // 0: silent
SDL_AudioDeviceID device = 0;
int sampleRate = 48000;
double phase = 0;

void SDLCALL fillAudio(void*, Uint8* stream, int length) {
  float* out = reinterpret_cast<float*>(stream);
  int samples = length / int(sizeof(float));
  uint32_t divisor = toneDivisor.load(std::memory_order_relaxed);
  if (divisor == 0) {
    for (int i = 0; i < samples; ++i) out[i] = 0;
    phase = 0;
    return;
  }
  double step = TIMER_CLOCK / divisor / sampleRate;
  for (int i = 0; i < samples; ++i) {
    out[i] = phase < 0.5 ? AMPLITUDE : -AMPLITUDE;
    phase += step;
    phase -= int(phase);
  }
}

}  // namespace

// Without an audio device the game runs silent.
void sdlOpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 256;   // about 5 ms
  want.callback = fillAudio;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) return;
  sampleRate = have.freq;
  SDL_PauseAudioDevice(device, 0);
}

void sdlCloseAudio() {
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
}

void hostToneOn(uint16_t divisor) { toneDivisor.store(divisor == 0 ? 65536u : divisor); }
void hostToneOff() { toneDivisor.store(0); }
void hostSoundEvent(const char*) {}
