'use strict';
// zhty.dat: 中华通韵 (the 2019 standard), groups 1–16, from the same Mandarin
// readings as zhxy.dat.

const { groupByFinal } = require('./new_rhyme');

// The standard's table of finals. The apical -i of 知 资 rhymes with i in
// the fourth group; er (儿 而 二) has the sixteenth to itself.
const COMMON_RHYME_FINALS = new Map(Object.entries({
  a: 1, ia: 1, ua: 1,
  o: 2, uo: 2, io: 2,
  e: 3, ie: 3, ve: 3, 'ê': 3,
  i: 4, '-i': 4,
  u: 5,
  v: 6,
  ai: 7, uai: 7,
  ei: 8, ui: 8, uei: 8,
  ao: 9, iao: 9,
  ou: 10, iu: 10, iou: 10,
  an: 11, ian: 11, uan: 11, van: 11,
  en: 12, in: 12, un: 12, uen: 12, vn: 12,
  ang: 13, iang: 13, uang: 13,
  eng: 14, ing: 14, ueng: 14,
  ong: 15, iong: 15,
  er: 16,
}));

function parseCommonRhyme(reading) {
  return groupByFinal(COMMON_RHYME_FINALS, reading);
}

// Characters of the first record list with no record in the second.
function uncovered(records, coveringRecords) {
  const covering = new Set(coveringRecords.map(([character]) => character));
  return [...new Set(records.map(([character]) => character))].filter((character) => !covering.has(character));
}

module.exports = { COMMON_RHYME_FINALS, parseCommonRhyme, uncovered };
