// Renders every synthesised sound to WAV and to a waveform + spectrogram PNG for inspection,
// and reports how long the synthesis took. Built by hand (see docs/art-and-sound.md):
//   g++ -O2 -std=c++20 -I. tools/sound_preview.cpp sound/Synth*.cpp sound/SoundSynthesizer.cpp \
//       platform/Log.cpp platform/Random.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/sound_preview
//   /tmp/sound_preview /tmp/sounds
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sound/SoundSynthesizer.h"

namespace {

// Writes a 44-byte header and then the samples as 16-bit PCM at a fixed 44100 Hz. Integers go out
// in host byte order, which matches the format on little-endian machines.
void WriteWav(const std::filesystem::path& file, const reelhall::platform::SoundBuffer& buffer) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  out.write("RIFF", 4); u32(36 + bytes); out.write("WAVEfmt ", 8);
  u32(16); u16(1); u16(static_cast<uint16_t>(buffer.channels)); u32(44100);
  u32(44100 * 2 * buffer.channels); u16(static_cast<uint16_t>(2 * buffer.channels)); u16(16);
  out.write("data", 4); u32(bytes);
  out.write(reinterpret_cast<const char*>(buffer.samples.data()), bytes);
}

// In-place radix-2 transform; the length must be a power of two. The first loop puts the input in
// bit-reversed order, then each pass merges neighbouring halves into blocks twice as long.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    // Adds one to j with the carry running from the top bit down. For n = 8, j goes 0, 4, 2, 6, 1
    // and so on.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping only when i < j moves each pair once; a second swap would undo the first.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const auto w = std::polar(1.0, -2 * M_PI / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wn = 1;
      for (size_t k = 0; k < len / 2; ++k, wn *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Top: the waveform of both channels; below: a spectrogram of 0..11 kHz, louder is brighter.
void WritePicture(const std::filesystem::path& file, const reelhall::platform::SoundBuffer& buffer) {
  const int width = 900, waveHeight = 120, specHeight = 256;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, waveHeight + specHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 16, 16, 24, 255));
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  // Samples are read as interleaved pairs, so a frame is two of them.
  const size_t frames = buffer.samples.size() / 2;
  for (int x = 0; x < width; ++x) {
    // Each column covers at least one frame, so a sound shorter than 900 frames still fills the
    // width.
    const size_t from = frames * x / width, to = std::max(from + 1, frames * (x + 1) / width);
    // Starting both at zero keeps the centre line drawn, even for silence.
    int lo = 0, hi = 0;
    for (size_t i = from; i < to && i < frames; ++i) {
      lo = std::min<int>({lo, buffer.samples[2 * i], buffer.samples[2 * i + 1]});
      hi = std::max<int>({hi, buffer.samples[2 * i], buffer.samples[2 * i + 1]});
    }
    // A low of -32768 gives row 120, the spectrogram's top row, which the second pass paints over.
    const int y0 = waveHeight / 2 - hi * (waveHeight / 2) / 32768, y1 = waveHeight / 2 - lo * (waveHeight / 2) / 32768;
    for (int y = y0; y <= y1; ++y) pixels[y * pitch + x] = SDL_MapRGBA(surface->format, 120, 220, 140, 255);
  }
  const size_t window = 1024;
  std::vector<std::complex<double>> bins(window);
  for (int x = 0; x < width; ++x) {
    const size_t centre = frames * x / width;
    for (size_t k = 0; k < window; ++k) {
      // The window is centred on the column's frame. The test comes before the subtraction because
      // size_t would wrap below zero; positions before the start repeat frame 0, and those past
      // the end read as silence.
      const size_t i = centre + k < window / 2 ? 0 : centre + k - window / 2;
      const double sample = i < frames ? (buffer.samples[2 * i] + buffer.samples[2 * i + 1]) / 65536.0 : 0;
      // The Hann window fades both ends to limit leakage between frequencies.
      bins[k] = sample * (0.5 - 0.5 * std::cos(2 * M_PI * k / window));
    }
    Fft(bins);
    // Bins are about 43 Hz apart, so the first 256 of 1024 reach about 11 kHz; bin 0 lands on the
    // bottom row.
    for (int y = 0; y < specHeight; ++y) {
      // The tiny offset keeps the logarithm finite for silence.
      const double db = 20 * std::log10(std::abs(bins[y]) + 1e-9);
      // Maps -60..20 dB to 0..255, so -20 dB gives 127.
      const int v = std::clamp(static_cast<int>((db + 60) * 255 / 80), 0, 255);
      pixels[(waveHeight + specHeight - 1 - y) * pitch + x] = SDL_MapRGBA(surface->format, v, v * 3 / 4, 255 - v / 2, 255);
    }
  }
  IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path outDir = argc > 1 ? argv[1] : "/tmp/sounds";
  std::filesystem::create_directories(outDir);
  reelhall::SoundSynthesizer synthesizer;
  double total = 0;
  for (const auto& name : reelhall::SoundSynthesizer::Names()) {
    const auto start = std::chrono::steady_clock::now();
    const auto buffer = synthesizer.Synthesize(name);
    // Taken before the files are written, so the time covers synthesis alone.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    int peak = 0;
    // Widening to int first lets -32768 count as a peak of 32768.
    for (int16_t s : buffer.samples) peak = std::max(peak, std::abs(int(s)));
    std::printf("%-20s %6.2f s  peak %5d  %7.1f ms\n", name.c_str(), buffer.Seconds(), peak, ms);
    WriteWav(outDir / (name + ".wav"), buffer);
    WritePicture(outDir / (name + ".png"), buffer);
  }
  std::printf("all sounds: %.1f ms\n", total);
  return 0;
}
