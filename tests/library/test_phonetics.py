#!/usr/bin/env python3
"""The dictionary's phonetics as the assembly writes them from espeak-ng's transcriptions: broad
American symbols, the stress mark at the start of the stressed syllable (found by the longest
English onset before its vowel), none on a word of one syllable."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "library"))
import assemble  # noqa: E402

# espeak-ng's output for a word of the sample -> what the look-up shows.
CASES = [
    # one syllable: no mark, broad symbols
    ("hˈɛlp", "help"), ("lˈɛt", "let"), ("ðˈə", "ðə"), ("ˈeɪ", "eɪ"), ("stɹˈiːt", "striːt"),
    ("fˈɜːst", "fɜːrst"), ("tʃˈeɪndʒ", "tʃeɪndʒ"),
    # the mark moves before the onset of its syllable
    ("wˈɔːɾɚ", "ˈwɔːtər"), ("ɐbˈaʊt", "əˈbaʊt"), ("mɪstˈeɪk", "mɪˈsteɪk"), ("ɪŋklˈuːd", "ɪŋˈkluːd"),
    # ... and no further than a run that can begin an English word
    ("ɛkspˈɛnsɪv", "ekˈspensɪv"), ("ɛkstʃˈeɪndʒ", "eksˈtʃeɪndʒ"), ("ɪkskjˈuːz", "ɪkˈskjuːz"),
    ("ʌpstˈɛɹz", "ʌpˈsterz"), ("ʃæŋhˈaɪ", "ʃæŋˈhaɪ"), ("kəmpjˈuːɾɚ", "kəmˈpjuːtər"),
    ("ɐksˈɛpt", "əkˈsept"), ("ɡʊdbˈaɪ", "ɡʊdˈbaɪ"),
    # secondary and primary marks in one word; a mark on the first syllable goes to the word's start
    ("ɛnvˌaɪɹənmˈɛntəl", "enˌvaɪrənˈmentəl"), ("ɹˌɛkəmˈɛnd", "ˌrekəˈmend"), ("tˌiːvˈiː", "ˌtiːˈviː"),
    ("ˌʌndɚstˈænd", "ˌʌndərˈstænd"), ("sˈuːpɚmˌɑːɹkɪt", "ˈsuːpərˌmɑːrkɪt"), ("ˈɛnɪθˌɪŋ", "ˈenɪˌθɪŋ"),
    # r: the schwa before an onset r, a doubled r, r after a long vowel, hurry's r between vowels
    ("ɚɹˈaɪv", "əˈraɪv"), ("bˈæɾɚɹi", "ˈbætəri"), ("ɪnʃˈʊɹɹəns", "ɪnˈʃʊrəns"), ("bɹoʊʃˈʊɹr", "broʊˈʃʊr"),
    ("moːɹˈoʊvɚ", "moːrˈoʊvər"), ("hˈɜːɹi", "ˈhɜːri"), ("ɹᵻtˈɜːn", "rɪˈtɜːrn"),
    # vowels next to each other are syllables of their own; ours' stressed schwa is its diphthong's
    ("piˈænoʊ", "piˈænoʊ"), ("aɪdˈiə", "aɪˈdiə"), ("ˈaʊɚ", "ˈaʊər"), ("aʊˈɚz", "ˈaʊərz"),
    # syllabic n, and the glottal stop before it
    ("fɚɡˈɑːʔn̩", "fərˈɡɑːtən"), ("wˈʌzn̩t", "ˈwʌzənt"),
    # a head word spoken as two
    ("hˈɑːŋ dʒˈoʊ", "ˈhɑːŋˈdʒoʊ"),
]


class BroadPhonetics(unittest.TestCase):
    def test_espeak_transcriptions_in_the_learners_notation(self):
        for raw, shown in CASES:
            with self.subTest(raw=raw):
                self.assertEqual(assemble.normalize_ipa(raw), shown)

    def test_a_transcription_the_dictionary_cannot_hold_stops_the_assembly(self):
        for raw in ("", "ˈ", "a$b", "[ə]"):
            with self.subTest(raw=raw):
                with self.assertRaises(assemble.AssemblyError):
                    assemble.normalize_ipa(raw)


if __name__ == "__main__":
    unittest.main()
