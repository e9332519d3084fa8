'use strict';
// The Song ci as instances of the books' tunes and forms: how often each tune
// and each form was written, and the instances written in a form, whose tones
// fill the free positions of forms the book gives one example's tones for.
// Only the Song ci: the 五代 collections are kept apart for testing the
// program's recognition.

const { parseInstance, UNKNOWN_TUNE } = require('./song_ci');
const { CORPUS_NAMES } = require('./corpus_names');

// An instance is written in a form when it has the form's number of
// characters and its punctuation differs from the form's breaks in at most
// this many places (a comma the book does not have, or a sentence or rhyme
// end of the book the edition leaves unpunctuated).
const MAX_BREAK_DIFFERENCES = 2;

// The tunes a corpus name may stand for, the named one first: the Song
// poets wrote 浪淘沙 for what the book files as 浪淘沙令, 诉衷情 for 诉衷情令.
const SUFFIXES = ['令', '慢', '近', '引', '近拍'];

function tuneFinder(tunes) {
  const byName = new Map();
  for (const tune of tunes) byName.set(tune.names[0], tune);
  for (const tune of tunes)
    for (const alias of tune.names.slice(1)) if (!byName.has(alias)) byName.set(alias, tune);
  for (const [corpusName, tuneName] of CORPUS_NAMES) {
    if (!byName.has(tuneName)) throw new Error(`corpus name ${corpusName}: no tune ${tuneName}`);
    if (!byName.has(corpusName)) byName.set(corpusName, byName.get(tuneName));
  }
  return (name) => {
    const named = byName.get(name);
    const others = SUFFIXES.map((suffix) => tunes.find((tune) => tune.names[0] === name + suffix)).filter(Boolean);
    return named ? [named, ...others.filter((tune) => tune !== named)] : others;
  };
}

function breaksOf(phrases) {
  return phrases.map((phrase) => phrase.end);
}

// How far an instance's punctuation is from a form's breaks.
function breakDifferences(instanceCuts, form) {
  const all = new Set(breaksOf(form.phrases));
  const strong = new Set(form.phrases.filter((p) => p.kind !== 'pause').map((p) => p.end));
  const cuts = new Set(instanceCuts);
  let differences = 0;
  for (const cut of cuts) if (!all.has(cut)) ++differences;
  for (const end of strong) if (!cuts.has(end)) ++differences;
  return differences;
}

// The form (index into forms) an instance is written in, or -1: the closest
// of the forms of its length, the earlier in the book on a tie.
function formOfInstance(instance, forms) {
  const characters = instance.phrases.reduce((sum, phrase) => sum + [...phrase].length, 0);
  const cuts = [];
  let end = 0;
  for (const phrase of instance.phrases) cuts.push((end += [...phrase].length));
  let best = -1;
  let bestDifferences = MAX_BREAK_DIFFERENCES + 1;
  forms.forEach((form, i) => {
    if (form.problem || form.tones.length !== characters) return;
    const differences = breakDifferences(cuts, form);
    if (differences < bestDifferences) {
      best = i;
      bestDifferences = differences;
    }
  });
  return best;
}

// tunes: the index's tunes, each with parsedForms ({ problem } where a form could
// not be read). Adds to each tune `written` (instances under its names), to
// each form `instances` (the texts written in it, as character arrays) and to
// each poem `tuneOfIndex`, the tune it counted for.
function countSongInstances(songCi, tunes) {
  const find = tuneFinder(tunes);
  for (const tune of tunes) {
    tune.written = 0;
    for (const form of tune.parsedForms) form.instances = [];
  }
  for (const poem of songCi) {
    if (poem.tune === UNKNOWN_TUNE) continue;
    const candidates = find(poem.tune);
    if (candidates.length === 0) continue;
    const instance = parseInstance(poem.text);
    let writtenIn = candidates[0];
    if (instance) {
      for (const tune of candidates) {
        const i = formOfInstance(instance, tune.parsedForms);
        if (i < 0) continue;
        tune.parsedForms[i].instances.push([...instance.phrases.join('')]);
        writtenIn = tune;
        break;
      }
    }
    ++writtenIn.written;
    poem.tuneOfIndex = writtenIn.names[0];
  }
}

module.exports = { countSongInstances, formOfInstance, breakDifferences, tuneFinder, MAX_BREAK_DIFFERENCES };
