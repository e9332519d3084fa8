'use strict';
// Two disjoint random samples of Song ci (chinese-poetry), one to look at
// while working on the ci judgement and one held out, judged only for the
// report. Fixed seeds, so every run is the same. A ci is taken as a poet
// pastes it: cut after each of ，。？！；, a 读 (、) kept inside its line.
// Only ci whose label names a tune of the shipped library are taken (the
// tune index and the library's own spellings decide, as for recognition),
// and not the model texts of its forms, which no judgement is tested on.
//
// Each row names every form of the ci's tune, and the positions where a
// fault can be put in: those whose tone both books fix alike, every
// 钦定词谱 form and every 龙榆生 form of the tune of the ci's length asking
// for the same tone there (vendored in tools/patterns/vendor/ci-pu).
//   node ci_sample.js OUT_DIR [COUNT] [DATA_DIR]
// DATA_DIR (the shipped data by default) names the library the forms come
// from: another branch's, to measure its forms with this judgement.
// Row: id<TAB>tune<TAB>form|form|…<TAB>line|line|…<TAB>position,position,…

const fs = require('fs');
const path = require('path');

const { Library, charactersOf } = require('../recognition/lib/library');
const { tuneNameOf } = require('../recognition/lib/corpus');
const { loadTuneIndex, loadBookForms, gbkSpelling, BOOK_DIR } = require('../patterns/lib/books');
const { shuffled } = require('./seeded_shuffle');

const ROOT = path.join(__dirname, '..', '..');
const SONG_DIR = path.join(__dirname, 'node_modules', 'chinese-poetry', 'dist', 'songci');
const TUNING_SEED = 20261213;
const HELD_OUT_SEED = 2213;
const LINE_ENDS = '，。？！；';

// The lines as pasted, each keeping its mark; null when anything but Han
// characters and the marks is in the text (lost characters, editors' notes).
function pastedLines(text) {
  const lines = [];
  let current = '';
  for (const character of text) {
    if (LINE_ENDS.includes(character)) {
      if (!current) return null;
      lines.push(current + character);
      current = '';
    } else if (character === '、' || (/\p{Script=Han}/u.test(character) && character !== '□')) {
      current += character;
    } else {
      return null;
    }
  }
  if (current) lines.push(current);
  return lines.length > 0 ? lines : null;
}

function longForms(idx) {
  const file = path.join(BOOK_DIR, 'ci_long', `cipai_${idx}_long.json`);
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : [];
}

// Tune name (as the library spells it) → book index.
function bookIndexOfTunes() {
  const byName = new Map();
  for (const tune of loadTuneIndex()) {
    if (!byName.has(tune.names[0])) byName.set(tune.names[0], tune.idx);
  }
  return byName;
}

// 1-based positions that every form of both books of this length fixes to
// the same tone; none when either book lacks a form of the length.
function agreedPositions(indices, length) {
  const ofLength = (forms) => forms.filter((form) => [...form.ge_lyu_str].length === length);
  const first = indices.flatMap((idx) => ofLength(loadBookForms(idx)));
  const second = indices.flatMap((idx) => ofLength(longForms(idx)));
  if (first.length === 0 || second.length === 0) return [];
  const forms = [...first, ...second].map((form) => [...form.ge_lyu_str]);
  const positions = [];
  for (let p = 0; p < length; ++p) {
    const tone = forms[0][p];
    if ((tone === '平' || tone === '仄') && forms.every((form) => form[p] === tone)) positions.push(p + 1);
  }
  return positions;
}

function songCi() {
  const files = fs.readdirSync(SONG_DIR).filter((name) => /^ci\.song\.\d+\.json$/.test(name))
    .sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
  const poems = [];
  for (const file of files) {
    JSON.parse(fs.readFileSync(path.join(SONG_DIR, file), 'utf8')).forEach((poem, i) => {
      poems.push({ id: `${file.replace(/\.json$/, '')}:${i}`, tune: tuneNameOf(poem.rhythmic || ''), text: poem.paragraphs.join('') });
    });
  }
  return poems;
}

// The sample rows of the poems; the counts of those left out, by cause.
function rows(poems, library) {
  const bookIndex = bookIndexOfTunes();
  const result = [];
  let unknownTune = 0;
  let examples = 0;
  for (const { poem, lines } of poems) {
    const forms = library.formsOf(poem.tune);
    if (forms.length === 0) {
      ++unknownTune;
      continue;
    }
    if (library.isExample(poem.text)) {
      ++examples;
      continue;
    }
    const indices = [...library.tunesOfLabel(poem.tune)].map((tune) => bookIndex.get(gbkSpelling(tune)))
      .filter((idx) => idx !== undefined);
    const length = [...charactersOf(poem.text)].length;
    const names = [...new Set(forms.map((form) => form.name))];
    result.push(`${poem.id}\t${poem.tune}\t${names.join('|')}\t${lines.join('|')}\t${agreedPositions(indices, length).join(',')}`);
  }
  return { result, unknownTune, examples };
}

// The samples are drawn from every readable ci before the library is asked,
// so that forms and tunes added to it later leave the two samples disjoint
// and the held-out one unseen.
function main() {
  const outDir = process.argv[2];
  const count = Number(process.argv[3] || 2500);
  const library = new Library(process.argv[4] || path.join(ROOT, 'data'));
  const readable = songCi().map((poem) => ({ poem, lines: pastedLines(poem.text) })).filter((entry) => entry.lines);
  const tuning = shuffled(readable, TUNING_SEED).slice(0, count);
  const taken = new Set(tuning);
  const heldOut = shuffled(readable.filter((entry) => !taken.has(entry)), HELD_OUT_SEED).slice(0, count);
  fs.mkdirSync(outDir, { recursive: true });
  // Every readable ci but the held-out ones: the tuning half, large enough
  // to tell which pairs of sections the Song poets rhymed together.
  const heldOutSet = new Set(heldOut);
  const tuningHalf = readable.filter((entry) => !heldOutSet.has(entry));
  for (const [name, sample] of [['ci-tuning', tuning], ['ci-held-out', heldOut], ['ci-tuning-half', tuningHalf]]) {
    const { result, unknownTune, examples } = rows(sample, library);
    fs.writeFileSync(path.join(outDir, `${name}.txt`), result.join('\n') + '\n');
    console.log(`${name}: ${sample.length} readable Song ci drawn, ${result.length} of a tune the library has`
      + ` (left out: ${unknownTune} of other tunes, ${examples} model texts)`);
  }
}

main();
