'use strict';
// Measures how often yinjian-check recognises the labelled tune of a ci and
// the named form of a regulated poem:
//
//   cd tools/recognition && npm ci && node measure.js [path/to/yinjian-check [data folder]]
//
// Four sets. Ci (lib/corpus.js): the held-out 五代 ci (花间集, 南唐二主词),
// which neither the pattern library nor the recognition was built or tuned
// on, and a tuning sample of the Song ci; the ci written in a regulated
// form's shape (杨柳枝, 竹枝, 浪淘沙 … as four or eight lines of five or
// seven) are also counted apart, for the price of preferring the regulated
// form there. Regulated poems (lib/regulated_corpus.js): 唐诗三百首 for
// tuning, 千家诗 less those poems held out. Every set goes through one
// --batch run against the shipped data; a poem counts as recognised when
// the checker names a pattern of its labelled tune (aliases counted:
// lib/library.js says which), or of its anthology's form, as a clear match.
// The misses are counted by cause.

const { spawnSync } = require('child_process');
const path = require('path');
const { heldOutCi, songSample } = require('./lib/corpus');
const { regulatedTuning, regulatedHeldOut } = require('./lib/regulated_corpus');
const { Library, charactersOf } = require('./lib/library');
const { inRegulatedShape } = require('./lib/shape');

const ROOT = path.join(__dirname, '..', '..');
const CHECKER = process.argv[2] || path.join(ROOT, 'build', 'bin', 'yinjian-check');
const DATA_DIR = process.argv[3] || path.join(ROOT, 'data');

// 竹枝, 杨柳枝, 浪淘沙 … are 七绝 in shape: a text that keeps the 七绝's rules
// is recognised as the 七绝, the tune named among the runners-up.
const REGULATED = /^(五绝|七绝|五律|七律|五言排律|七言排律)·/;

function characterCount(text) {
  return [...charactersOf(text)].length;
}

function checkAll(poems) {
  const input = poems.map((poem) => JSON.stringify({ id: poem.id, text: poem.text })).join('\n') + '\n';
  const run = spawnSync(CHECKER, ['--batch', '--data-dir', DATA_DIR], { input, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  if (run.status === 2) throw new Error(run.stderr.toString());
  const reports = new Map();
  for (const line of run.stdout.toString().split('\n')) {
    if (!line) continue;
    const report = JSON.parse(line);
    reports.set(report.id, report);
  }
  return reports;
}

const CAUSES = {
  tuneMissing: 'tune not in the library',
  formMissing: 'the library has no form of this length for the tune',
  tie: 'tie between tunes',
  poor: 'poor best match',
  regulatedShape: 'a regulated form of the same shape ranked first, the tune among the candidates',
  otherTune: 'another tune ranked first',
  error: 'not checked',
};

function measure(poems, library) {
  const reports = checkAll(poems);
  const misses = Object.fromEntries(Object.keys(CAUSES).map((cause) => [cause, 0]));
  const missedTunes = new Map();
  let right = 0;
  let inLibrary = 0;
  let rightInLibrary = 0;
  let examples = 0;
  let rightExamples = 0;
  const shaped = { total: 0, right: 0 };
  for (const poem of poems) {
    const report = reports.get(poem.id) || {};
    const regulatedShape = library.formsOf(poem.tune).length > 0 && inRegulatedShape(poem.text);
    if (regulatedShape) shaped.total += 1;
    const forms = library.formsOf(poem.tune);
    const known = forms.length > 0;
    const example = known && library.isExample(poem.text);
    if (known) inLibrary += 1;
    if (example) examples += 1;
    if (!report.error && report.match === 'clear' && library.sameTune(report.pattern, poem.tune)) {
      right += 1;
      if (known) rightInLibrary += 1;
      if (example) rightExamples += 1;
      if (regulatedShape) shaped.right += 1;
      continue;
    }
    let cause;
    if (report.error) cause = 'error';
    else if (!known) cause = 'tuneMissing';
    else if (report.match === 'tie') cause = 'tie';
    else if (report.match === 'poor') cause = 'poor';
    else if (!forms.some((form) => form.positions === characterCount(poem.text))) cause = 'formMissing';
    else if (REGULATED.test(report.pattern)
      && report.candidates.some((candidate) => library.sameTune(candidate.pattern, poem.tune))) cause = 'regulatedShape';
    else cause = 'otherTune';
    misses[cause] += 1;
    const key = `${poem.tune} (${CAUSES[cause]})`;
    missedTunes.set(key, (missedTunes.get(key) || 0) + 1);
  }
  return { total: poems.length, right, inLibrary, rightInLibrary, examples, rightExamples, misses, missedTunes, shaped };
}

function percent(part, whole) {
  return whole === 0 ? '–' : `${((100 * part) / whole).toFixed(1)}%`;
}

function print(title, result) {
  console.log(`## ${title}\n`);
  console.log(`- poems: ${result.total}; recognised as their labelled tune: ${result.right} (${percent(result.right, result.total)})`);
  console.log(`- of them with a tune the library has: ${result.inLibrary}; recognised: ${result.rightInLibrary} (${percent(result.rightInLibrary, result.inLibrary)})`);
  const others = result.inLibrary - result.examples;
  const rightOthers = result.rightInLibrary - result.rightExamples;
  console.log(`- of these, the model text of a library form: ${result.examples}; the others: ${others}, recognised: ${rightOthers} (${percent(rightOthers, others)})`);
  const { shaped } = result;
  console.log(`- of these, in a regulated form's shape (four or eight lines of five or seven): ${shaped.total}, recognised: ${shaped.right} (${percent(shaped.right, shaped.total)}); `
    + `the rest: ${result.inLibrary - shaped.total}, recognised: ${result.rightInLibrary - shaped.right} (${percent(result.rightInLibrary - shaped.right, result.inLibrary - shaped.total)})`);
  console.log('- misses by cause:');
  for (const [cause, count] of Object.entries(result.misses)) {
    if (count > 0) console.log(`  - ${CAUSES[cause]}: ${count}`);
  }
  const worst = [...result.missedTunes.entries()].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1)).slice(0, 15);
  console.log(`- most missed: ${worst.map(([key, count]) => `${key} ${count}`).join('; ')}\n`);
}

// A regulated poem is recognised as its form when the pattern named is one
// of that form's (七绝·平起首句入韵 for a 七绝).
function measureRegulated(poems) {
  const reports = checkAll(poems);
  const taken = new Map();
  let right = 0;
  for (const poem of poems) {
    const report = reports.get(poem.id) || {};
    const pattern = report.pattern || '';
    if (!report.error && report.match === 'clear' && pattern.startsWith(poem.form)) {
      right += 1;
      continue;
    }
    const key = `${poem.form} → ${report.error ? 'not checked' : `${pattern.split('·')[0]}${report.match === 'clear' ? '' : ` (${report.match})`}`}`;
    taken.set(key, (taken.get(key) || 0) + 1);
  }
  return { total: poems.length, right, taken };
}

function printRegulated(title, result) {
  console.log(`## ${title}\n`);
  console.log(`- poems: ${result.total}; recognised as their form: ${result.right} (${percent(result.right, result.total)})`);
  const missed = [...result.taken.entries()].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1));
  console.log(`- taken for something else: ${missed.map(([key, count]) => `${key} ${count}`).join('; ') || '–'}\n`);
}

function main() {
  const library = new Library(DATA_DIR);
  console.log(`# Recognition measured with ${path.relative(ROOT, CHECKER)} on ${path.relative(ROOT, DATA_DIR) || '.'} (${library.patterns.length} patterns)\n`);
  print('Held out: 五代 ci (花间集, 南唐二主词)', measure(heldOutCi(), library));
  print('Tuning: every 20th Song ci', measure(songSample(), library));
  printRegulated('Held out: regulated poems of 千家诗 not in 唐诗三百首', measureRegulated(regulatedHeldOut()));
  printRegulated('Tuning: regulated poems of 唐诗三百首', measureRegulated(regulatedTuning()));
}

main();
