'use strict';
// How well clzy.dat sections fit the rhymes of the Song ci. The 全宋词 text
// of chinese-poetry ends a rhyming phrase with a full stop (。？！) and other
// phrases with a comma, so the characters before full stops are the rhymes.
// They are cut into runs of one tone (a tune may change rhyme with its
// tone); a run of two or more agrees when one section holds all its
// characters.

const fs = require('fs');
const path = require('path');
const { compareText } = require('./readings');
const { pingshuiFamilyOf } = require('./middle_chinese');

const CI_DIR = path.join(path.dirname(require.resolve('chinese-poetry/package.json')), 'dist', 'songci');
const HAN = /[\u3400-\u9fff\uf900-\ufaff]/u;

// Song ci as lists of rhyme characters (the 21,050 ci of ci.song.N.json).
function readSongCiRhymes(dir = CI_DIR) {
  const files = fs.readdirSync(dir).filter((name) => /^ci\.song\.\d+\.json$/.test(name))
    .sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
  const ci = [];
  for (const name of files) {
    for (const poem of JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8'))) {
      ci.push(rhymeCharacters((poem.paragraphs || []).join('')));
    }
  }
  return ci;
}

function rhymeCharacters(text) {
  const rhymes = [];
  let last = '';
  for (const character of text) {
    if (HAN.test(character)) last = character;
    else if ('。？！'.includes(character) && last) { rhymes.push(last); last = ''; }
    else if (!/\s/u.test(character)) last = '';
  }
  return rhymes;
}

// readingsOf(character) → [{ section, tone }]. Runs: [{ tone, characters }]
// where tone is the set of tone classes every character of the run can take.
function toneRuns(rhymes, readingsOf) {
  const runs = [];
  let current = null;
  for (const character of rhymes) {
    const tones = new Set(readingsOf(character).map((r) => r.tone));
    if (tones.size === 0) { if (current) current.characters.push(character); continue; }
    const shared = current ? [...current.tone].filter((t) => tones.has(t)) : [];
    if (current && shared.length) {
      current.tone = new Set(shared);
      current.characters.push(character);
    } else {
      current = { tone: tones, characters: [character] };
      runs.push(current);
    }
  }
  return runs;
}

// Sections of a run's characters on its tone, each mapped through `merge`.
function sharedSection(run, readingsOf, merge = (s) => s, skip = -1) {
  let shared = null;
  run.characters.forEach((character, index) => {
    if (index === skip) return;
    const readings = readingsOf(character).filter((r) => run.tone.has(r.tone));
    if (readings.length === 0) return;
    const sections = new Set(readings.map((r) => merge(r.section)));
    shared = shared ? new Set([...shared].filter((s) => sections.has(s))) : sections;
  });
  return shared === null || shared.size > 0;
}

const mergeOf = (groups) => (section) => {
  const group = groups.find((g) => g.includes(section));
  return group ? group[0] : section;
};

// A run of oblique rhymes that mixes entering characters with rising and
// departing ones, and agrees without the entering ones.
function mixesEntering(run, readingsOf) {
  if (!run.tone.has(1) || run.tone.has(0)) return false;
  const oblique = (character) => readingsOf(character).filter((r) => r.tone === 1);
  const enteringOnly = (character) => oblique(character).length > 0 && oblique(character).every((r) => r.section > 14);
  const rest = run.characters.filter((c) => !enteringOnly(c));
  return rest.length > 0 && rest.length < run.characters.length && sharedSection({ ...run, characters: rest }, readingsOf);
}

// Why a run disagrees: the first merge of sections (or left-out character)
// that makes it agree.
const CAUSES = [
  ['灰咍', '灰 with 咍, or the 泰 split: third and fifth sections', (run, of) => sharedSection(run, of, mergeOf([[3, 5]]))],
  ['佳麻', '佳 卦 with 麻: fifth and tenth sections', (run, of) => sharedSection(run, of, mergeOf([[5, 10]]))],
  ['元魂', '元 with 魂 痕 (one Pingshui group): seventh and sixth sections', (run, of) => sharedSection(run, of, mergeOf([[6, 7]]))],
  ['鼻音', 'endings -n, -ng and -m mixed: sixth, eleventh and thirteenth, or seventh and fourteenth sections', (run, of) => sharedSection(run, of, mergeOf([[6, 7, 11, 13, 14]]))],
  ['入声', 'entering sections mixed (15–19)', (run, of) => sharedSection(run, of, mergeOf([[15, 16, 17, 18, 19]]))],
  ['入派', 'entering characters rhymed with rising and departing ones', mixesEntering],
  ['支鱼', '支 with 魚 虞: third and fourth sections', (run, of) => sharedSection(run, of, mergeOf([[3, 4]]))],
  ['一字', 'one character outside the section (a reading the sources lack, a variant text, or a full stop that ends no rhyme)',
    (run, of) => run.characters.some((_, index) => sharedSection(run, of, undefined, index))],
  ['其他', 'more than one character outside', () => true],
];

function measureCiRhymes(ciList, readingsOf) {
  const result = {
    ci: ciList.length, measured: 0, agreeing: 0, runs: 0, agreeingRuns: 0,
    rhymeCharacters: 0, withoutReading: 0, causes: new Map(CAUSES.map(([key, label]) => [key, { label, runs: 0, examples: [] }])),
  };
  const missing = new Map();
  for (const rhymes of ciList) {
    result.rhymeCharacters += rhymes.length;
    for (const character of rhymes) {
      if (readingsOf(character).length === 0) {
        ++result.withoutReading;
        missing.set(character, (missing.get(character) || 0) + 1);
      }
    }
    const runs = toneRuns(rhymes, readingsOf).filter((run) => run.characters.length >= 2);
    if (runs.length === 0) continue;
    ++result.measured;
    let agrees = true;
    for (const run of runs) {
      ++result.runs;
      if (sharedSection(run, readingsOf)) { ++result.agreeingRuns; continue; }
      agrees = false;
      const [key] = CAUSES.find(([, , explains]) => explains(run, readingsOf));
      const cause = result.causes.get(key);
      ++cause.runs;
      if (cause.examples.length < 3) cause.examples.push(run.characters.join(''));
    }
    if (agrees) ++result.agreeing;
  }
  result.missing = [...missing].sort((a, b) => b[1] - a[1] || compareText(a[0], b[0])).slice(0, 12);
  return result;
}

// readingsOf from clzy.dat records.
function readingsFromRecords(records) {
  const table = new Map();
  for (const [character, section, tone] of records) {
    if (!table.has(character)) table.set(character, []);
    table.get(character).push({ section: Number(section), tone: Number(tone) });
  }
  return (character) => table.get(character) || [];
}

// The same from psy.dat records, for comparison: a Pingshui group's rising
// and departing groups count as one with its level group, as ci rhyme them.
function pingshuiReadingsFromRecords(records) {
  return readingsFromRecords(records.map(([character, group, tone]) => [character, String(pingshuiFamilyOf(Number(group))), tone]));
}

module.exports = {
  readSongCiRhymes, rhymeCharacters, toneRuns, sharedSection, measureCiRhymes, readingsFromRecords, pingshuiReadingsFromRecords,
};
