'use strict';
// Every name a tune goes by, for the tune index: the transcription's own
// aliases, the corpus spellings the generator reads the Song ci by, the
// "甲・乙" labels of the Song ci that name one tune twice, and the names the
// books and anthologies publish (lib/published_tune_names.js). Each added
// name keeps its source for the report.
//
// These names are for finding a tune, never for counting it: the order of
// gl.dat comes from the counts under the index's names and the corpus
// spellings alone (lib/song_forms.js), so adding a name here leaves gl.dat
// as it was. A name that should change the counts belongs in
// lib/corpus_names.js, and changes the order on purpose.

const { parseInstance } = require('./song_ci');
const { CORPUS_NAMES } = require('./corpus_names');
const { PUBLISHED_TUNE_NAMES } = require('./published_tune_names');
const { formOfInstance, tuneFinder } = require('./song_forms');
const { isGbkEncodable } = require('./gbk');

const LABEL_SEPARATOR = '・';
// A label pair names the tune whose forms hold most of its poems, at least
// this share of those that can be read: "百字歌・自度曲" (a tune of the
// poet's own making) names none.
const LABEL_FIT_SHARE = 0.5;

// Han characters only, and what the index's file can hold.
function isTuneName(name) {
  return /^\p{Script=Han}+$/u.test(name) && isGbkEncodable(name);
}

// "酹江月・念奴娇" → its poems, by label.
function labelPairs(songCi) {
  const pairs = new Map();
  for (const poem of songCi) {
    if (!poem.label || !poem.label.includes(LABEL_SEPARATOR)) continue;
    const names = poem.label.split(LABEL_SEPARATOR).map((name) => name.trim());
    if (names.length !== 2 || !names.every(isTuneName) || names[0] === names[1]) continue;
    if (!pairs.has(poem.label)) pairs.set(poem.label, { names, poems: [] });
    pairs.get(poem.label).poems.push(poem);
  }
  return [...pairs.values()];
}

// The tune a label pair names: of the tunes either name may stand for, the
// one whose forms hold the most of the pair's poems, if enough of them.
function tuneOfPair(pair, find) {
  const instances = pair.poems.map((poem) => parseInstance(poem.text)).filter(Boolean);
  if (instances.length === 0) return null;
  const candidates = [...new Set(pair.names.flatMap((name) => find(name)))];
  let best = null;
  let bestFits = 0;
  for (const tune of candidates) {
    const fits = instances.filter((instance) => formOfInstance(instance, tune.parsedForms) >= 0).length;
    if (fits > bestFits) {
      best = tune;
      bestFits = fits;
    }
  }
  return bestFits >= LABEL_FIT_SHARE * instances.length ? best : null;
}

// Adds to every tune `addedNames`: [{ name, source }], the names beyond the
// index's, in the order the sources are read. tunes: with parsedForms and
// names; songCi: the Song ci with their labels.
function gatherTuneNames(tunes, songCi) {
  const byName = new Map(tunes.map((tune) => [tune.names[0], tune]));
  for (const tune of tunes) tune.addedNames = [];
  const add = (tune, name, source) => {
    if (tune.names.includes(name) || tune.addedNames.some((added) => added.name === name)) return;
    tune.addedNames.push({ name, source });
  };
  for (const [corpusName, tuneName] of CORPUS_NAMES)
    add(byName.get(tuneName), corpusName, '宋词调名异写');
  const find = tuneFinder(tunes);
  for (const pair of labelPairs(songCi)) {
    const tune = tuneOfPair(pair, find);
    if (!tune) continue;
    const source = `宋词标“${pair.names.join(LABEL_SEPARATOR)}”（${pair.poems.length} 首）`;
    for (const name of pair.names) add(tune, name, source);
  }
  for (const [tuneName, names, source] of PUBLISHED_TUNE_NAMES) {
    const tune = byName.get(tuneName);
    if (!tune) throw new Error(`published names: no tune ${tuneName}`);
    for (const name of names) add(tune, name, source);
  }
}

module.exports = { gatherTuneNames, labelPairs, tuneOfPair, LABEL_FIT_SHARE };
