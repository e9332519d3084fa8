'use strict';
// The program's marking and check, as far as a pattern's own rows go: the
// model-text row is cleaned like the tone pass cleans it, each character gets
// its tone mark, and the first ten positions of the pattern row are judged.

const { LEVEL, OBLIQUE } = require('./rhyme_dictionary');

const JUDGED_POSITIONS = 10;
const WHOLE_ANNOTATIONS = ['(逗)', '(换平韵)'];
const TONE_PASS_REMOVED = new Set([...'\r\n,，。!！?？()（）韵读句叠']);

function trimSpaces(text) {
  return text.replace(/^ +| +$/g, '');
}

function cleanForTonePass(line) {
  let text = trimSpaces(line);
  for (const annotation of WHOLE_ANNOTATIONS) text = text.split(annotation).join('');
  return [...text].filter((character) => !TONE_PASS_REMOVED.has(character)).join('');
}

function fits(symbol, tone) {
  if (symbol === '⊙' || symbol === '◎') return true;
  if (tone === undefined) return false;
  if (symbol === tone) return true;
  if (symbol === '△') return tone === LEVEL;
  if (symbol === '▲') return tone === OBLIQUE;
  return false;
}

// Counts fitting and judged positions of one row, given the row's tone marks.
function judgeRow(patternRow, tones) {
  const symbols = [...patternRow].slice(0, JUDGED_POSITIONS);
  let fitting = 0;
  symbols.forEach((symbol, k) => {
    if (fits(symbol, tones[k])) ++fitting;
  });
  return { fitting, judged: symbols.length };
}

function tonesOfText(text, dictionary) {
  return [...text].map((character) => dictionary.toneOf(character));
}

// How well a pattern accepts its own model text, as marking the model text
// with the Pingshui dictionary and checking would show it.
function selfFit(rhythmRows, modelRows, dictionary) {
  let fitting = 0;
  let judged = 0;
  rhythmRows.forEach((row, i) => {
    const tones = tonesOfText(cleanForTonePass(modelRows[i] ?? ''), dictionary);
    const result = judgeRow(row, tones);
    fitting += result.fitting;
    judged += result.judged;
  });
  return { fitting, judged };
}

module.exports = { JUDGED_POSITIONS, cleanForTonePass, fits, judgeRow, tonesOfText, selfFit };
