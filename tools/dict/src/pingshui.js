'use strict';
// psy.dat: Pingshui groups 1–108 from the two Middle Chinese sources.

const fs = require('fs');
const { parseSpelling, parseTshetPosition } = require('./middle_chinese');
const { isGbkHan } = require('./gbk');
const { parseReviewedLines } = require('./reviewed_list');
const { addReading, unite, fillFromVariants, simplificationPairs, addSimplifiedForms, compareText } = require('./readings');

const LAST_LEVEL_GROUP = 31;

function toneCodeOfGroup(group) {
  return group <= LAST_LEVEL_GROUP ? 0 : 1;
}

function zyenphengReadings(entries) {
  const table = new Map();
  for (const [character, spelling] of entries) addReading(table, character, parseSpelling(spelling).group, spelling);
  return table;
}

function guangyunReadings(entries) {
  const table = new Map();
  for (const [character, rhyme, toneName] of entries) {
    addReading(table, character, parseTshetPosition(rhyme, toneName).group, `${rhyme}${toneName}`);
  }
  return table;
}

// Override lines: "字 group reason".
function parseOverrides(text) {
  const isGroup = (value) => /^[1-9]\d*$/.test(value) && Number(value) <= 108;
  return parseReviewedLines(text, isGroup, '字 group reason')
    .map(({ character, value, reason }) => ({ character, group: Number(value), reason }));
}

function overrideReadings(overrides) {
  const table = new Map();
  for (const { character, group } of overrides) addReading(table, character, group, '补');
  return table;
}

// The reading table of every character, traditional and simplified.
function buildPingshuiTable({ zyenpheng, guangyun, variantLinks, overrides, tsTable, stTable }) {
  const united = unite(
    fillFromVariants(zyenphengReadings(zyenpheng), variantLinks),
    fillFromVariants(guangyunReadings(guangyun), variantLinks),
    overrideReadings(overrides));
  return addSimplifiedForms(united, simplificationPairs(tsTable, stTable));
}

// Groups of one character in file order: the preferred reading last.
// `score(group)` is compared as an array; ties put the lower group last.
function orderGroups(groups, score) {
  return [...groups].sort((a, b) => compareScores(score(a), score(b)) || b - a);
}

function compareScores(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    const difference = (a[i] || 0) - (b[i] || 0);
    if (difference) return difference;
  }
  return 0;
}

// Source readings, with characters GBK cannot hold written as U+XXXX.
function extraOf(tokens) {
  const text = [...tokens].sort().slice(0, 4).join(' ');
  return [...text].map((c) => (c.charCodeAt(0) < 0x80 || isGbkHan(c) ? c : `U+${c.codePointAt(0).toString(16).toUpperCase()}`)).join('');
}

// Records [character, group, tone, extra] for every character `keep` accepts.
function pingshuiRecords(table, keep, groupScore) {
  const records = [];
  for (const character of [...table.keys()].filter(keep).sort(compareText)) {
    const groups = table.get(character);
    for (const group of orderGroups(groups.keys(), (g) => groupScore(character, g))) {
      records.push([character, String(group), String(toneCodeOfGroup(group)), extraOf(groups.get(group))]);
    }
  }
  return records;
}

function readOverrides(file) {
  return parseOverrides(fs.readFileSync(file, 'utf8'));
}

module.exports = {
  toneCodeOfGroup, buildPingshuiTable, parseOverrides, readOverrides, orderGroups, pingshuiRecords, extraOf,
};
