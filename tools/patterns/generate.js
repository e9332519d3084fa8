'use strict';
// Builds data/gl.dat and its report data/PATTERNS.md from the regulated forms
// and the Song ci of chinese-poetry, with the tones of data/psy.dat.
//
//   cd tools/patterns && npm ci && npm run generate
//
// The output depends only on the pinned corpus and psy.dat: running it again
// reproduces both files byte for byte.

const fs = require('fs');
const path = require('path');
const { readRhymeDictionary } = require('./lib/rhyme_dictionary');
const { regulatedPatterns } = require('./lib/regulated');
const { loadSongCi } = require('./lib/song_ci');
const { deriveCiPatterns } = require('./lib/ci_patterns');
const { selfFit } = require('./lib/judging');
const { patternFileBytes } = require('./lib/pattern_file');
const { patternReport } = require('./lib/report');
const { loadTuneIndex } = require('./lib/books');
const { tuneIndexBytes } = require('./lib/tune_index_file');

const DATA_DIR = path.join(__dirname, '..', '..', 'data');
const REGULATED_SELF_FIT = 1;
const CI_SELF_FIT = 0.95;

// Each tune of the books' index with the patterns written for it, found by
// the tune's name first, then by an alias.
function indexWithPatterns(ciPatterns) {
  const tunes = loadTuneIndex().map((tune) => ({ ...tune, patterns: [] }));
  const byName = new Map();
  for (const tune of tunes) byName.set(tune.names[0], tune);
  for (const tune of tunes)
    for (const alias of tune.names.slice(1)) if (!byName.has(alias)) byName.set(alias, tune);
  for (const pattern of ciPatterns) {
    const tune = byName.get(pattern.name);
    if (tune) tune.patterns.push(pattern.name);
  }
  return tunes;
}

function main() {
  const dictionary = readRhymeDictionary(path.join(DATA_DIR, 'psy.dat'));
  const regulated = regulatedPatterns();
  const tunes = deriveCiPatterns(loadSongCi(), dictionary);
  const ci = tunes.filter((tune) => !tune.skipped);
  const patterns = [...regulated, ...ci];

  for (const pattern of patterns) {
    const fit = selfFit(pattern.rhythmRows, pattern.modelRows, dictionary);
    pattern.selfFit = fit;
    const required = pattern.kind === 'regulated' ? REGULATED_SELF_FIT : CI_SELF_FIT;
    if (fit.fitting < required * fit.judged)
      throw new Error(`${pattern.name}: its model text fits ${fit.fitting} of ${fit.judged} judged positions`);
  }

  fs.writeFileSync(path.join(DATA_DIR, 'gl.dat'), patternFileBytes(patterns));
  fs.writeFileSync(path.join(DATA_DIR, 'PATTERNS.md'), patternReport(regulated, tunes));
  fs.writeFileSync(path.join(DATA_DIR, 'cipai.dat'), tuneIndexBytes(indexWithPatterns(ci)));
  console.log(`gl.dat: ${regulated.length} regulated forms and ${ci.length} ci tunes`);
}

main();
