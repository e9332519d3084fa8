'use strict';
// stanzas.dat: the row where the second stanza (下片) of a ci form begins,
// for the judgement to name the rhymes of a fault's own stanza (written as
// rows_file.js writes, one line per form of two stanzas). The books as transcribed mark no stanza break, so
// it is found from the form itself: the index says whether the tune's ci
// have two stanzas (a form about twice the length of a 单调 first form has
// two as well); the break follows a rhyme, where the rows before it end as
// the form's last rows end (the 下片 repeats the 上片's close) near the
// middle, else at the rhyme nearest the middle. Forms of three or four
// stanzas get none: their stanzas differ too much in length to be found so.

const { rowsFileBytes } = require('./rows_file');

// The break of a repeated close lies within this share of the middle.
const NEAR_MIDDLE = 0.1;
const MIN_REPEATED_ROWS = 2;

function hasTwoStanzas(pattern, tune) {
  const length = pattern.rhythmRows.join('').length;
  const { kind, characters } = tune.stanzas;
  if (kind === '双调') return length >= 0.75 * characters;
  if (kind === '单调') return length >= 1.8 * characters;
  return false;
}

const rhymes = (modelRow) => /韵\)$/.test(modelRow);

// Rows ending alike from rows a and b backwards: as long and rhyming alike.
function repeatedClose(pattern, a, b) {
  const { rhythmRows, modelRows } = pattern;
  let count = 0;
  while (a - count >= 0 && b - count > a && rhythmRows[a - count].length === rhythmRows[b - count].length
    && rhymes(modelRows[a - count]) === rhymes(modelRows[b - count]))
    ++count;
  return count;
}

// The 0-based row that begins the second stanza; the way it was found.
function secondStanza(pattern) {
  const { rhythmRows, modelRows } = pattern;
  const total = rhythmRows.join('').length;
  let best = null;
  let nearest = null;
  let before = 0;
  for (let row = 1; row < rhythmRows.length; ++row) {
    before += rhythmRows[row - 1].length;
    if (!rhymes(modelRows[row - 1])) continue;
    const fromMiddle = Math.abs(before / total - 0.5);
    if (!nearest || fromMiddle < nearest.fromMiddle) nearest = { row, fromMiddle, way: 'middle' };
    const repeated = repeatedClose(pattern, row - 1, rhythmRows.length - 1);
    if (fromMiddle <= NEAR_MIDDLE && repeated >= MIN_REPEATED_ROWS
      && (!best || repeated > best.repeated || (repeated === best.repeated && fromMiddle < best.fromMiddle)))
      best = { row, repeated, fromMiddle, way: 'close' };
  }
  return best || nearest;
}

// The file's bytes, and how many forms had their break found each way.
function stanzaFile(patterns, tunes) {
  const tuneOf = new Map(tunes.map((tune) => [tune.names[0], tune]));
  const ways = { close: 0, middle: 0 };
  const bytes = rowsFileBytes(patterns, (pattern) => {
    const tune = tuneOf.get(pattern.tune);
    if (pattern.kind !== 'ci' || !tune || !hasTwoStanzas(pattern, tune)) return [];
    const found = secondStanza(pattern);
    if (!found) return [];
    ++ways[found.way];
    return [found.row];
  });
  return { bytes, ways };
}

module.exports = { stanzaFile, secondStanza };
