// The wave files the recorder plays back: a file is taken whole or refused, never half-read.
#include "fuzz/fuzz_support.h"
#include "media/wavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::optional<media::WaveFile> wave = media::parseWave(bytes);
    if (!wave)
        return 0;
    FUZZ_CHECK(wave->format.isValid());
    FUZZ_CHECK(wave->format.bytesPerFrame() > 0);
    FUZZ_CHECK(wave->data.size() % wave->format.bytesPerFrame() == 0);
    FUZZ_CHECK(wave->data.size() <= media::kMaxWaveData);
    FUZZ_CHECK(wave->data.size() + 12 <= bytes.size());
    FUZZ_CHECK(bytes.contains(wave->data));
    return 0;
}
