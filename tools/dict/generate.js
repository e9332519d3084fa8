'use strict';
// Builds the dictionaries, usage counts and data/README.md from the installed
// inputs. Run through generate.sh, which installs the pinned inputs first.

const fs = require('fs');
const { execFileSync } = require('child_process');
const path = require('path');
const { pinyin } = require('pinyin-pro');
const inputs = require('./src/inputs');
const { isGbkHan, gbkHanCharacters } = require('./src/gbk');
const { buildPingshuiTable, readOverrides, pingshuiRecords } = require('./src/pingshui');
const { mandarinRecords, parsePreferences, mandarinDisagreements } = require('./src/zhxy');
const { parseCommonRhyme, uncovered } = require('./src/zhty');
const { writeDatFile } = require('./src/dat_file');
const { readShi } = require('./src/usage');
const { learnUsage, makeGroupScore, measureToneOrder } = require('./src/order');
const { dataReport } = require('./src/report');
const { simplificationPairs } = require('./src/readings');
const { readSplitTable, buildCiRhymeTable, ciRhymeRecords } = require('./src/ci_rhyme');
const { readSongCiRhymes, measureCiRhymes, readingsFromRecords, pingshuiReadingsFromRecords } = require('./src/ci_rhyme_check');
const usageData = require('./src/usage_data');
const polyphones = require('./src/polyphones');
const { corpusView } = require('./src/order');

// Written where they belong, or all into one folder given as the argument
// (the regeneration check compares that folder with the committed files).
const OUT_DIR = process.argv[2];
const DATA_DIR = OUT_DIR || path.resolve(__dirname, '..', '..', 'data');
const TOOL_DIR = OUT_DIR || __dirname;

function inputVersions() {
  const versions = {};
  for (const name of ['rime-data-zyenpheng', 'unicode-data', 'opencc']) {
    versions[name] = execFileSync('dpkg-query', ['-W', '-f=${Version}', name]).toString();
  }
  for (const name of ['tshet-uinh', 'pinyin-pro', 'chinese-poetry']) versions[name] = require(`${name}/package.json`).version;
  return versions;
}

function buildPsy(sources, overrides, isHeldOut) {
  const { table, contributors } = buildPingshuiTable({ ...sources, overrides });
  // Learn on Song poems and measure on Tang ones, which that order never
  // saw; the shipped order falls back on Tang usage where Song has none.
  const tangPoems = readShi('tang', isHeldOut);
  const songPoems = readShi('song');
  const song = learnUsage(songPoems, table);
  const tang = learnUsage(tangPoems, table);
  const recordsBy = (groupScore) => pingshuiRecords(table, isGbkHan, groupScore);
  const psy = recordsBy(makeGroupScore(table, contributors, [song, tang]));
  const order = {
    heldOut: measureToneOrder(tangPoems, table, recordsBy(makeGroupScore(table, contributors, [song]))),
    shipped: measureToneOrder(tangPoems, table, psy),
    unordered: measureToneOrder(tangPoems, table, recordsBy(() => [])),
  };
  return { psy, table, order, poems: { song: songPoems, tang: tangPoems } };
}

// Characters of a reading table with a Middle Chinese reading, directly or
// through a variant: every source but the overrides (补).
function guangyunCharacters(table) {
  const hasGuangyun = (groups) => [...groups.values()].some((tokens) => [...tokens].some((t) => t !== '补'));
  return [...table].filter(([character, groups]) => isGbkHan(character) && hasGuangyun(groups)).map(([character]) => character);
}

function buildClzy(sources, psy, psyTable) {
  const splitTable = readSplitTable(path.join(__dirname, 'clzy-split.txt'));
  const table = buildCiRhymeTable({ ...sources, splitTable, pairs: simplificationPairs(sources.tsTable, sources.stTable) });
  const clzy = ciRhymeRecords(table, isGbkHan, psy);
  const listed = new Set(clzy.map(([character]) => character));
  const expected = guangyunCharacters(psyTable);
  const songCi = readSongCiRhymes();
  const check = measureCiRhymes(songCi, readingsFromRecords(clzy));
  const pingshuiCheck = measureCiRhymes(songCi, pingshuiReadingsFromRecords(psy));
  return { clzy, splitTable, coverage: { expected: expected.length, missing: expected.filter((c) => !listed.has(c)) }, check, pingshuiCheck };
}

// polyphones.dat: each two-tone character's standing, learned from the Song
// poems and measured on the Tang ones.
function buildPolyphones(sources, table, poems, fold) {
  const view = corpusView(table);
  const isPolyphone = (character) => view.classesOf(character).size === 2;
  const foldOf = (character) => fold.get(character) || character;
  const countOn = (corpus) => polyphones.countPolyphoneUses(corpus, view.toneOf, isPolyphone, foldOf);
  const reviewed = polyphones.readReviewed(fs.readFileSync(path.join(__dirname, 'polyphones-reviewed.txt'), 'utf8'));
  const records = polyphones.polyphoneRecords(countOn(poems.song), {
    glosses: polyphones.guangyunGlosses(sources.guangyun), reviewed,
    traditionalOf: (character) => sources.stTable.get(character) || [], fold: foldOf, keep: isGbkHan,
  });
  return { records, reviewed, heldOut: polyphones.measureStandings(records, countOn(poems.tang)) };
}

// charfreq.dat and charpairs.dat: how often the Tang and Song poems use each
// character and each pair of neighbours.
function buildUsage(fold, isHeldOut) {
  const { texts, heldOutCopies } = usageData.readUsageTexts(isHeldOut);
  const { frequency, pairs } = usageData.countUsage(texts, fold);
  const files = { 'charfreq.dat': usageData.frequencyBytes(fold, frequency), 'charpairs.dat': usageData.pairBytes(pairs) };
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(DATA_DIR, name), bytes);
  const occurrences = [...frequency.values()].reduce((a, b) => a + b, 0);
  return {
    texts: texts.length, heldOutCopies, folds: fold.size, characters: frequency.size, occurrences,
    pairs: usageData.pairFigures(pairs), sizes: Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, bytes.length])),
  };
}

function main() {
  const commonList = inputs.readCommonList();
  const overrides = readOverrides(path.join(__dirname, 'overrides.txt'));
  const sources = {
    zyenpheng: inputs.readZyenpheng(),
    guangyun: inputs.readGuangyun(),
    variantLinks: inputs.readVariantLinks(),
    tsTable: inputs.readOpenccTable('TSCharacters'),
    stTable: inputs.readOpenccTable('STCharacters'),
  };
  // The 五代 ci of the corpus are the tune recognition's test set: their
  // copies among the Tang poems are left out of every count.
  const fold = usageData.foldTable(sources.tsTable);
  const isHeldOut = usageData.heldOutFilter(fold);
  const { psy, table: psyTable, order, poems } = buildPsy(sources, overrides, isHeldOut);
  writeDatFile(path.join(DATA_DIR, 'psy.dat'), psy);
  const standings = buildPolyphones(sources, psyTable, poems, fold);
  writeDatFile(path.join(DATA_DIR, 'polyphones.dat'), standings.records);
  const ci = buildClzy(sources, psy, psyTable);
  writeDatFile(path.join(DATA_DIR, 'clzy.dat'), ci.clzy);
  const usage = buildUsage(fold, isHeldOut);

  const preferences = parsePreferences(fs.readFileSync(path.join(__dirname, 'zhxy-preferred.txt'), 'utf8'));
  const zhxy = mandarinRecords(gbkHanCharacters(), pinyin, preferences);
  writeDatFile(path.join(DATA_DIR, 'zhxy.dat'), zhxy);
  const zhty = mandarinRecords(gbkHanCharacters(), pinyin, preferences, parseCommonRhyme);
  const notInZhty = uncovered(zhxy, zhty);
  if (notInZhty.length) throw new Error(`zhty.dat lacks characters of zhxy.dat: ${notInZhty.join('')}`);
  writeDatFile(path.join(DATA_DIR, 'zhty.dat'), zhty);
  const review = mandarinDisagreements(zhxy, commonList, inputs.readMandarin());
  fs.writeFileSync(path.join(TOOL_DIR, 'zhxy-review.txt'), [
    '# Common characters whose deciding zhxy.dat record (pinyin-pro\'s default reading) differs from',
    '# Unihan kMandarin\'s first toned reading, as group/tone. zhxy.dat keeps pinyin-pro\'s choice;',
    '# written by generate.js, for review.',
    ...review, ''].join('\n'));

  // The test suite checks both files against this list; Unihan is not there.
  fs.writeFileSync(path.join(TOOL_DIR, 'common-3500.txt'), `${commonList.join('')}\n`);

  const report = dataReport({ versions: inputVersions(), psy, zhxy, zhty, ci, usage, commonList, overrides, order, reviewCount: review.length, standings });
  fs.writeFileSync(path.join(DATA_DIR, 'README.md'), report);
  console.log(report.slice(report.indexOf('## Figures'), report.indexOf('## Overrides')));
}

main();
