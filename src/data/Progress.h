#pragma once

/// A point of the campaign as one number that can be compared: chapter x 1000 + wave.
inline constexpr int kWavesPerChapterCode = 1000;

constexpr int LevelWave(int chapter, int wave) { return chapter * kWavesPerChapterCode + wave; }
constexpr int ChapterOf(int levelWave) { return levelWave / kWavesPerChapterCode; }
constexpr int WaveOf(int levelWave) { return levelWave % kWavesPerChapterCode; }
