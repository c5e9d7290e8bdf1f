#!/usr/bin/env python3
"""Checks a recording of the game's mixed output for silence and clipping.

Record one with SDL's disk audio driver, e.g.
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw ./build/zorvalune --autoplay --seconds 30
and run: tools/audio_gaps.py out.raw
The file is raw signed 16-bit little-endian samples, stereo, 44100 Hz (the
game's mixer format). Prints the longest silent stretch, the peak, the samples
at full scale and a loudness line per second; exits 1 when a silence is longer
than --max-gap seconds or the mix clipped.
"""
import argparse
import array
import math
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--rate", type=int, default=44100)
    parser.add_argument("--channels", type=int, default=2)
    parser.add_argument("--max-gap", type=float, default=2.0, help="seconds of silence allowed")
    parser.add_argument("--floor-db", type=float, default=-60.0, help="a 50 ms window below this is silent")
    parser.add_argument("--skip", type=float, default=0.0, help="seconds to ignore at the start")
    args = parser.parse_args()

    samples = array.array("h")
    with open(args.file, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    frames = len(samples) // args.channels
    if frames == 0:
        print("empty recording")
        return 1
    window = args.rate // 20
    floor = 32767 * 10 ** (args.floor_db / 20)
    start = int(args.skip * args.rate)
    longest = run = 0.0
    longest_at = 0.0
    per_second = []
    for w in range(start // window, frames // window):
        chunk = samples[w * window * args.channels:(w + 1) * window * args.channels]
        rms = math.sqrt(sum(v * v for v in chunk) / len(chunk))
        per_second.append(rms)
        if rms < floor:
            run += window / args.rate
            if run > longest:
                longest, longest_at = run, (w + 1) * window / args.rate - run
        else:
            run = 0.0
    peak = max(abs(v) for v in samples[start * args.channels:])
    clipped = sum(1 for v in samples if v >= 32767 or v <= -32768)
    print(f"{frames / args.rate:.1f} s recorded; longest silence {longest:.2f} s (from {longest_at:.2f} s); "
          f"peak {peak / 32767:.3f} of full scale ({20 * math.log10(max(peak, 1) / 32767):.1f} dBFS); "
          f"{clipped} samples at full scale")
    for s in range(0, len(per_second), 20):
        second = per_second[s:s + 20]
        loud = 20 * math.log10(max(max(second), 1) / 32767)
        print(f"  {args.skip + s / 20:5.0f} s  loudest 50 ms: {loud:6.1f} dBFS")
    return 1 if longest > args.max_gap or clipped else 0


if __name__ == "__main__":
    sys.exit(main())
