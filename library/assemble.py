#!/usr/bin/env python3
"""Assembles the sample program folder next to the built programs.

From the readable sources in this folder (lessons/<BookName>/<n>.txt, dictionary.txt,
topics.txt), and the book catalogue and default settings that the catalogue tool gives from
the programs' own tables, it writes the lesson files, the recordings (synthesized with
espeak-ng, encoded with lame and ffmpeg), the word sounds, the dictionary lib.dll, the book
lists, the results files, the interface sounds, the default settings and Recorder.wav.

Synthesis and encoding results are kept in a content-addressed cache, so a second run only
does the work whose inputs changed. With --synthesize-only the script only fills the cache,
which needs nothing of the build: the build runs it from the start, while the programs and
tools are compiled, and the assembly proper then finds every result there. Files in the
program folder are rewritten only when their content differs. Every file this script wrote,
the pictures of the drawing tool among them, is listed in a manifest, so files of lessons that
were removed from the sources disappear again, while everything else in the folder (the
programs) is left alone; the manifest is also the list of what an installation ships.

A lesson source is UTF-8 text: a first line "# <topic>" (the book list shows "第<n>课 <topic>"),
then one sentence a line, "English ||| 中文", or "English ||| 中文 ||| spoken English" where
espeak-ng needs a respelling. A "◆" directly after a word marks a key word; "word{base}" gives
a look-up form the dictionary's fall-backs would not find. A line "> 注释" right after a sentence
is that sentence's note (the note box of sentence study shows it). A blank line between two
sentences ends a paragraph of the running-text layout. Every word needs its line in dictionary.txt.

Only the standard library is used.
"""

import argparse
import array
import concurrent.futures
import hashlib
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import threading
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))

# --- the library's fixed facts ---------------------------------------------------------------

# Lessons that share one recording: (first lesson, last lesson) of group k = 1, 2, ...
SOUND_GROUPS = {
    "常用英语会话": [(1, 18), (19, 38), (39, 54), (55, 68), (69, 87), (88, 105)],
    "雅思口语900句": [(1, 10), (11, 20), (21, 30), (31, 40), (41, 50), (51, 65), (66, 75)],
}
# kolvane plays these books from <n>.wmv.
VIDEO_BOOKS = {"走遍美国", "纵横美国", "英语900句视频版"}
# mini also plays these from <n>.wmv, while kolvane plays their <n>.mp3.
MINI_VIDEO_BOOKS = {"新概念英语第一册", "新概念英语第二册", "新概念英语第三册", "新概念英语第四册"}

DEFAULT_BOOK = "新英语900句"  # Set.dat and mnset.dat open its first lesson
MINI_END_LESSON = 4           # the lesson after which mini wraps to the first one

VOICE = "en-us"
SENTENCE_SPEED = 150
WORD_SPEED = 140
RATE = 22050                  # espeak-ng's own rate; every recording keeps it

LEAD_IN = 0.6                 # silence before the first sentence of a recording
GAP = 0.8                     # silence between two sentences
LESSON_GAP = 2.0              # silence between two lessons of one grouped recording
TAIL = 1.0                    # silence after the last sentence
# A sentence's range reaches a little into the silence around the speech: decoders that do
# not skip the MP3 encoder delay play the speech up to ~50 ms late, and the end must not be
# cut off by that.
PRE_MARGIN = 0.05
POST_MARGIN = 0.12
SILENCE_LEVEL = 64            # |sample| at or below this counts as silence when trimming

LAME_ARGS = ["--quiet", "-m", "m", "-b", "64", "--noreplaygain"]
# The WMA encoder delays its sound by one frame (1024 samples at this rate), and the muxer moves
# every stream of the file later by as much, so that the first packet stands at 0: decoders
# then play the recording's sample at t at 2 x 46 ms past t. The recording goes in one frame
# advanced and the pictures with the same shift, so that sound and pictures stand on the
# lesson's times.
WMA_FRAME = 1024
VIDEO_SIZE = "480x360"
VIDEO_FPS = 20
# The default engine starts the sound after a seek with the first picture at or after the
# target: each sentence of a recording with a video starts on the 0.1 s grid, which the
# pictures (every 0.05 s from 0.05 on) all fall on.
FRAME_GRID = 2205             # samples: 0.1 s
# The muxer moves the pictures one WMA frame later; topped up to a whole picture period (in the
# file's milliseconds), they fall on that grid.
VIDEO_SHIFT_MS = round((1 / VIDEO_FPS - WMA_FRAME / RATE) * 1000)

FORBIDDEN_IN_RECORDS = "*#^$|◆\\"


class AssemblyError(Exception):
    pass


def fail(message):
    raise AssemblyError(message)


# --- sources ---------------------------------------------------------------------------------

def catalog_tool_output(tool, what):
    """What the catalogue tool, built from the programs' own tables, says about what."""
    try:
        done = subprocess.run([tool, what], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError) as e:
        fail(f"{tool} {what}: {e}")
    try:
        return done.stdout.decode("utf-8")
    except UnicodeDecodeError:
        fail(f"{tool} {what}: the output is not UTF-8")


def read_catalog(tool):
    """The 25 books (name, root, count) as the program's catalogue holds them."""
    books = []
    for line in catalog_tool_output(tool, "books").splitlines():
        m = re.fullmatch(r"([^\t]+)\t(\d+)\t(\d+)", line)
        if not m:
            fail(f"{tool} books: unreadable line '{line}'")
        books.append((m.group(1), int(m.group(2)), int(m.group(3))))
    if len(books) != 25:
        fail(f"{tool} books: expected 25 books, found {len(books)}")
    root = 1
    for name, r, count in books:
        if r != root:
            fail(f"{tool} books: book {name} has root {r}, expected {root}")
        root += count + 1
    if root != 1716:
        fail(f"{tool} books: the catalogue ends at {root}, expected 1716")
    return books


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").rstrip("\r") for line in f]


def read_topics(path):
    topics = [line.strip() for line in read_lines(path) if line.strip() and not line.startswith("#")]
    if not topics:
        fail(f"{path}: no topics")
    return topics


def read_dictionary(path):
    """word -> (meaning, what espeak-ng says for it); the phonetics are synthesized from the latter."""
    entries = {}
    for number, line in enumerate(read_lines(path), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        word, sep, rest = line.partition("|")
        meaning, _, say = rest.partition("|")
        word, meaning, say = word.strip(), meaning.strip(), say.strip()
        where = f"{path}:{number}"
        if not sep or not word or not meaning:
            fail(f"{where}: expected 'word|meaning' or 'word|meaning|spoken form'")
        if not re.fullmatch(r"[a-z]+(?:'[a-z]+)*", word):
            fail(f"{where}: '{word}' is not a lower-case word")
        if any(c in meaning for c in "$[]"):
            fail(f"{where}: a meaning cannot hold '$', '[' or ']'")
        if word in entries:
            fail(f"{where}: '{word}' is listed twice")
        entries[word] = (meaning, say or word)
    return entries


# A word, optionally its look-up form in braces (went{go}), optionally the key-word mark.
WORD_RE = re.compile(r"([A-Za-z]+(?:'[A-Za-z]+)*)(?:\{([a-z]+(?:'[a-z]+)*)\})?(◆)?")
NUMBER_RE = re.compile(r"[0-9]+")


class Token:
    __slots__ = ("show", "word", "dict_word", "key")

    def __init__(self, show, word=None, key=False):
        self.show = show
        self.word = word          # the word as written, lower-cased; None for other tokens
        self.dict_word = None     # resolved against the dictionary
        self.key = key

    def lesson_text(self):
        if self.word is None:
            return self.show
        return f"{self.show}${self.dict_word}$" + ("◆" if self.key else "")


def tokenize(english, where):
    """The tokens of one sentence: words, numbers, and every other character on its own."""
    tokens = []
    i = 0
    while i < len(english):
        m = WORD_RE.match(english, i)
        if m:
            token = Token(m.group(1), m.group(1).lower(), bool(m.group(3)))
            if m.group(2):
                token.dict_word = m.group(2)
            tokens.append(token)
            i = m.end()
            continue
        m = NUMBER_RE.match(english, i)
        if m:
            tokens.append(Token(m.group(0)))
            i = m.end()
            continue
        c = english[i]
        if c == "◆":
            fail(f"{where}: a key-word mark stands directly after its word")
        if c in FORBIDDEN_IN_RECORDS or c in "{}":
            fail(f"{where}: '{c}' cannot stand in a sentence")
        tokens.append(Token(c))
        i += 1
    if len(tokens) + 2 > 200:
        fail(f"{where}: {len(tokens)} tokens, a sentence holds at most 198, its closing space and its paragraph mark")
    return tokens


class Sentence:
    __slots__ = ("tokens", "chinese", "note", "paragraph_end", "display", "spoken", "start", "end")

    def __init__(self, tokens, chinese, spoken):
        self.tokens = tokens
        self.chinese = chinese
        self.note = ""
        self.paragraph_end = False
        self.display = "".join(t.show for t in tokens)
        # A respelling where espeak-ng would read a word as its homograph (close, excuse).
        self.spoken = spoken or self.display
        self.start = self.end = None


class Lesson:
    def __init__(self, book, number, topic, sentences, source):
        self.book = book
        self.number = number
        self.topic = topic
        self.sentences = sentences
        self.source = source


def read_lesson(book, number, path):
    lines = read_lines(path)
    if not lines or not lines[0].startswith("# ") or not lines[0][2:].strip():
        fail(f"{path}:1: a lesson begins with '# <title>'")
    topic = lines[0][2:].strip()
    sentences = []
    blank_before = False
    for n, line in enumerate(lines[1:], 2):
        where = f"{path}:{n}"
        if not line.strip():
            blank_before = True
            continue
        if line.startswith(">"):
            note = line[1:].strip()
            if not sentences or blank_before:
                fail(f"{where}: a note stands on the line right after its sentence")
            if sentences[-1].note:
                fail(f"{where}: a sentence has one note")
            if not note:
                fail(f"{where}: an empty note")
            for c in note:
                if c in FORBIDDEN_IN_RECORDS:
                    fail(f"{where}: '{c}' cannot stand in a note")
            sentences[-1].note = note
            continue
        parts = line.split("|||")
        if len(parts) not in (2, 3):
            fail(f"{where}: expected 'English ||| 中文' or 'English ||| 中文 ||| spoken English'")
        english = " ".join(parts[0].split())
        chinese = parts[1].strip()
        spoken = " ".join(parts[2].split()) if len(parts) == 3 else ""
        if not english or not chinese or (len(parts) == 3 and not spoken):
            fail(f"{where}: expected 'English ||| 中文' or 'English ||| 中文 ||| spoken English'")
        if "◆" in spoken:
            fail(f"{where}: the spoken English carries no key-word marks")
        for c in chinese:
            if c in FORBIDDEN_IN_RECORDS:
                fail(f"{where}: '{c}' cannot stand in a translation")
        # A blank line between sentences ends a paragraph of the running-text layout.
        if blank_before and sentences:
            sentences[-1].paragraph_end = True
        blank_before = False
        tokens = tokenize(english, where)
        if not any(t.word for t in tokens):
            fail(f"{where}: a sentence needs at least one word")
        sentences.append(Sentence(tokens, chinese, spoken))
    if not sentences:
        fail(f"{path}: no sentences")
    return Lesson(book, number, topic, sentences, path)


def read_lessons(lessons_dir, books):
    """The lessons of the sources, checked against the catalogue; without one (books None, for
    the synthesis alone) every folder is taken as a book."""
    names = {name for name, _, _ in books} if books is not None else None
    counts = {name: count for name, _, count in books} if books is not None else {}
    order = [n for n, _, _ in books] if books is not None else sorted(os.listdir(lessons_dir))
    lessons = []
    for book in sorted(os.listdir(lessons_dir)):
        folder = os.path.join(lessons_dir, book)
        if not os.path.isdir(folder):
            continue
        if names is not None and book not in names:
            fail(f"{folder}: no book of the catalogue has this name")
        for file in sorted(os.listdir(folder)):
            m = re.fullmatch(r"([1-9][0-9]*)\.txt", file)
            if not m:
                fail(f"{os.path.join(folder, file)}: lesson sources are named <number>.txt")
            number = int(m.group(1))
            if number > counts.get(book, number):
                fail(f"{os.path.join(folder, file)}: {book} has only {counts[book]} lessons")
            lessons.append(read_lesson(book, number, os.path.join(folder, file)))
    lessons.sort(key=lambda l: (order.index(l.book), l.number))
    return lessons


def fallback_candidates(word):
    """The base forms the look-up tries for an inflected word, in its order."""
    rows = [("ing", [(3, ""), (3, "e"), (4, "")]),
            ("er", [(2, ""), (2, "e"), (3, "y"), (3, "")]),
            ("est", [(3, ""), (2, ""), (4, "y")]),
            ("s", [(1, ""), (2, ""), (3, "y")]),
            ("ed", [(2, ""), (2, "e"), (3, "y"), (3, "")])]
    for ending, steps in rows:
        if word.endswith(ending):
            return [word[:-cut] + add for cut, add in steps if cut < len(word)]
    return []


def resolve_words(lessons, dictionary):
    """Gives every word token its look-up form; all missing entries are reported at once."""
    missing = {}
    derived = {}
    for lesson in lessons:
        for s in lesson.sentences:
            for t in s.tokens:
                if t.word is None:
                    continue
                if t.dict_word is None:
                    if t.word in dictionary:
                        t.dict_word = t.word
                    else:
                        for c in fallback_candidates(t.word):
                            if c in dictionary:
                                t.dict_word = c
                                derived[t.word] = c
                                break
                if t.dict_word is None or t.dict_word not in dictionary:
                    missing.setdefault(t.dict_word or t.word, lesson.source)
    if missing:
        lines = "\n".join(f"  {w}  (first in {src})" for w, src in sorted(missing.items()))
        fail(f"dictionary.txt has no entry for {len(missing)} word(s) of the lessons:\n{lines}")
    return derived


# --- tools and the cache ---------------------------------------------------------------------

def require_tools():
    tools = {}
    for name in ("espeak-ng", "lame", "ffmpeg"):
        path = shutil.which(name)
        if not path:
            fail(f"'{name}' is not installed (see scripts/packages.txt)")
        tools[name] = path
    return tools


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, **kw)
    if r.returncode != 0:
        fail(f"{' '.join(cmd[:3])} ... failed ({r.returncode}): {r.stderr.decode(errors='replace').strip()[:2000]}")
    return r.stdout


def tool_versions(tools):
    out = []
    out.append(run([tools["espeak-ng"], "--version"]).decode(errors="replace").strip())
    out.append(run([tools["lame"], "--version"]).decode(errors="replace").splitlines()[0])
    out.append(run([tools["ffmpeg"], "-hide_banner", "-version"]).decode(errors="replace").splitlines()[0])
    return "\n".join(out)


def has_drawtext(tools):
    filters = run([tools["ffmpeg"], "-hide_banner", "-filters"]).decode(errors="replace")
    return re.search(r"\bdrawtext\b", filters) is not None


class Cache:
    def __init__(self, folder, versions):
        self.folder = folder
        self.versions = versions
        self.used = set()
        self.made = 0
        self.lock = threading.Lock()
        os.makedirs(folder, exist_ok=True)

    def key(self, *parts):
        h = hashlib.sha256(self.versions.encode())
        for p in parts:
            data = p if isinstance(p, bytes) else str(p).encode("utf-8")
            h.update(len(data).to_bytes(8, "little"))
            h.update(data)
        return h.hexdigest()

    def path(self, key, ext):
        name = key + ext
        with self.lock:
            self.used.add(name)
        return os.path.join(self.folder, name)

    def produce(self, key, ext, make):
        """The cached file for key, made by make(temp_path) when it is not there yet."""
        target = self.path(key, ext)
        if os.path.exists(target):
            return target
        fd, temp = tempfile.mkstemp(dir=self.folder, prefix=".tmp-", suffix=ext)
        os.close(fd)
        try:
            make(temp)
            os.replace(temp, target)
        finally:
            if os.path.exists(temp):
                os.remove(temp)
        with self.lock:
            self.made += 1
        return target

    def prune(self):
        for name in os.listdir(self.folder):
            if name not in self.used:
                os.remove(os.path.join(self.folder, name))


def worker_count():
    """KOLVANE_JOBS, as the build and test scripts take it, else one worker per processor."""
    try:
        jobs = int(os.environ.get("KOLVANE_JOBS", ""))
    except ValueError:
        jobs = 0
    return jobs if jobs > 0 else (os.cpu_count() or 4)


def parallel(jobs):
    """Runs the callables concurrently and returns their results in order; the first error wins."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=worker_count()) as pool:
        futures = [pool.submit(j) for j in jobs]
        return [f.result() for f in futures]


# --- audio -----------------------------------------------------------------------------------

def read_pcm(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getframerate() != RATE:
            fail(f"{path}: unexpected wave format {w.getparams()}")
        frames = w.readframes(w.getnframes())
    samples = array.array("h")
    samples.frombytes(frames)
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def trimmed(samples, pre, post):
    """The speech of a synthesis, with a margin of silence before and after it."""
    n = len(samples)
    first = 0
    while first < n and abs(samples[first]) <= SILENCE_LEVEL:
        first += 1
    if first == n:
        fail("a synthesis came out silent")
    last = n - 1
    while abs(samples[last]) <= SILENCE_LEVEL:
        last -= 1
    return samples[max(0, first - int(pre * RATE)):min(n, last + 1 + int(post * RATE))]


def wave_bytes(samples, rate=RATE):
    data = array.array("h", samples)
    if sys.byteorder == "big":
        data.byteswap()
    body = data.tobytes()
    header = b"RIFF" + (36 + len(body)).to_bytes(4, "little") + b"WAVE"
    header += b"fmt " + (16).to_bytes(4, "little") + (1).to_bytes(2, "little") + (1).to_bytes(2, "little")
    header += rate.to_bytes(4, "little") + (rate * 2).to_bytes(4, "little")
    header += (2).to_bytes(2, "little") + (16).to_bytes(2, "little")
    header += b"data" + len(body).to_bytes(4, "little")
    return header + body


def silence(seconds):
    return array.array("h", bytes(2 * int(round(seconds * RATE))))


def time_text(seconds, up):
    hundredths = math.ceil(seconds * 100 - 1e-9) if up else math.floor(seconds * 100 + 1e-9)
    return f"{hundredths // 100}.{hundredths % 100:02d}"


class Recording:
    """One recording file: the lessons it holds and their sentences, placed on one time line."""

    def __init__(self, path, lessons, on_frames=False):
        self.path = path          # relative to the program folder, "/" separated
        self.lessons = lessons
        self.on_frames = on_frames  # a video is made of it: sentences start on FRAME_GRID
        self.samples = None

    def build(self, speech):
        out = array.array("h")
        for i, lesson in enumerate(self.lessons):
            out += silence(LEAD_IN if i == 0 else LESSON_GAP)
            for j, s in enumerate(lesson.sentences):
                if j:
                    out += silence(GAP)
                if self.on_frames:
                    out += array.array("h", bytes(2 * (-len(out) % FRAME_GRID)))
                clip = speech[s.spoken]
                start = len(out) / RATE
                out += clip
                end = len(out) / RATE
                s.start, s.end = time_text(start, False), time_text(end, True)
        out += silence(TAIL)
        previous_end = 0.0
        for lesson in self.lessons:
            for s in lesson.sentences:
                if not previous_end <= float(s.start) < float(s.end):
                    fail(f"{self.path}: the times of '{s.display}' do not follow the sentence before it")
                previous_end = float(s.end)
        self.samples = out


def synthesize_speech(cache, tools, texts, speed):
    """text -> trimmed samples, synthesized in parallel where the cache has no result."""
    texts = sorted(set(texts))

    def job(text):
        key = cache.key("speech", VOICE, speed, text)
        path = cache.produce(key, ".wav", lambda temp: run(
            [tools["espeak-ng"], "-v", VOICE, "-s", str(speed), "-w", temp, "--", text]))
        return text, path

    return {text: trimmed(read_pcm(path), PRE_MARGIN, POST_MARGIN) for text, path in parallel([lambda t=t: job(t) for t in texts])}


# --- phonetics --------------------------------------------------------------------------------
#
# espeak-ng writes a stress mark right before the stressed vowel ("hˈɛlp", "ɐbˈaʊt") and narrow
# symbols of its own (a flap, r-coloured schwa). A learner's American dictionary writes broad
# symbols and puts the mark at the start of the stressed syllable, none on a word of one syllable:
# "help", "əˈbaʊt", "ˈwɔːtər". The syllable starts where its onset does: the longest run of the
# consonants before its vowel that can begin an English word.

STRESS_MARKS = "ˈˌ"
VOWELS = "aeiouæɑɒɔəɚɛɜɪʊʌɐᵻ"
DIPHTHONGS = ("eɪ", "aɪ", "ɔɪ", "aʊ", "oʊ")
AFFRICATES = ("tʃ", "dʒ")
SYLLABIC = "\u0329"          # the combining mark of a syllabic consonant (n̩)
# The consonant runs that begin English words, in espeak-ng's symbols (ɹ is r, ɾ a t).
ONSETS = {
    *"pbtdkɡfvθðszʃʒhmnlɹwj", "tʃ", "dʒ",
    "pɹ", "bɹ", "tɹ", "dɹ", "kɹ", "ɡɹ", "fɹ", "θɹ", "ʃɹ",
    "pl", "bl", "kl", "ɡl", "fl", "sl",
    "tw", "dw", "kw", "ɡw", "sw", "θw",
    "sp", "st", "sk", "sm", "sn", "sf",
    "pj", "bj", "kj", "ɡj", "mj", "fj", "vj", "hj",
    "spɹ", "stɹ", "skɹ", "spl", "skl", "skw", "spj", "skj",
}
# espeak-ng's symbols that a broad American transcription writes otherwise.
BROAD = {"ᵻ": "ɪ", "ɐ": "ə", "ɹ": "r", "ɾ": "t", "ɛ": "e", "ɚ": "ər"}


def ipa_segments(ipa):
    """The segments of one transcription: (kind, text) with kind "v" (a vowel: a diphthong or a
    vowel with its length), "c" (a consonant, an affricate as one) or "s" (a stress mark)."""
    out = []
    i = 0
    while i < len(ipa):
        c = ipa[i]
        if c in STRESS_MARKS:
            out.append(("s", c))
            i += 1
        elif c in VOWELS:
            two = ipa[i:i + 2]
            n = 2 if two in DIPHTHONGS else 1
            while ipa[i + n:i + n + 1] == "ː":
                n += 1
            out.append(("v", ipa[i:i + n]))
            i += n
        elif ipa[i:i + 2] in AFFRICATES:
            out.append(("c", ipa[i:i + 2]))
            i += 2
        else:
            out.append(("c", c))
            i += 1
    return out


def is_onset(consonants):
    return "".join(consonants) in ONSETS


def broad_ipa(raw):
    """espeak-ng's transcription of one word in a learner's American notation."""
    # One head word, even where its spoken form is two (Hangzhou: "hˈɑːŋ dʒˈoʊ").
    ipa = "".join(raw.split())
    # A syllabic n is a schwa and n; the glottal stop before it (forgotten, shorten) is a t.
    ipa = ipa.replace("ʔn" + SYLLABIC, "tən").replace("n" + SYLLABIC, "ən")
    # espeak-ng writes some r twice (insurance "ʊɹɹ", brochure "ʊɹr").
    ipa = re.sub("ɹ[ɹr]", "ɹ", ipa)
    segments = []
    marks = {}  # the index of the segment after the mark (the stressed vowel) -> the mark
    for kind, text in ipa_segments(ipa):
        if kind == "s":
            marks[len(segments)] = text
        else:
            segments.append((kind, text))
    vowels = [k for k, (kind, _) in enumerate(segments) if kind == "v"]
    # A mark belongs to the vowel it stands before, or to the next one after its consonants.
    marks = {next(v for v in vowels if v >= k): m for k, m in marks.items() if k <= vowels[-1]} if vowels else {}
    if len(vowels) < 2:
        marks = {}
    starts = {}
    for n, v in enumerate(vowels):
        if n == 0:
            starts[v] = 0
            continue
        before = vowels[n - 1]
        run = [text for _, text in segments[before + 1:v]]
        take = 0
        while take < len(run) and is_onset(run[len(run) - take - 1:]):
            take += 1
        # After a long or two-part vowel an r colours that vowel (moreover: mɔːr-ˈoʊ).
        if take == len(run) and run and run[0] == "ɹ" and (segments[before][1].endswith("ː")
                                                          or segments[before][1] in DIPHTHONGS):
            take -= 1
        starts[v] = v - take
    # A stressed r-coloured schwa right after a vowel (ours: aʊˈɚz) is the end of that vowel's
    # syllable, which carries the stress.
    for n, v in enumerate(vowels):
        if n and v in marks and segments[v][1] == "ɚ" and starts[v] == v and vowels[n - 1] == v - 1:
            marks.setdefault(v - 1, marks.pop(v))
    at = {starts[v]: mark for v, mark in marks.items()}
    out = []
    for k, (kind, text) in enumerate(segments):
        if k in at:
            out.append(at[k])
        following = segments[k + 1][1] if k + 1 < len(segments) else ""
        if text == "ɚ" and following == "ɹ":
            text = "ə"  # the r that follows is the next syllable's (around: əˈraʊnd)
        elif text.startswith("ɜ") and following != "ɹ":
            text += "ɹ"  # espeak-ng's en-us ɜː is r-coloured, as ɚ is (first: fɜːrst)
        out.append("".join(BROAD.get(c, c) for c in text))
    return "".join(out)


def normalize_ipa(text):
    ipa = broad_ipa(" ".join(text.split()))
    if not ipa or any(c in ipa for c in "$[]"):
        fail(f"espeak-ng gave an unusable transcription '{text}'")
    return ipa


def transcribe(cache, tools, spoken):
    """word -> IPA of its spoken form."""
    def job(word, say):
        key = cache.key("ipa", VOICE, say)

        def make(temp):
            with open(temp, "wb") as f:
                f.write(run([tools["espeak-ng"], "-v", VOICE, "-q", "--ipa", "--", say]))
        path = cache.produce(key, ".ipa", make)
        with open(path, encoding="utf-8") as f:
            return word, normalize_ipa(f.read())

    return dict(parallel([lambda w=w, s=s: job(w, s) for w, s in sorted(spoken.items())]))


def encode_mp3(cache, tools, samples):
    pcm = wave_bytes(samples)
    key = cache.key("mp3", LAME_ARGS, pcm)

    def make(temp):
        src = temp + ".wav"
        try:
            with open(src, "wb") as f:
                f.write(pcm)
            run([tools["lame"], *LAME_ARGS, src, temp])
        finally:
            if os.path.exists(src):
                os.remove(src)
    return cache.produce(key, ".mp3", make)


def video_filter(lesson, captions):
    """The filter graph of a lesson video (its title, and each sentence from its start to the
    next one's) and the text files it draws, by name."""
    texts = {}

    def text_file(name, text):
        texts[name] = text
        return name

    parts = [f"[0:v]settb=1/1000,setpts=PTS+{VIDEO_SHIFT_MS}",
             "drawbox=x=0:y=0:w=iw:h=70:color=0x0e2238:t=fill",
             "drawbox=x=0:y=ih-120:w=iw:h=100:color=0x0e2238@0.8:t=fill"]
    if captions:
        title = text_file("title.txt", f"{lesson.book}  第{lesson.number}课  {lesson.topic}")
        parts.append(f"drawtext=font='Noto Sans CJK SC':expansion=none:textfile='{title}'"
                     ":fontsize=24:fontcolor=white:x=(w-text_w)/2:y=22")
        count = len(lesson.sentences)
        # The picture at t is shown at t plus the muxer's shift.
        shift = WMA_FRAME / RATE
        for k, s in enumerate(lesson.sentences, 1):
            # A sentence's card stays up through the pause after it, until the next sentence
            # begins: a reading paused there still shows what was just heard.
            until = f"lt(t,{float(lesson.sentences[k].start) - shift:.4f})" if k < count else "1"
            when = f"enable='gte(t,{float(s.start) - shift:.4f})*{until}'"
            number = text_file(f"n{k}.txt", f"{k} / {count}")
            parts.append(f"drawtext=font='Liberation Sans':expansion=none:textfile='{number}'"
                         f":fontsize=64:fontcolor=0x9fc4e8:x=(w-text_w)/2:y=120:{when}")
            lines = textwrap.wrap(s.display, 40)[:3]
            for i, line in enumerate(lines):
                path = text_file(f"s{k}_{i}.txt", line)
                y = 250 + i * 28 + (3 - len(lines)) * 14
                parts.append(f"drawtext=font='Liberation Sans':expansion=none:textfile='{path}'"
                             f":fontsize=22:fontcolor=0xffe9a8:x=(w-text_w)/2:y={y}:{when}")
    return ",".join(parts) + "[v]", texts


def encode_wmv(cache, tools, lesson, samples, captions):
    samples = samples[WMA_FRAME:]
    pcm = wave_bytes(samples)
    graph_text, texts = video_filter(lesson, captions)
    key = cache.key("wmv", VIDEO_SIZE, VIDEO_FPS, graph_text, sorted(texts.items()), pcm)
    duration = f"{len(samples) / RATE:.3f}"

    def make(temp):
        work = tempfile.mkdtemp(dir=cache.folder, prefix=".tmp-video-")
        try:
            src = "audio.wav"
            with open(os.path.join(work, src), "wb") as f:
                f.write(pcm)
            graph = "graph.txt"
            for name, text in [(graph, graph_text), *texts.items()]:
                with open(os.path.join(work, name), "w", encoding="utf-8") as f:
                    f.write(text)
            run([tools["ffmpeg"], "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                 "-f", "lavfi", "-i", f"color=c=0x1f3b5c:s={VIDEO_SIZE}:r={VIDEO_FPS}:d={duration}",
                 "-i", src, "-filter_complex_script", graph, "-map", "[v]", "-map", "1:a",
                 "-c:v", "wmv2", "-b:v", "400k", "-g", str(VIDEO_FPS),
                 "-fps_mode", "passthrough", "-enc_time_base:v", "1:1000",
                 "-c:a", "wmav2", "-b:a", "64k", "-ar", str(RATE), "-ac", "1",
                 "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact",
                 "-map_metadata", "-1", "-f", "asf", os.path.abspath(temp)], cwd=work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return cache.produce(key, ".wmv", make)


# --- interface sounds ------------------------------------------------------------------------

def tone(parts, rate=44100):
    """parts: (frequency or 0 for a pause, seconds, amplitude, decay per second)."""
    out = array.array("h")
    for freq, seconds, amp, decay in parts:
        n = int(seconds * rate)
        for i in range(n):
            t = i / rate
            v = 0.0
            if freq:
                envelope = math.exp(-decay * t) * min(1.0, i / (0.002 * rate)) * min(1.0, (n - i) / (0.002 * rate))
                v = amp * envelope * math.sin(2 * math.pi * freq * t)
            out.append(int(round(v * 32767)))
    return wave_bytes(out, rate)


def interface_sounds():
    return {
        "SETTING/Sound/MouDown.wav": tone([(1800, 0.030, 0.5, 160)]),
        "SETTING/Sound/MouUp.wav": tone([(1300, 0.025, 0.35, 180)]),
        "SETTING/Sound/type.wav": tone([(2600, 0.018, 0.4, 250)]),
        "SETTING/Sound/wrong.wav": tone([(196, 0.16, 0.5, 6), (0, 0.05, 0, 0), (147, 0.24, 0.5, 6)]),
        "SETTING/Sound/WordRight.wav": tone([(880, 0.11, 0.45, 12), (1318.5, 0.22, 0.45, 9)]),
        "Recorder.wav": wave_bytes(array.array("h", bytes(2 * 44100 // 2)), 44100),
    }


# --- data files ------------------------------------------------------------------------------

def gbk(text, what):
    try:
        return text.encode("gbk")
    except UnicodeEncodeError as e:
        fail(f"{what}: '{text[e.start:e.end]}' has no code in code page 936")


def lesson_file(lesson):
    records = []
    for s in lesson.sentences:
        tokens = [t.lesson_text() for t in s.tokens]
        # A space closes every sentence, so that in the running text the next one does not
        # start right against its full stop.
        tokens.append(" ")
        if s.paragraph_end:
            tokens.append("|")
        english = "^" + "^".join(tokens) + "^"
        records.append(f"{english}#{s.chinese}#{s.start}#{s.end}#{s.note}##")
    return "*" + "*".join(records) + "*"


def titles_of(book_index, count, topics, written):
    topics = [t for t in topics if t not in written.values()]
    titles = []
    for n in range(1, count + 1):
        topic = written.get(n) or topics[(book_index * 17 + n - 1) % len(topics)]
        titles.append(f"第{n}课 {topic}")
    return titles


def rtf_escape(text):
    """RTF whose plain text is text: code-page 936 bytes as \\'hh, anything else as \\uN."""
    out = []
    for c in text:
        if c in "\\{}":
            out.append("\\" + c)
        elif 32 <= ord(c) < 127:
            out.append(c)
        else:
            try:
                out.append("".join(f"\\'{b:02x}" for b in c.encode("gbk")))
            except UnicodeEncodeError:
                n = ord(c)
                if n > 0xFFFF:
                    fail(f"'{c}' lies outside the basic plane")
                out.append(f"\\u{n if n < 0x8000 else n - 0x10000}?")
    return "".join(out)


def rtf_document(text):
    return ("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052"
            "{\\fonttbl{\\f0\\fnil\\fcharset134 " + rtf_escape("宋体") + ";}}"
            "\\uc1\\pard\\f0\\fs18 " + rtf_escape(text) + "}").encode("ascii")


def read_default_set_dat(tool):
    """The settings line the program itself falls back to, so the shipped Set.dat is that one."""
    value = catalog_tool_output(tool, "set-dat").rstrip("\n")
    if value.count("/") != 35 or not value.endswith("/"):
        fail(f"{tool} set-dat: the default Set.dat does not hold 35 fields")
    return value


def mnset_dat(end_title):
    fields = ["0", "1", "1", "1", "1", "1", "1", end_title, "0", DEFAULT_BOOK, "12615808", "0"]
    return "".join(f + "\\" for f in fields)


# --- the program folder ----------------------------------------------------------------------

def drawn_pictures(tool, work):
    """The pictures of the drawing tool, by relative path: drawn aside and listed in the manifest
    like every other file, so that an installation copies them and a picture no longer drawn goes."""
    with tempfile.TemporaryDirectory(dir=work, prefix=".tmp-pictures-") as folder:
        run([tool, folder])
        pictures = {}
        for top, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(top, name)
                with open(path, "rb") as f:
                    pictures[os.path.relpath(path, folder).replace(os.sep, "/")] = f.read()
    if not pictures:
        fail(f"{tool} drew no pictures")
    return pictures


def write_if_changed(app, rel, data=None, source=None):
    """Writes one file of the program folder atomically, only when its content differs."""
    target = os.path.join(app, *rel.split("/"))
    if data is None:
        with open(source, "rb") as f:
            data = f.read()
    try:
        with open(target, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(target), exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=os.path.dirname(target), prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temp, 0o644)
        os.replace(temp, target)
    finally:
        if os.path.exists(temp):
            os.remove(temp)
    return True


def is_learner_file(rel):
    """The files kolvane and mini write back while a learner works."""
    return (rel.startswith("Book/") or rel.startswith("SETTING/Results/")
            or rel in ("SETTING/Set.dat", "SETTING/mnset.dat"))


def read_shipped(path):
    shipped = {}
    try:
        for line in read_lines(path):
            digest, _, rel = line.partition(" ")
            if rel:
                shipped[rel] = digest
    except FileNotFoundError:
        pass
    return shipped


def learner_changed(app, rel, shipped):
    """True when the file exists and is no longer what the last assembly put there."""
    target = os.path.join(app, *rel.split("/"))
    try:
        with open(target, "rb") as f:
            present = hashlib.sha256(f.read()).hexdigest()
    except FileNotFoundError:
        return False
    return rel in shipped and present != shipped[rel]


def keep_shipped_copies(folder, learner_files):
    """The learner files as shipped, beside the build: the tests check the sample folder's own
    text there, since the copies in the program folder change as soon as someone uses it."""
    for rel, data in sorted(learner_files.items()):
        write_if_changed(folder, rel, data=data)
    for top, _, names in os.walk(folder):
        for name in names:
            rel = os.path.relpath(os.path.join(top, name), folder).replace(os.sep, "/")
            if rel not in learner_files:
                os.remove(os.path.join(top, name))


def remove_stale(app, manifest_path, current):
    try:
        old = set(read_lines(manifest_path))
    except FileNotFoundError:
        return 0
    removed = 0
    for rel in sorted(old - current):
        if not rel:
            continue
        removed += remove_from_folder(app, rel)
    return removed


def remove_from_folder(root, rel):
    """Removes one file of a program folder and the folders it leaves empty; True if it was there."""
    path = os.path.join(root, *rel.split("/"))
    there = os.path.isfile(path)
    if there:
        os.remove(path)
    folder = os.path.dirname(path)
    while folder != root and os.path.isdir(folder) and not os.listdir(folder):
        os.rmdir(folder)
        folder = os.path.dirname(folder)
    return there


def assemble(args):
    began = time.monotonic()
    books = read_catalog(args.catalog) if args.catalog else None
    topics = read_topics(os.path.join(HERE, "topics.txt"))
    dictionary = read_dictionary(os.path.join(HERE, "dictionary.txt"))
    lessons = read_lessons(os.path.join(HERE, "lessons"), books)
    derived = resolve_words(lessons, dictionary)
    if not any(l.book == DEFAULT_BOOK and l.number == 1 for l in lessons):
        fail(f"lessons/{DEFAULT_BOOK}/1.txt is missing: the default settings open it")

    tools = require_tools()
    cache = Cache(args.cache, tool_versions(tools))
    captions = has_drawtext(tools)
    if not captions:
        print("assemble.py: ffmpeg has no drawtext filter; the videos carry no captions", file=sys.stderr)

    # Synthesis: every sentence, every dictionary word and its transcription.
    speech = synthesize_speech(cache, tools, [s.spoken for l in lessons for s in l.sentences], SENTENCE_SPEED)
    words = sorted(dictionary)

    def word_job(word):
        say = dictionary[word][1]
        key = cache.key("speech", VOICE, WORD_SPEED, say)
        path = cache.produce(key, ".wav", lambda temp: run(
            [tools["espeak-ng"], "-v", VOICE, "-s", str(WORD_SPEED), "-w", temp, "--", say]))
        return word, wave_bytes(trimmed(read_pcm(path), 0.02, 0.08))

    word_sounds = dict(parallel([lambda w=w: word_job(w) for w in words]))
    phonetics = transcribe(cache, tools, {w: dictionary[w][1] for w in words})

    # Recordings: one per lesson, or one per group of lessons.
    recordings = []
    for book in dict.fromkeys(l.book for l in lessons):
        own = [l for l in lessons if l.book == book]
        if book in SOUND_GROUPS:
            for k, (first, last) in enumerate(SOUND_GROUPS[book], 1):
                members = [l for l in own if first <= l.number <= last]
                if members:
                    recordings.append(Recording(f"Sound/{book}/{k}.mp3", members))
        else:
            for l in own:
                ext = "wmv" if book in VIDEO_BOOKS else "mp3"
                recordings.append(Recording(f"Sound/{book}/{l.number}.{ext}", [l],
                                            on_frames=book in VIDEO_BOOKS or book in MINI_VIDEO_BOOKS))
    for r in recordings:
        r.build(speech)

    encodes = []
    for r in recordings:
        if r.path.endswith(".mp3"):
            encodes.append((r.path, lambda r=r: encode_mp3(cache, tools, r.samples)))
        else:
            encodes.append((r.path, lambda r=r: encode_wmv(cache, tools, r.lessons[0], r.samples, captions)))
        lesson = r.lessons[0]
        if len(r.lessons) == 1 and lesson.book in MINI_VIDEO_BOOKS:
            encodes.append((f"Sound/{lesson.book}/{lesson.number}.wmv",
                            lambda r=r: encode_wmv(cache, tools, r.lessons[0], r.samples, captions)))
    encoded = parallel([job for _, job in encodes])
    if args.synthesize_only:
        if args.stamp:
            with open(args.stamp, "w", encoding="utf-8") as f:
                f.write(f"{len(recordings)} recordings\n")
        print(f"sample recordings: {cache.made} syntheses/encodings made, {time.monotonic() - began:.1f} s")
        return

    # Everything the folder receives, by relative path.
    files = {}
    for l in lessons:
        files[f"Book/{l.book}/{l.number}.dat"] = gbk(lesson_file(l), l.source)
    files_from_cache = {path: src for (path, _), src in zip(encodes, encoded)}
    for word, data in word_sounds.items():
        files[f"Word/{word[0]}/{word}.wav"] = data
    dict_text = "".join(f"${w}[{phonetics[w]}]{dictionary[w][0]}" for w in words)
    files["lib.dll"] = rtf_document(dict_text)

    written_titles = {}
    for l in lessons:
        written_titles.setdefault(l.book, {})[l.number] = l.topic
    default_titles = None
    for index, (name, _, count) in enumerate(books):
        titles = titles_of(index, count, topics, written_titles.get(name, {}))
        for t in titles:
            if "^" in t or "\\" in t or "☆" in t or "★" in t:
                fail(f"title '{t}' holds a character the lists reserve")
        if len(set(titles)) != len(titles):
            fail(f"{name}: two lessons share a title")
        files[f"SETTING/BookList/{name}.dat"] = gbk("^" + "".join(t + "^" for t in titles), name)
        files[f"SETTING/Results/{name}.dat"] = gbk("^" + "".join("☆" + t + "^" for t in titles), name)
        if name == DEFAULT_BOOK:
            default_titles = titles
    files["SETTING/Set.dat"] = gbk(read_default_set_dat(args.catalog), "Set.dat")
    files["SETTING/mnset.dat"] = gbk(mnset_dat(default_titles[MINI_END_LESSON - 1]), "mnset.dat")
    files.update(interface_sounds())
    if args.drawbitmaps:
        files.update(drawn_pictures(args.drawbitmaps, os.path.dirname(os.path.abspath(args.manifest))))

    # Into the program folder.
    app = args.out
    os.makedirs(app, exist_ok=True)
    current = set(files) | set(files_from_cache)
    removed = remove_stale(app, args.manifest, current)
    # The programs write back the lessons (notes, key words, dictation marks), the results and
    # their settings: a file the learner has changed since it was shipped is kept as it is.
    shipped_path = args.manifest + ".shipped"
    shipped = read_shipped(shipped_path)
    changed = 0
    for rel, data in sorted(files.items()):
        if is_learner_file(rel) and learner_changed(app, rel, shipped):
            continue
        changed += write_if_changed(app, rel, data=data)
        if is_learner_file(rel):
            shipped[rel] = hashlib.sha256(data).hexdigest()
    for rel, src in sorted(files_from_cache.items()):
        changed += write_if_changed(app, rel, source=src)
    if args.shipped:
        keep_shipped_copies(args.shipped, {rel: data for rel, data in files.items() if is_learner_file(rel)})
    write_if_changed(os.path.dirname(args.manifest) or ".", os.path.basename(args.manifest),
                     data="".join(p + "\n" for p in sorted(current)).encode("utf-8"))
    write_if_changed(os.path.dirname(shipped_path) or ".", os.path.basename(shipped_path),
                     data="".join(f"{h} {p}\n" for p, h in sorted(shipped.items()) if p in current).encode("utf-8"))

    cache.prune()
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write(f"{len(current)} files\n")
    # The build system watches lib.dll as an output: its time says when the folder was assembled.
    os.utime(os.path.join(app, "lib.dll"))

    sentences = sum(len(l.sentences) for l in lessons)
    print(f"sample program folder: {len(lessons)} lessons, {sentences} sentences, {len(words)} words, "
          f"{changed} files written, {removed} removed, {cache.made} syntheses/encodings made, "
          f"{time.monotonic() - began:.1f} s")
    if args.verbose and derived:
        for w, base in sorted(derived.items()):
            print(f"  {w} -> {base}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="the program folder to fill")
    parser.add_argument("--cache", required=True, help="folder for synthesized and encoded files")
    parser.add_argument("--manifest", help="list of the files written by the last run")
    parser.add_argument("--catalog",
                        help="the catalogue tool (kolvane_catalog), which gives the books and the default Set.dat")
    parser.add_argument("--synthesize-only", action="store_true",
                        help="only fill the cache: synthesize and encode what the folder needs (no catalogue needed)")
    parser.add_argument("--shipped", help="folder that keeps the learner files as they were shipped")
    parser.add_argument("--drawbitmaps", help="the picture drawing tool, called with a folder to draw into")
    parser.add_argument("--stamp", help="file written after a successful run")
    parser.add_argument("--verbose", action="store_true", help="list the inflected forms and their base words")
    args = parser.parse_args()
    if not args.synthesize_only and not (args.out and args.manifest and args.catalog):
        parser.error("--out, --manifest and --catalog are needed to assemble the folder")
    try:
        assemble(args)
    except AssemblyError as e:
        print(f"assemble.py: error: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
