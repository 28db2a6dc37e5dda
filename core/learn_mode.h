// kolvane's nine learning modes: the values of ModeIndex, which Set.dat keeps in field 3.
// ModeIndex itself stays a plain int, since an edited Set.dat can hold any number and the
// window has to cope with one outside the nine.
#pragma once

namespace LearnMode {

inline constexpr int FullText = 1;      // AllWordModePicture
inline constexpr int SentenceStudy = 2; // SenModePicture
inline constexpr int Translation = 3;   // TextModePicture
inline constexpr int DictationTest = 4; // WriteWordModePicture
inline constexpr int Media = 5;         // VideoModePicture
inline constexpr int ReadAfter = 6;     // VoiceModePicture
inline constexpr int FreeSpelling = 7;  // WriteModePicture
inline constexpr int Recall = 8;        // ClickWordModePicture
inline constexpr int WordFillIn = 9;    // CurrentWordModePicture

// Whether a ModeIndex names one of the nine modes.
inline constexpr bool isValid(int mode)
{
    return mode >= FullText && mode <= WordFillIn;
}

} // namespace LearnMode
