// The speaker: a square wave generated in the audio callback from the current divisor.
// The buffer is small so that a tone of one display frame is heard as one.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include "platform/host.h"
#include "platform/sdl/sdl_backend.h"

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

// The sound libraries under SDL (ALSA, sndio, ...) write their own complaints to stderr
// when they find no sound card. While the drivers are tried, stderr goes to /dev/null;
// SDL's own error text is not lost by that.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

bool openDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 256;   // about 5 ms
  want.callback = fillAudio;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) return false;
  sampleRate = have.freq;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

// The drivers that make no sound (a file, nothing) only when asked for by name.
bool makesSound(const char* driver) { return SDL_strcmp(driver, "disk") != 0 && SDL_strcmp(driver, "dummy") != 0; }

bool openAnyDriver() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openDevice();
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const char* driver = SDL_GetAudioDriver(i);
    if (!makesSound(driver) || SDL_AudioInit(driver) != 0) continue;
    if (openDevice()) return true;
    SDL_AudioQuit();
  }
  return false;
}

}  // namespace

// Without an audio device the game runs silent, and says so once.
void sdlOpenAudio() {
  bool opened = false;
  {
    QuietStderr quiet;
    opened = openAnyDriver();
  }
  if (!opened) std::fputs("no audio device: sound is off\n", stderr);
}

void sdlCloseAudio() {
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
  SDL_AudioQuit();
}

void hostToneOn(uint16_t divisor) { toneDivisor.store(divisor == 0 ? 65536u : divisor); }
void hostToneOff() { toneDivisor.store(0); }
void hostSoundEvent(const char*) {}
