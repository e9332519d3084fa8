'use strict';
// Examples from the Song ci for the forms that have none the sheet can
// hold: a form joined from two books' stanzas, and a form whose example
// holds 句, which the marking removes wherever it stands (青玉案's "断肠句").
// The form's tones and rhymes stay the book's; only its model text is a
// Song ci: the best-known of its tune that the program judges 合律 against
// the book's own tones and rhymes.

const { parseInstance } = require('./song_ci');
const { layoutRows, symbolsOf, rhythmRowsOf, modelRowsOf } = require('./book_forms');
const { patternFileBytes } = require('./pattern_file');
const { checkBatch, withLibrary } = require('./engine');
const { isGbkEncodable } = require('./gbk');

// Characters of an example that the marking removes and no other spelling
// of which the dictionary knows (韵 读 叠 are written 韻 讀 疊).
const UNWRITABLE = new Set(['句']);
// The best-known candidates judged for each form.
const MAX_CANDIDATES = 200;

function needsCorpusExample(form) {
  return !form.problem && (form.exampleFromCorpus || form.text.some((character) => UNWRITABLE.has(character)));
}

// The Song ci written under the tune with the form's number of characters,
// best-known first: the judgement decides which fit (a polyphone fits as
// either reading, as in a poet's own ci). poems: the Song ci with tuneOfIndex.
function candidatesFor(form, tuneName, poems) {
  const fitting = [];
  for (const poem of poems) {
    if (poem.tuneOfIndex !== tuneName) continue;
    const instance = parseInstance(poem.text);
    const text = instance ? [...instance.phrases.join('')] : [];
    const writable = text.every((character) => !UNWRITABLE.has(character)) && isGbkEncodable(text.join(''));
    if (text.length === form.tones.length && writable) fitting.push({ ...poem, characters: text });
  }
  return fitting.sort((a, b) => b.fame - a.fame).slice(0, MAX_CANDIDATES);
}

// The form with the candidate for its example, laid out as a pattern named
// name, for the judgement.
function trialPattern(form, candidate, name) {
  const { rows } = layoutRows(form.phrases);
  const withText = { ...form, text: candidate.characters };
  return { name, rhythmRows: rhythmRowsOf(rows, symbolsOf(form, (p) => form.tones[p])), modelRows: modelRowsOf(withText, rows) };
}

// A rhyme the judgement lets pass only as Song practice to be avoided today:
// no model for a poet.
function mixesSections(verdict) {
  return verdict.items.some((item) => item.kind === 'excused' && item.rule === '宋词混押');
}

// Gives every form that needs one its example from the corpus: the
// best-known candidate the program judges 合律, without a Song rhyme mix,
// against the form (its rhymes
// too: 辛弃疾's 青玉案 has the 正体's tones but not the rhymes of 贺铸's
// "琐窗朱户"), with a note of it (exampleNote); or the reason it cannot be
// shipped.
async function giveCorpusExamples(tunes, poems, dataDir) {
  const trials = [];
  for (const tune of tunes) {
    for (const form of tune.parsedForms.filter(needsCorpusExample)) {
      form.problem = form.exampleFromCorpus ? 'no Song ci of the tune fits it, to be its example'
        : 'its example holds 句, which the marking removes, and no Song ci of the tune fits it instead';
      if (layoutRows(form.phrases).problem) continue;
      candidatesFor(form, tune.names[0], poems).forEach((candidate) =>
        trials.push({ form, candidate, pattern: trialPattern(form, candidate, `${trials.length}`) }));
    }
  }
  if (trials.length === 0) return;
  const patterns = trials.map((trial) => trial.pattern);
  const reports = await withLibrary(dataDir, patternFileBytes(patterns), (dir) =>
    checkBatch(patterns.map((p) => ({ text: p.modelRows.join('\n'), pattern: p.name })), dir, { judge: true }));
  reports.forEach((report, i) => {
    const { form, candidate } = trials[i];
    if (!report.verdict.ok || mixesSections(report.verdict) || form.exampleNote) return;
    delete form.problem;
    form.text = candidate.characters;
    form.exampleNote = `example: ${candidate.author}, ${candidate.characters.slice(0, 7).join('')}…`;
  });
}

module.exports = { giveCorpusExamples, candidatesFor, MAX_CANDIDATES };
