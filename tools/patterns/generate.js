'use strict';
// Builds data/gl.dat, the tune index data/cipai.dat, the stanza breaks
// data/stanzas.dat, the rhyme changes data/huanyun.dat, the rhyme positions
// the self-fit freed data/yunwei.dat and the report
// data/PATTERNS.md: the 16 regulated forms,
// then every form of the 钦定词谱 (vendor/ci-pu) that fits the sheet, the
// tunes ordered by how often the Song ci of chinese-poetry wrote them. Tones and checks are the program's
// own: yinjian-check, built from this tree, reading the committed psy.dat.
//
//   cmake --build build --target yinjian-check
//   cd tools/patterns && npm ci && npm run generate
//
// The output depends only on the vendored books, the pinned corpus, psy.dat
// and the checker: running it again reproduces the six files byte for byte.

const fs = require('fs');
const path = require('path');
const { loadTuneIndex, loadBookForms } = require('./lib/books');
const { addedForms, longFormsOf } = require('./lib/added_forms');
const { giveCorpusExamples } = require('./lib/corpus_examples');
const { parseForm } = require('./lib/book_forms');
const { loadSongCi } = require('./lib/song_ci');
const { countSongInstances } = require('./lib/song_forms');
const { patternsOfTune, nameForms } = require('./lib/ci_forms');
const { regulatedPatterns } = require('./lib/regulated');
const { fitModelTexts } = require('./lib/self_fit');
const { tonesOfCharacters } = require('./lib/engine');
const { patternFileBytes } = require('./lib/pattern_file');
const { tuneIndexBytes } = require('./lib/tune_index_file');
const { stanzaFile } = require('./lib/stanza_file');
const { rhymeChangeFile } = require('./lib/rhyme_change_file');
const { freedRhymeFile, markUnattestedFreedRhymes } = require('./lib/freed_rhyme_file');
const { patternReport } = require('./lib/report');
const { corpusFit } = require('./lib/corpus_fit');
const { judgeModelTexts } = require('./lib/self_judgement');
const { gatherTuneNames } = require('./lib/tune_names');

const DATA_DIR = path.join(__dirname, '..', '..', 'data');
// `--out DIR` writes the six files there instead (the regeneration check).
const outIndex = process.argv.indexOf('--out');
const OUT_DIR = outIndex > 0 ? process.argv[outIndex + 1] : DATA_DIR;

// Most written first; tunes the corpus never wrote last, by pinyin.
function byCorpusFrequency(a, b) {
  if (a.written !== b.written) return b.written - a.written;
  if (a.fullPinyin !== b.fullPinyin) return a.fullPinyin < b.fullPinyin ? -1 : 1;
  return a.idx - b.idx;
}

async function main() {
  const tunes = loadTuneIndex();
  for (const tune of tunes) {
    tune.parsedForms = loadBookForms(tune.idx).map((form) => parseForm(form));
    tune.longForms = longFormsOf(tune, tunes).map((form) => parseForm(form));
    for (const { raw, source, exampleFromCorpus } of addedForms(tune, tunes))
      tune.parsedForms.push({ ...parseForm(raw), source, exampleFromCorpus });
  }
  const songCi = loadSongCi();
  countSongInstances(songCi, tunes);
  gatherTuneNames(tunes, songCi);

  const characters = new Set();
  for (const tune of tunes) {
    for (const form of tune.parsedForms) {
      if (form.problem) continue;
      form.text.forEach((character) => characters.add(character));
      for (const instance of form.instances) instance.forEach((character) => characters.add(character));
    }
  }
  const tones = await tonesOfCharacters([...characters], DATA_DIR);
  const toneOf = (character) => tones.get(character) || '空';
  await giveCorpusExamples(tunes, songCi, DATA_DIR);

  const ordered = [...tunes].sort(byCorpusFrequency);
  const ci = [];
  const leftOut = [];
  for (const tune of ordered) {
    const result = patternsOfTune(tune, toneOf);
    tune.patterns = result.patterns;
    ci.push(...result.patterns);
    leftOut.push(...result.leftOut);
  }

  const regulated = regulatedPatterns();
  const fit = await fitModelTexts([...regulated, ...ci], DATA_DIR);
  for (const pattern of ci.filter((p) => p.unfit))
    leftOut.push({ tune: pattern.tune, bookForm: pattern.bookForm, reason: pattern.unfit });
  for (const tune of tunes) {
    tune.shipped = tune.patterns.filter((pattern) => !pattern.unfit);
    nameForms(tune.names[0], tune.shipped);
    tune.patterns = tune.shipped.map((pattern) => pattern.name);
  }
  const shipped = [...regulated, ...ordered.flatMap((tune) => tune.shipped)];
  const library = patternFileBytes(shipped);
  const songFit = await corpusFit(songCi, shipped, library, DATA_DIR);
  const stanzas = stanzaFile(shipped, tunes);
  const rhymeChanges = rhymeChangeFile(shipped);
  const judgeWith = (freed) => judgeModelTexts(shipped, library, DATA_DIR,
    { 'stanzas.dat': stanzas.bytes, 'huanyun.dat': rhymeChanges, 'yunwei.dat': freed });
  let freedRhymes = freedRhymeFile(shipped);
  let selfJudgement = await judgeWith(freedRhymes);
  const failing = new Map(selfJudgement.failing.map(({ name, places }) => [name, places]));
  const unattested = markUnattestedFreedRhymes(shipped, (pattern) => failing.get(pattern.name) || []);
  if (unattested.length > 0) {
    freedRhymes = freedRhymeFile(shipped);
    selfJudgement = await judgeWith(freedRhymes);
  }
  fs.writeFileSync(path.join(OUT_DIR, 'gl.dat'), library);
  fs.writeFileSync(path.join(OUT_DIR, 'cipai.dat'), tuneIndexBytes(tunes));
  fs.writeFileSync(path.join(OUT_DIR, 'stanzas.dat'), stanzas.bytes);
  fs.writeFileSync(path.join(OUT_DIR, 'huanyun.dat'), rhymeChanges);
  fs.writeFileSync(path.join(OUT_DIR, 'yunwei.dat'), freedRhymes);
  fs.writeFileSync(path.join(OUT_DIR, 'PATTERNS.md'), patternReport({
    regulated, ci: shipped.slice(regulated.length), tunes: ordered, leftOut, fit, songCi, songFit, selfJudgement,
    stanzaWays: stanzas.ways, unattested,
  }));
  console.log(`gl.dat: ${regulated.length} regulated forms and ${shipped.length - regulated.length} ci forms of ` +
    `${tunes.filter((tune) => tune.patterns.length > 0).length} tunes`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
